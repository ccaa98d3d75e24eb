/*
 * Owns two Firebird connections through Qt's QIBASE driver, one to data.fdb and one to config.fdb
 * in a data folder. Each has a single forward-only query (ZQD, ZQS) that the statements reuse.
 * PrepareLockDirectory sets the engine's lock directory through FIREBIRD_LOCK and clears trace
 * files no process uses. Open checks data.fdb's built size, reserves blocks for the engine's
 * mapped files and upgrades config.fdb's schema. Statements go through Exec, which throws DbError
 * with a full-disk explanation where that applies. User, setting and counter methods act on
 * config.fdb, and ConfigBatch groups their statements into one transaction.
 */
#include "store/store.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "store/configschema.h"
#include <cerrno>
#include <cstring>

namespace mirvel {
namespace {

constexpr char kUser[] = "SYSDBA";
constexpr char kPassword[] = "mirvel";
// The connection's character set is UTF8, so names with diacritics arrive as text.
constexpr char kConnectOptions[] = "ISC_DPB_LC_CTYPE=UTF8";

// Rows with status -1 or lower are left out. Ordering by id gives the order in which AddUser
// created the users, since it takes the highest id plus 1.
constexpr char kListUsers[] = "SELECT name,class FROM mvusers WHERE status > -1 ORDER BY id_user";
// Status 1 is what MarkLoggedUser writes. If several rows have it, SelectText returns the first.
constexpr char kGetLastUserName[] = "SELECT name FROM mvusers WHERE status = 1";
// Every status above 0 is cleared before one name gets 1. After MarkLoggedUser, only the named
// user has status 1, and nobody does when the name is not stored.
constexpr char kClearLoggedUser[] = "UPDATE mvusers SET status=0 WHERE status > 0;";
constexpr char kMarkLoggedUser[] = "UPDATE mvusers SET status=1 WHERE name='%s';";
constexpr char kGetHighestUserId[] = "SELECT FIRST 1 id_user FROM mvusers ORDER BY id_user DESC";
constexpr char kAddUser[] = "INSERT INTO mvusers(id_user,name, class,status) VALUES (%d,'%s',%d,0);";
// The caller passes the name already upper-cased, so names that differ only in case count as the
// same.
constexpr char kUserNameExists[] = "SELECT id_user FROM mvusers WHERE UPPER(name) = '%s'";
constexpr char kGetUserId[] = "SELECT id_user FROM mvusers WHERE name = '%s'";
constexpr char kGetUserClass[] = "SELECT class FROM mvusers WHERE name = '%s'";
constexpr char kSetUserClass[] = "UPDATE mvusers SET class=%d,updated=CURRENT_DATE WHERE name='%s';";
constexpr char kDeleteUserId[] = "SELECT id_user FROM mvusers WHERE name='%s';";
constexpr char kDeleteUserRow[] = "DELETE FROM mvusers WHERE id_user='%s';";
constexpr char kDeleteUserResults[] = "DELETE FROM results WHERE id_user_fk='%s';";
constexpr char kDeleteUserSettings[] = "DELETE FROM local_settings WHERE id_user='%s';";

// MATCHING id_name makes a second write of a name replace its value instead of adding a row.
constexpr char kPutSetting[] =
    "UPDATE or INSERT INTO settings (id_name, id_type, c_value) VALUES ('%s',%d,'%s') MATCHING (id_name)";
// Reads every column; callers take only id_name.
constexpr char kListSettingNames[] = "SELECT * FROM settings WHERE id_type = %d ORDER BY id_name";
constexpr char kGetSetting[] = "SELECT c_value FROM settings WHERE id_name = '%s'";

constexpr char kPutUserSetting[] =
    "UPDATE or INSERT INTO local_settings (id_name, id_user, id_type, c_value) VALUES ('%s',%d,%d,'%s') "
    "MATCHING (id_name, id_user)";
constexpr char kListUserSettingNames[] =
    "SELECT * FROM local_settings WHERE id_type = %d AND id_user = %d ORDER BY id_name";
constexpr char kGetUserSetting[] = "SELECT c_value FROM local_settings WHERE id_name = '%s' AND id_user=%d";

constexpr char kPutOtherValue[] = "UPDATE or INSERT INTO other(var1,var2) VALUES ('%s','%s') MATCHING (var1)";
constexpr char kGetOtherValue[] = "SELECT var2 FROM other WHERE var1 = '%s'";
constexpr char kReadProgramStarts[] = "SELECT var2 FROM other WHERE var1='AutoInc'";
constexpr char kReadCounter[] = "SELECT var2 FROM other WHERE var1='%s'";
// The counter is kept as text in var2.
constexpr char kWriteCounter[] = "UPDATE or INSERT INTO other(var1,var2) VALUES ('%s','%d') MATCHING (var1)";

// The engine's lock directory of this process, ending with "/".
QString g_lock_directory;
// Held (shared) for the life of the process on the lock directory's
// mirvel.lock: a process that gets it exclusively is the only Mirvel process
// using the directory.
int g_lock_directory_guard = -1;

// Counts the bytes an ordinary user may still write: f_bavail times the fragment size. The result
// is -1 for an empty folder or a failed statvfs, which HasRoom treats as enough room.
qint64 FreeBytes(const QString& folder) {
  struct statvfs fs {};
  if (folder.isEmpty() || statvfs(QFile::encodeName(folder).constData(), &fs) != 0) return -1;
  return static_cast<qint64>(fs.f_bavail) * static_cast<qint64>(fs.f_frsize);
}

// Each killed process leaves the engine's trace file fb_trace_XXXXXX behind.
// They go when no other Mirvel process uses the directory.
void RemoveLeftovers(const QString& dir) {
  // Runs once per process: after the first call the descriptor is kept, and later calls return at
  // once.
  if (g_lock_directory_guard >= 0) return;
  const QString guard = dir + QStringLiteral("mirvel.lock");
  const int fd = ::open(QFile::encodeName(guard).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0664);
  if (fd < 0) return;
  // The mode given to open is reduced by the umask, so group write is set explicitly for other
  // users' processes.
  QFile::setPermissions(guard, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                   QFileDevice::WriteGroup | QFileDevice::ReadOther);
  // The non-blocking exclusive lock succeeds only while no other process holds the file. Each
  // process that got here before keeps a shared lock, so traces are removed only when this process
  // is alone.
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    const QStringList names = QDir(dir).entryList({QStringLiteral("fb_trace_*")}, QDir::Files | QDir::System);
    for (const QString& name : names) QFile::remove(dir + name);
  }
  // Shared from now on; waits only while another process is removing.
  ::flock(fd, LOCK_SH);
  // The descriptor stays open for the life of the process; closing it would drop the shared lock.
  g_lock_directory_guard = fd;
}

// The engine maps its shared files (lock tables, monitors) into memory as
// sparse files; touching a page that has no disk block on a full disk kills
// the process with SIGBUS. Every block they have is allocated now. False
// (with a reason) when the disk has no room for them.
bool ReserveEngineFiles(QString* reason) {
  // With no lock directory prepared, nothing is reserved and opening succeeds.
  if (g_lock_directory.isEmpty()) return true;
  const QFileInfoList files = QDir(g_lock_directory).entryInfoList({QStringLiteral("fb*")}, QDir::Files | QDir::System);
  for (const QFileInfo& file : files) {
    const qint64 size = file.size();
    // An empty file has no blocks to reserve.
    if (size <= 0) continue;
    const int fd = ::open(QFile::encodeName(file.absoluteFilePath()).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) continue;  // another user's file: that user's process reserved it
    // Mode 0 allocates blocks for the whole current size without changing the content. Errors
    // other than ENOSPC and EDQUOT are passed over, and the loop goes on.
    const int rc = ::fallocate(fd, 0, 0, size);
    const int error = rc == 0 ? 0 : errno;
    ::close(fd);
    if (error == ENOSPC || error == EDQUOT) {
      if (reason) *reason = QStringLiteral("na disku nie je miesto pre súbor %1").arg(file.absoluteFilePath());
      return false;
    }
  }
  return true;
}

// The counter is shared by every Store in the process. The first Store gets "ZCData_1" and
// "ZCSettings_2", so no two Stores share a Qt connection name.
QString NextConnectionName(const char* role) {
  static std::atomic<int> counter{0};
  return QStringLiteral("%1_%2").arg(QLatin1String(role)).arg(++counter);
}

// Prefers the engine's own message and falls back to Qt's text.
QString ErrorText(const QSqlError& e) {
  QString text = e.databaseText().trimmed();
  if (text.isEmpty()) text = e.text().trimmed();
  return text;
}

bool OpenFile(QSqlDatabase& db, const QString& path, QString* reason) {
  // A missing file fails with its own reason before the driver is asked to open it.
  if (!QFileInfo::exists(path)) {
    if (reason) *reason = QStringLiteral("súbor %1 neexistuje").arg(path);
    return false;
  }
  db.setDatabaseName(path);
  db.setUserName(QLatin1String(kUser));
  db.setPassword(QLatin1String(kPassword));
  db.setConnectOptions(QLatin1String(kConnectOptions));
  if (!db.open()) {
    if (reason) *reason = QStringLiteral("%1: %2").arg(path, ErrorText(db.lastError()));
    return false;
  }
  // Reservation runs after opening, once the engine's shared files exist.
  return ReserveEngineFiles(reason);
}

// data.fdb records the size it was built with (the sequence BUILT_SIZE, see
// tools/seal_db.sh); a shorter file lost part of its pages. A file without
// the record (built before it was kept) is taken as it is.
bool HasItsBuiltSize(QSqlDatabase& db, const QString& path, QString* reason) {
  QSqlQuery q(db);
  q.setForwardOnly(true);
  auto fail = [&] {
    if (reason) *reason = QStringLiteral("%1: %2").arg(path, ErrorText(q.lastError()));
    return false;
  };
  // The generator's presence is checked in the system table first, so a file without it passes
  // instead of failing on GEN_ID.
  if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'BUILT_SIZE'")) ||
      !q.next())
    return fail();
  if (q.value(0).toInt() == 0) return true;
  if (!q.exec(QStringLiteral("SELECT GEN_ID(BUILT_SIZE, 0) FROM RDB$DATABASE")) || !q.next()) return fail();
  const qint64 built = q.value(0).toLongLong();
  const qint64 size = QFileInfo(path).size();
  // Only a shorter file fails; a file that grew since it was built passes.
  if (size < built) {
    if (reason)
      *reason = QStringLiteral("súbor %1 je poškodený: má %2 bajtov, vytvorený mal %3").arg(path).arg(size).arg(built);
    return false;
  }
  return true;
}

