/*
 * Builds the folders and environment the tests run in. TempDataFolder copies config.fdb and
 * data.fdb from the template folder named by MIRVEL_TEST_DB_DIR; when asked, it takes data.fdb
 * from a per-process read-write copy instead. It then points MIRVEL_DATA_DIR at itself.
 * SetUpTestEnvironment fills that variable and the others when they are unset. OpenStore prepares
 * the lock folder and opens a Store on a TempDataFolder, turning the engine's reason into a gtest
 * failure.
 */
#include "testdata.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace mirvel::test {

QString TemplateDbFolder() {
  QString dir = qEnvironmentVariable("MIRVEL_TEST_DB_DIR");
  // Callers append file names directly, so the trailing slash is ensured here.
  if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
  return dir;
}

QString WritableContentTemplate() {
  // The statics keep one copy per process that outlives every TempDataFolder made from it. A
  // failed attempt leaves made empty, so the next call tries again; an invalid temporary directory
  // returns empty at once.
  static QTemporaryDir dir;
  static QString made;
  if (!made.isEmpty() || !dir.isValid()) return made;
  const QString copy = dir.path() + QStringLiteral("/data.fdb");
  if (!QFile::copy(TemplateDbFolder() + QStringLiteral("data.fdb"), copy)) return made;
  // Gives the owner read and write access, whatever permissions the copy took from the template.
  QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  // No process has the copy open: a lock folder of its own serves.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("FIREBIRD_LOCK"), dir.path());
  QProcess gfix;
  gfix.setProcessEnvironment(env);
  gfix.start(QStringLiteral("gfix"), {QStringLiteral("-user"), QStringLiteral("SYSDBA"), QStringLiteral("-password"),
                                      QStringLiteral("mirvel"), QStringLiteral("-mode"), QStringLiteral("read_write"),
                                      copy});
  // Only a normal exit with code 0 within 30 seconds sets made. Otherwise the empty result makes
  // TempDataFolder fail.
  if (gfix.waitForFinished(30000) && gfix.exitStatus() == QProcess::NormalExit && gfix.exitCode() == 0) made = copy;
  return made;
}

// ok_ stays true only if the temporary directory is valid and both copies succeed. Once it is
// false, the && skips the remaining copies. An empty writable template also makes it false.
TempDataFolder::TempDataFolder(bool with_databases, Content content) : dir_(std::make_unique<QTemporaryDir>()) {
  ok_ = dir_->isValid();
  if (ok_ && with_databases) {
    for (const char* name : {"config.fdb", "data.fdb"}) {
      const QString target = path() + QLatin1String(name);
      QString source = TemplateDbFolder() + QLatin1String(name);
      if (content == Content::kWritable && QLatin1String(name) == QLatin1String("data.fdb"))
        source = WritableContentTemplate();
      ok_ = ok_ && !source.isEmpty() && QFile::copy(source, target);
      QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                        QFileDevice::WriteGroup);
    }
  }
  // This is set even when ok_ is false. The variable is process-wide, so the last folder made
  // wins.
  qputenv("MIRVEL_DATA_DIR", QFile::encodeName(path()));
}

TempDataFolder::~TempDataFolder() = default;

QString TempDataFolder::path() const { return dir_->path() + QLatin1Char('/'); }

}  // namespace mirvel::test

namespace mirvel::test {

// Always ten tasks, with bad = 10 - good and success = good * 10; good 7 gives bad 3 and success
// 70.
StoredRun FinishedRun(const QString& exam, int good) {
  StoredRun run;
  run.date = QDateTime::currentDateTime();
  run.duration = QStringLiteral("00:02:00");
  run.group = QStringLiteral("Sluchové cvičenia");
  run.exam = exam;
  run.task_count = 10;
  run.good = good;
  run.bad = 10 - good;
  run.success = good * 10;
  run.mark = QStringLiteral("1");
  run.completed = true;
  return run;
}

// set_default keeps any value already in the environment, so each variable can be overridden. The
// MIRVEL_TEST_* macros supply the build's defaults.
void SetUpTestEnvironment() {
  auto set_default = [](const char* name, const char* value) {
    if (qEnvironmentVariableIsEmpty(name)) qputenv(name, value);
  };
  set_default("QT_QPA_PLATFORM", "offscreen");
  set_default("SDL_AUDIODRIVER", "dummy");
  set_default("MIRVEL_UNATTENDED", "1");
  set_default("MIRVEL_TEST_DB_DIR", MIRVEL_TEST_DB_DIR);
  set_default("MIRVEL_PROGRAM_DIR", MIRVEL_TEST_PROGRAM_DIR);
  set_default("MIRVEL_BINARY", MIRVEL_TEST_BINARY);
  set_default("MIRVEL_SOURCE_DIR", MIRVEL_TEST_SOURCE_DIR);
  // The engine reads its lock folder once per process, so one folder serves
  // every data folder this test process opens.
  static QTemporaryDir locks;
  if (locks.isValid()) qputenv("MIRVEL_LOCK_DIR", QFile::encodeName(locks.path()));
  // Each test process gets its own runtime folder, so single-instance locks
  // of tests running side by side never meet.
  static QTemporaryDir runtime;
  if (runtime.isValid()) {
    // Owner-only access, which an XDG runtime folder must have.
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  }
}

}  // namespace mirvel::test

#include "store/store.h"

namespace mirvel::test {

::testing::AssertionResult OpenStore(const TempDataFolder& folder, Store& store) {
  // Checked first, so a failed folder is reported as such rather than as an engine error.
  if (!folder.ok()) return ::testing::AssertionFailure() << "the temporary data folder could not be made";
  QString reason;
  // The lock folder is prepared before Open. The || skips Open when preparation fails, and reason
  // then carries that failure.
  if (!Store::PrepareLockDirectory(folder.path(), &reason) || !store.Open(folder.path(), &reason))
    return ::testing::AssertionFailure() << reason.toStdString();
  return ::testing::AssertionSuccess();
}

}  // namespace mirvel::test
