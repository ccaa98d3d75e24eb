#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>

#include "store/sqltemplate.h"

namespace mirvel {

// A statement that failed after start-up. It travels up to the event loop,
// which abandons the user action and shows the text in the standard error box.
class DbError final : public std::runtime_error {
 public:
  explicit DbError(const QString& text) : std::runtime_error(text.toStdString()) {}
  QString text() const { return QString::fromStdString(what()); }
};

// The message that a full disk gives instead of the engine's or the file
// system's own text: the disk of `folder` has less than Store::kNeededSpace
// free (or `failure` names the system's "no space" error). Empty otherwise.
QString FullDiskMessage(const QString& folder, const QString& failure = QString());

// The two database files of the data folder: data.fdb (content, read only)
// through ZCData/ZQD and config.fdb (users, settings, counters, results)
// through ZCSettings/ZQS. One connection and one query object per file;
// every statement replaces the query's text, so an operation reads its whole
// result before the next one on the same file starts. Auto-commit per statement.
class Store final {
 public:
  Store();
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // The free space the engine's shared files and a working data folder need
  // (the lock tables and monitors of both files are 1 MiB each).
  static constexpr qint64 kNeededSpace = 8 * 1024 * 1024;

  // Points the engine's lock directory at the one place that every process
  // opening these files shares: data_folder + ".fblock/". Must run before the
  // first attach in the process. The first Mirvel process on that folder
  // removes what killed processes left there (the engine's fb_trace files).
  // Returns false (with a reason) when the directory cannot be created or
  // written.
  static bool PrepareLockDirectory(const QString& data_folder, QString* reason);
  // The engine's lock directory (after PrepareLockDirectory), ending with "/".
  static QString LockDirectory();
  // False (with a reason) when the filesystem of `folder` has less than
  // kNeededSpace free for this user.
  static bool HasRoom(const QString& folder, QString* reason = nullptr);

  // Opens data.fdb, then config.fdb, in data_folder (ending with "/").
  // Returns false with the engine's reason when either fails, or when
  // data.fdb is shorter than it was built (a damaged copy). A config.fdb of
  // an older layout is brought up to date in place (UpgradeConfigSchema). The
  // engine's shared files are given their disk space at once, so a disk that
  // fills later cannot break them.
  bool Open(const QString& data_folder, QString* reason);
  // Closes config.fdb, then data.fdb, each only if it is open.
  void Close();
  bool IsOpen() const;
  // config.fdb has the run tally and the results indexes (else the results
  // are counted from the table itself).
  bool HasRunTally() const { return run_tally_; }
  const QString& DataFolder() const { return data_folder_; }

  // The text of a failed statement as it is shown: a full disk is said so in
  // Slovak first, the engine's own text follows.
  QString FailureText(const QString& engine_text) const;

  // Test seam: every later statement whose text contains one of `parts`
  // fails as the engine would fail it (DbError) until an empty list clears it.
  void FailStatementsContaining(const QStringList& parts) { failing_parts_ = parts; }
  // Throws DbError when the statement is to fail (the seam above) or when the
  // file it needs is closed.
  void CheckStatement(const QSqlQuery& q, const QString& sql) const;

  QSqlDatabase& ZCData() { return data_db_; }
  QSqlDatabase& ZCSettings() { return settings_db_; }
  QSqlQuery& ZQD() { return *zqd_; }
  QSqlQuery& ZQS() { return *zqs_; }

  // Runs a statement that returns no rows. Throws DbError on failure.
  void Exec(QSqlQuery& q, const QString& sql);
  // Runs a query and leaves it before its first row. Throws DbError on failure.
  QSqlQuery& Select(QSqlQuery& q, const QString& sql);
  // First row's field as text / integer; empty text or 0 when no row came back.
  QString SelectText(QSqlQuery& q, const QString& sql, const QString& field);
  int SelectInt(QSqlQuery& q, const QString& sql, const QString& field);
  // Every row's field as text, in database order.
  QStringList SelectColumn(QSqlQuery& q, const QString& sql, const QString& field);
  // Every row's two fields as text, in database order.
  QList<QPair<QString, QString>> SelectPairs(QSqlQuery& q, const QString& sql, const QString& first,
                                             const QString& second);

  // Users (mvusers).
  QStringList ListUsers();  // name, school year, name, school year, ...
  QString GetLastUserName();
  void MarkLoggedUser(const QString& name);
  int GetHighestUserId();
  void AddUser(const QString& name, int school_year);
  bool UserNameExists(const QString& name);
  int GetUserId(const QString& name);
  int GetUserClass(const QString& name);
  void SetUserClass(const QString& name, int school_year);
  void DeleteUser(const QString& name);

  // Program-wide settings (settings).
  void PutSetting(const QString& name, int type, const QString& value);
  QStringList ListSettingNames(int type);
  // The names of ListSettingNames with the value each row holds: the same
  // statement, without a GetSetting per name (a start restores them all).
  QList<QPair<QString, QString>> ListSettings(int type);
  // One row of settings or local_settings.
  struct StoredSetting {
    QString name;
    int type = 0;
    QString value;
    bool operator==(const StoredSetting&) const = default;
  };
  // The rows of all `types` from one statement, by type (ascending), then
  // name: a start reads every type at once.
  QList<StoredSetting> ListSettings(const QList<int>& types);
  QString GetSetting(const QString& name);

  // Per-user settings (local_settings).
  void PutUserSetting(int user_id, const QString& name, int type, const QString& value);
  QStringList ListUserSettingNames(int user_id, int type);
  // The names of ListUserSettingNames with their values, from the same statement.
  QList<QPair<QString, QString>> ListUserSettings(int user_id, int type);
  QList<StoredSetting> ListUserSettings(int user_id, const QList<int>& types);
  QString GetUserSetting(int user_id, const QString& name);

  // Named values and counters (other).
  void PutOtherValue(const QString& key, const QString& value);
  QString GetOtherValue(const QString& key);
  void CountProgramStart();
  void CountExerciseStart(int exam_no);
  QString CountersSummary();
  QString GetVersion();
  void SetVersion(const QString& version);

 private:
  friend class ConfigBatch;
  void CountUp(const QString& key);

  QString data_folder_;
  QStringList failing_parts_;
  QString data_connection_name_;
  QString settings_connection_name_;
  QSqlDatabase data_db_;
  QSqlDatabase settings_db_;
  std::unique_ptr<QSqlQuery> zqd_;
  std::unique_ptr<QSqlQuery> zqs_;
  bool run_tally_ = false;
  int batch_depth_ = 0;
};

// The statements on config.fdb from here to Commit() share one transaction.
// The engine writes its header page through to the disk when a transaction
// starts, so a step of many statements in auto-commit waits on as many
// synchronous writes; in a batch it waits on one. Leaving the scope without
// Commit() (a statement threw) rolls everything back. A batch inside another
// joins it; the outer one commits.
class ConfigBatch final {
 public:
  explicit ConfigBatch(Store& store);
  ~ConfigBatch();
  ConfigBatch(const ConfigBatch&) = delete;
  ConfigBatch& operator=(const ConfigBatch&) = delete;
  // Throws DbError when the engine refuses the commit (nothing is kept then).
  void Commit();

 private:
  Store& store_;
  bool owner_ = false;
  bool done_ = false;
};

}  // namespace mirvel