// Text that is not a number gives 0: " 12 " gives 12, and "abc" or "" gives 0.
int TextToInt(const QString& text) {
  bool ok = false;
  const int n = text.trimmed().toInt(&ok);
  return ok ? n : 0;
}

}  // namespace

// Recognises a full disk in two ways: the English engine text, and the C library's ENOSPC message
// in the local encoding, so a localized message also matches. It also reports a full disk when the
// folder is below kNeededSpace even if the failure says nothing of space. The result is empty
// otherwise.
QString FullDiskMessage(const QString& folder, const QString& failure) {
  const bool no_space = failure.contains(QLatin1String("No space left on device"), Qt::CaseInsensitive) ||
                        failure.contains(QString::fromLocal8Bit(std::strerror(ENOSPC)), Qt::CaseInsensitive);
  if (!no_space && Store::HasRoom(folder)) return QString();
  return QStringLiteral(
      "Na disku s údajmi programu nie je voľné miesto, preto sa táto činnosť nedokončila. Nič z toho, čo už "
      "bolo uložené, sa nestratilo. Uvoľnite miesto na disku.");
}

// Only names the connections; nothing is opened until Open.
Store::Store()
    : data_connection_name_(NextConnectionName("ZCData")),
      settings_connection_name_(NextConnectionName("ZCSettings")) {}

