/*
 * Opens both database files on a thread of its own, which then holds them open until the
 * destructor releases it. One mutex and condition variable serve both signals: Run sets attached_
 * for WaitUntilAttached, and the destructor sets release_ for Run, then joins the thread.
 */
#include "store/databasewarmup.h"

#include <QSqlDatabase>

#include "store/store.h"

namespace mirvel {

DatabaseWarmUp::DatabaseWarmUp(const QString& data_folder)
    : thread_([this, data_folder] { Run(data_folder); }) {}

DatabaseWarmUp::~DatabaseWarmUp() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    release_ = true;
  }
  released_.notify_all();
  thread_.join();
}

void DatabaseWarmUp::WaitUntilAttached() {
  std::unique_lock<std::mutex> lock(mutex_);
  released_.wait(lock, [this] { return attached_; });
}

void DatabaseWarmUp::Run(const QString& data_folder) {
  const QString names[] = {QStringLiteral("WarmUpData"), QStringLiteral("WarmUpSettings")};
  const QString files[] = {QStringLiteral("data.fdb"), QStringLiteral("config.fdb")};
  {
    QSqlDatabase dbs[2];
    for (int i = 0; i < 2; ++i) {
      dbs[i] = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), names[i]);
      Store::SetUpConnection(dbs[i], data_folder + files[i]);
      // A failed open stops the loop, so config.fdb is not tried when data.fdb fails; attached_ is
      // still set, and the waiter returns.
      if (!dbs[i].open()) break;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    attached_ = true;
    released_.notify_all();
    released_.wait(lock, [this] { return release_; });
    for (QSqlDatabase& db : dbs) db.close();
  }
  // Removed only after the QSqlDatabase handles have gone out of scope, so no handle still refers
  // to the connections.
  for (const QString& name : names) QSqlDatabase::removeDatabase(name);
}

}  // namespace mirvel