// The queries and database handles are released before removeDatabase, since Qt keeps a connection
// that still has handles and warns.
Store::~Store() {
  Close();
  zqd_.reset();
  zqs_.reset();
  data_db_ = QSqlDatabase();
  settings_db_ = QSqlDatabase();
  if (QSqlDatabase::contains(data_connection_name_)) QSqlDatabase::removeDatabase(data_connection_name_);
  if (QSqlDatabase::contains(settings_connection_name_))
    QSqlDatabase::removeDatabase(settings_connection_name_);
}

bool Store::HasRoom(const QString& folder, QString* reason) {
  const qint64 free = FreeBytes(folder);
  // Free space that cannot be read (-1) counts as enough.
  if (free < 0 || free >= kNeededSpace) return true;
  if (reason)
    *reason = QStringLiteral("na disku s priečinkom %1 je voľných %2 kB, potrebných je aspoň %3 kB")
                  .arg(folder)
                  .arg(free / 1024)
                  .arg(kNeededSpace / 1024);
  return false;
}

QString Store::LockDirectory() { return g_lock_directory; }

bool Store::PrepareLockDirectory(const QString& data_folder, QString* reason) {
  // MIRVEL_LOCK_DIR names another shared place (a test process that opens many
  // data folders keeps one lock table for its whole life).
  QString dir = qEnvironmentVariable("MIRVEL_LOCK_DIR");
  // Open appends file names straight onto data_folder, so with a folder ending in "/" the default
  // is the folder's ".fblock" entry.
  if (dir.isEmpty()) dir = data_folder + QStringLiteral(".fblock");
  dir = QDir(dir).absolutePath();
  QDir d(dir);
  if (!d.exists() && !QDir().mkpath(dir)) {
    if (reason) *reason = QStringLiteral("adresár zámkov %1 sa nedá vytvoriť").arg(dir);
    return false;
  }
  // Shared by every user of the computer: group-writable, set-group-id, so the
  // engine's lock files stay with the data folder's group.
  QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                 QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                 QFileDevice::ReadOther | QFileDevice::ExeOther);
  // Creating a temporary file proves the directory is writable; the file is removed when probe
  // goes out of scope.
  QTemporaryFile probe(dir + QStringLiteral("/probe_XXXXXX"));
  if (!probe.open()) {
    if (reason) *reason = QStringLiteral("do adresára zámkov %1 sa nedá zapisovať").arg(dir);
    return false;
  }
  // FIREBIRD_LOCK is the engine's variable for its lock directory, set in this process's
  // environment.
  qputenv("FIREBIRD_LOCK", QFile::encodeName(dir));
  // The trailing "/" lets ReserveEngineFiles and RemoveLeftovers append file names directly.
  g_lock_directory = dir + QLatin1Char('/');
  RemoveLeftovers(g_lock_directory);
  return true;
}

bool Store::Open(const QString& data_folder, QString* reason) {
  // Everything is closed first, so calling Open again reopens the folder from scratch.
  Close();
  zqd_.reset();
  zqs_.reset();
  if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QIBASE"))) {
    if (reason) *reason = QStringLiteral("chýba databázový ovládač QIBASE");
    return false;
  }
  // Each connection is registered once per Store and reused on later Opens.
  if (!QSqlDatabase::contains(data_connection_name_))
    QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), data_connection_name_);
  if (!QSqlDatabase::contains(settings_connection_name_))
    QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), settings_connection_name_);
  // false keeps Qt from opening the connection before its file and user are set.
  data_db_ = QSqlDatabase::database(data_connection_name_, false);
  settings_db_ = QSqlDatabase::database(settings_connection_name_, false);
  data_folder_ = data_folder;
  const QString data_path = data_folder + QStringLiteral("data.fdb");
  // Each failure closes whatever is open and returns false with its reason.
  if (!OpenFile(data_db_, data_path, reason)) {
    data_db_.close();
    return false;
  }
  if (!HasItsBuiltSize(data_db_, data_path, reason)) {
    data_db_.close();
    return false;
  }
  if (!OpenFile(settings_db_, data_folder + QStringLiteral("config.fdb"), reason)) {
    settings_db_.close();
    data_db_.close();
    return false;
  }
  // The queries exist only once both files are open; ZQD and ZQS depend on them.
  zqd_ = std::make_unique<QSqlQuery>(data_db_);
  zqs_ = std::make_unique<QSqlQuery>(settings_db_);
  zqd_->setForwardOnly(true);
  zqs_->setForwardOnly(true);
  // A file of an older layout gets the results indexes and the run tally in
  // place. Should that fail (another program holds the table), everything
  // still works, only the results page reads more; the next start tries again.
  QString upgrade_failure;
  // A false result leaves HasRunTally false, so the results count and deletions fall back to the
  // results table.
  run_tally_ = UpgradeConfigSchema(*zqs_, &upgrade_failure);
  if (!run_tally_)
    std::fprintf(stderr, "Mirvel: config.fdb: %s\n", upgrade_failure.toLocal8Bit().constData());
  // Open succeeds even when the schema upgrade did not.
  return true;
}

void Store::Close() {
  // The queries let go of their results before the connections under them close.
  if (zqs_) zqs_->clear();
  if (zqd_) zqd_->clear();
  if (settings_db_.isOpen()) settings_db_.close();
  if (data_db_.isOpen()) data_db_.close();
}

bool Store::IsOpen() const { return data_db_.isOpen() && settings_db_.isOpen(); }

QString Store::FailureText(const QString& engine_text) const {
  const QString full = FullDiskMessage(data_folder_, engine_text);
  // The engine's text is always kept; a full-disk explanation is placed before it, separated by a
  // blank line.
  return full.isEmpty() ? engine_text : full + QStringLiteral("\n\n") + engine_text;
}

void Store::CheckStatement(const QSqlQuery& q, const QString& sql) const {
  // Any statement containing a non-empty listed part fails with a simulated error, so tests can
  // make a chosen statement fail. The SQL is added to the message.
  for (const QString& part : failing_parts_) {
    if (part.isEmpty() || !sql.contains(part)) continue;
    throw DbError(FailureText(QStringLiteral("Simulovaná chyba databázy (skúška).")) + QStringLiteral("\n\n") + sql);
  }
  if (!q.driver() || !q.driver()->isOpen())
    throw DbError(QStringLiteral("Databáza nie je otvorená.") + QStringLiteral("\n\n") + sql);
}

void Store::Exec(QSqlQuery& q, const QString& sql) {
  // clear drops the previous result, and forward-only is set again afterwards. A failure message
  // ends with the SQL, after a blank line.
  q.clear();
  q.setForwardOnly(true);
  CheckStatement(q, sql);
  if (!q.exec(sql)) throw DbError(FailureText(ErrorText(q.lastError())) + QStringLiteral("\n\n") + sql);
}

QSqlQuery& Store::Select(QSqlQuery& q, const QString& sql) {
  Exec(q, sql);
  return q;
}

QString Store::SelectText(QSqlQuery& q, const QString& sql, const QString& field) {
  Select(q, sql);
  // A missing row gives an empty string, and SelectInt gives 0, so "no row" and a value of 0 read
  // the same.
  if (!q.next()) return QString();
  return q.value(field).toString();
}

int Store::SelectInt(QSqlQuery& q, const QString& sql, const QString& field) {
  Select(q, sql);
  if (!q.next()) return 0;
  return q.value(field).toInt();
}

QStringList Store::SelectColumn(QSqlQuery& q, const QString& sql, const QString& field) {
  Select(q, sql);
  QStringList out;
  // The field's position is looked up once, before the rows are read.
  const int index = q.record().indexOf(field);
  while (q.next()) out << q.value(index).toString();
  return out;
}

QList<QPair<QString, QString>> Store::SelectPairs(QSqlQuery& q, const QString& sql, const QString& first,
                                                  const QString& second) {
  Select(q, sql);
  QList<QPair<QString, QString>> out;
  const int a = q.record().indexOf(first);
  const int b = q.record().indexOf(second);
  while (q.next()) out.append({q.value(a).toString(), q.value(b).toString()});
  return out;
}

// Returns a flat list: name, class, name, class and so on, with the class as a number.
QStringList Store::ListUsers() {
  Select(ZQS(), QString::fromUtf8(kListUsers));
  QStringList out;
  while (ZQS().next()) {
    out << ZQS().value(0).toString() << QString::number(ZQS().value(1).toInt());
  }
  return out;
}

QString Store::GetLastUserName() {
  return SelectText(ZQS(), QString::fromUtf8(kGetLastUserName), QStringLiteral("name"));
}

void Store::MarkLoggedUser(const QString& name) {
  // Runs two statements; each commits on its own unless a ConfigBatch is open.
  Exec(ZQS(), QString::fromUtf8(kClearLoggedUser));
  Exec(ZQS(), FormatSql(kMarkLoggedUser, {name}));
}

int Store::GetHighestUserId() {
  return SelectInt(ZQS(), QString::fromUtf8(kGetHighestUserId), QStringLiteral("id_user"));
}

void Store::AddUser(const QString& name, int school_year) {
  // Ids are the highest plus 1, so the first user gets 1.
  const int id = GetHighestUserId() + 1;
  Exec(ZQS(), FormatSql(kAddUser, {id, name, school_year}));
}

bool Store::UserNameExists(const QString& name) {
  Select(ZQS(), FormatSql(kUserNameExists, {name.toUpper()}));
  return ZQS().next();
}

int Store::GetUserId(const QString& name) {
  return SelectInt(ZQS(), FormatSql(kGetUserId, {name}), QStringLiteral("id_user"));
}

int Store::GetUserClass(const QString& name) {
  return SelectInt(ZQS(), FormatSql(kGetUserClass, {name}), QStringLiteral("class"));
}

void Store::SetUserClass(const QString& name, int school_year) {
  Exec(ZQS(), FormatSql(kSetUserClass, {school_year, name}));
}

void Store::DeleteUser(const QString& name) {
  // The id is read as text, then the user row, its results and its local settings are deleted in
  // that order.
  const QString id = SelectText(ZQS(), FormatSql(kDeleteUserId, {name}), QStringLiteral("id_user"));
  // A name that is not stored leaves nothing to delete; '' would match no row anyway.
  if (id.isEmpty()) return;
  Exec(ZQS(), FormatSql(kDeleteUserRow, {id}));
  Exec(ZQS(), FormatSql(kDeleteUserResults, {id}));
  Exec(ZQS(), FormatSql(kDeleteUserSettings, {id}));
}

void Store::PutSetting(const QString& name, int type, const QString& value) {
  Exec(ZQS(), FormatSql(kPutSetting, {name, type, value}));
}

QStringList Store::ListSettingNames(int type) {
  return SelectColumn(ZQS(), FormatSql(kListSettingNames, {type}), QStringLiteral("id_name"));
}

namespace {

QList<QPair<QString, QString>> NamesAndValues(const QList<Store::StoredSetting>& rows) {
  QList<QPair<QString, QString>> out;
  for (const Store::StoredSetting& row : rows) out.append({row.name, row.value});
  return out;
}

}  // namespace

// The one-type form delegates to the list form and keeps only names and values.
QList<QPair<QString, QString>> Store::ListSettings(int type) { return NamesAndValues(ListSettings(QList<int>{type})); }

namespace {

QString TypeList(const QList<int>& types) {
  QStringList out;
  for (int t : types) out << QString::number(t);
  // An empty list gives "IN (NULL)", which is valid SQL that matches no row.
  return out.isEmpty() ? QStringLiteral("NULL") : out.join(QLatin1Char(','));
}

QList<Store::StoredSetting> ReadSettingRows(QSqlQuery& q) {
  QList<Store::StoredSetting> out;
  while (q.next()) out.append({q.value(0).toString(), q.value(1).toInt(), q.value(2).toString()});
  return out;
}

}  // namespace

QList<Store::StoredSetting> Store::ListSettings(const QList<int>& types) {
  Select(ZQS(), QStringLiteral("SELECT id_name, id_type, c_value FROM settings WHERE id_type IN (%1) "
                               "ORDER BY id_type, id_name")
                    .arg(TypeList(types)));
  return ReadSettingRows(ZQS());
}

QList<Store::StoredSetting> Store::ListUserSettings(int user_id, const QList<int>& types) {
  Select(ZQS(), QStringLiteral("SELECT id_name, id_type, c_value FROM local_settings WHERE id_user = %1 AND "
                               "id_type IN (%2) ORDER BY id_type, id_name")
                    .arg(user_id)
                    .arg(TypeList(types)));
  return ReadSettingRows(ZQS());
}

QString Store::GetSetting(const QString& name) {
  return SelectText(ZQS(), FormatSql(kGetSetting, {name}), QStringLiteral("c_value"));
}

void Store::PutUserSetting(int user_id, const QString& name, int type, const QString& value) {
  Exec(ZQS(), FormatSql(kPutUserSetting, {name, user_id, type, value}));
}

QStringList Store::ListUserSettingNames(int user_id, int type) {
  return SelectColumn(ZQS(), FormatSql(kListUserSettingNames, {type, user_id}), QStringLiteral("id_name"));
}

QList<QPair<QString, QString>> Store::ListUserSettings(int user_id, int type) {
  return NamesAndValues(ListUserSettings(user_id, QList<int>{type}));
}

QString Store::GetUserSetting(int user_id, const QString& name) {
  return SelectText(ZQS(), FormatSql(kGetUserSetting, {name, user_id}), QStringLiteral("c_value"));
}

void Store::PutOtherValue(const QString& key, const QString& value) {
  Exec(ZQS(), FormatSql(kPutOtherValue, {key, value}));
}

QString Store::GetOtherValue(const QString& key) {
  return SelectText(ZQS(), FormatSql(kGetOtherValue, {key}), QStringLiteral("var2"));
}

void Store::CountUp(const QString& key) {
  // "AutoInc" is read by a fixed statement and other keys by a formatted one. A missing or
  // non-numeric value counts as 0, so the first CountUp writes 1.
  const QString sql = key == QLatin1String("AutoInc") ? QString::fromUtf8(kReadProgramStarts)
                                                      : FormatSql(kReadCounter, {key});
  const int value = TextToInt(SelectText(ZQS(), sql, QStringLiteral("var2")));
  Exec(ZQS(), FormatSql(kWriteCounter, {key, value + 1}));
}

void Store::CountProgramStart() { CountUp(QStringLiteral("AutoInc")); }

void Store::CountExerciseStart(int exam_no) { CountUp(QStringLiteral("Exam%1").arg(exam_no)); }

QString Store::CountersSummary() {
  QString out;
  // Exercise counters 1 .. 18 come first, then the program starts: 19 numbers, each followed by
  // ";" except the last.
  for (int n = 1; n <= 18; ++n) {
    out += QString::number(TextToInt(GetOtherValue(QStringLiteral("Exam%1").arg(n)))) + QLatin1Char(';');
  }
  out += QString::number(TextToInt(GetOtherValue(QStringLiteral("AutoInc"))));
  return out;
}

ConfigBatch::ConfigBatch(Store& store) : store_(store) {
  // Nested batches share the outer transaction. Only the outermost one, on an open config.fdb,
  // starts a transaction, and owner_ holds whether that start succeeded.
  if (store_.batch_depth_++ > 0 || !store_.settings_db_.isOpen()) return;
  // Without a transaction of its own every statement still commits itself.
  owner_ = store_.settings_db_.transaction();
}

// Leaving the scope without Commit, for example through an exception, rolls back the batch's
// writes. The shared query's result is released first.
ConfigBatch::~ConfigBatch() {
  --store_.batch_depth_;
  if (!owner_ || done_) return;
  if (store_.zqs_) store_.zqs_->finish();
  store_.settings_db_.rollback();
}

void ConfigBatch::Commit() {
  if (!owner_ || done_) return;
  // done_ is set before committing, so a failed commit is rolled back here and the destructor does
  // not roll back again. A nested batch's Commit does nothing.
  done_ = true;
  if (store_.zqs_) store_.zqs_->finish();
  if (!store_.settings_db_.commit()) {
    const QString failure = store_.settings_db_.lastError().text();
    store_.settings_db_.rollback();
    throw DbError(store_.FailureText(failure));
  }
}

// The version is kept in the other table under the key "Version".
QString Store::GetVersion() { return GetOtherValue(QStringLiteral("Version")); }

void Store::SetVersion(const QString& version) { PutOtherValue(QStringLiteral("Version"), version); }

}  // namespace mirvel
