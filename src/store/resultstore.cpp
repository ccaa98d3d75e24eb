/*
 * Reads and writes the results table through the Store's settings query (ZQS), and picks
 * motivational words through its data query (ZQD). Statements are built from templates by
 * FormatSql and run through Store's Exec and Select, which throw DbError when they fail;
 * StoreResult alone prepares a statement and binds its values. The results methods reuse the one
 * settings query, so each statement replaces the previous result set, and a caller must read a
 * result before the next statement runs. Where config.fdb has a run tally, counting and deleting
 * all use it.
 */
#include "store/resultstore.h"

#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <vector>

#include "store/sqltemplate.h"
#include "store/store.h"

namespace mirvel {
namespace {

// The newest id. An empty table gives no row, which SelectInt turns into 0, so the first stored
// run gets id 1.
constexpr char kHighestId[] = "SELECT FIRST 1 id_res FROM results ORDER BY id_res DESC";
constexpr char kInsert[] =
    "INSERT INTO results(id_res,e_date,duration,id_user_fk,egroup, exam,task_count,repeated,good,bad,late,success,"
    "mark,correct,summary) VALUES (:id,:date,:duration,:id_user,:egroup,:exam,:count,:rep,:good,:bad,:late,:success,"
    ":mark,:correct,:summary)";
// The filter fills the first %s and the order the second. An empty filter leaves just " ORDER BY
// ...".
constexpr char kGridOrder[] = " %s ORDER BY %s";
// The records, exercise by exercise through the exam indexes, so that no
// statement reads more than the runs it answers with: the next exercise name,
// its best success above 0, its most tasks (interrupted runs included in
// both), then its newest completed run that has both.
constexpr char kFirstExam[] = "SELECT FIRST 1 exam FROM results WHERE exam >= '' ORDER BY exam";
// The smallest name after '%s' as lower bound: the index starts there instead
// of reading every run of '%s' to pass it.
constexpr char kNextExam[] = "SELECT FIRST 1 exam FROM results WHERE exam >= '%s' || ASCII_CHAR(1) ORDER BY exam";
constexpr char kBestSuccess[] =
    "SELECT FIRST 1 success FROM results WHERE exam = '%s' AND success > 0 "
    "ORDER BY exam DESC, success DESC, task_count DESC, e_date DESC";
constexpr char kMostTasks[] =
    "SELECT FIRST 1 task_count FROM results WHERE exam = '%s' ORDER BY exam DESC, task_count DESC";
// The newest completed run whose success and task count both equal the maxima found before. When
// no completed run has both at once, the exercise has no record. The LEFT JOIN keeps a run whose
// user was deleted, with a null name.
constexpr char kRecord[] =
    "SELECT FIRST 1 r1.e_date, u.name, r1.exam, r1.task_count, r1.success FROM results r1 LEFT JOIN mvusers u ON "
    "(r1.id_user_fk = u.id_user) WHERE r1.exam = '%s' AND r1.success = %d AND r1.task_count = %d AND "
    "r1.correct=1 ORDER BY r1.exam DESC, r1.success DESC, r1.task_count DESC, r1.e_date DESC";
constexpr char kDelete[] = "DELETE FROM results WHERE id_res='%s';";
constexpr char kDeleteAll[] = "DELETE FROM results";
// Both deletes run in one block, so they commit or fail together.
constexpr char kDeleteAllCounted[] = "EXECUTE BLOCK AS BEGIN DELETE FROM results; DELETE FROM results_tally; END";
constexpr char kSummary[] = "SELECT summary FROM results WHERE id_res=%s";
constexpr char kLastId[] =
    "SELECT FIRST 1 id_res FROM results WHERE egroup='%s' AND exam='%s' ORDER BY id_res DESC";
constexpr char kCount[] = "SELECT COUNT(*) FROM results";
// COALESCE turns the null SUM of an empty tally into 0.
constexpr char kTallyCount[] = "SELECT COALESCE(SUM(runs), 0) AS runs FROM results_tally";
// Sums each key's rows into one, deleting exactly the rows it summed, so a
// run counted meanwhile by another program stays counted.
constexpr char kMergeTally[] =
    "EXECUTE BLOCK AS "
    "DECLARE d DATE; DECLARE p SMALLINT; DECLARE u INTEGER; DECLARE c INTEGER; DECLARE n INTEGER; "
    "DECLARE s INTEGER; DECLARE k CHAR(8) CHARACTER SET OCTETS; "
    "BEGIN "
    "FOR SELECT e_day, past_midnight, id_user, correct FROM results_tally GROUP BY 1, 2, 3, 4 "
    "HAVING COUNT(*) > 1 INTO d, p, u, c DO BEGIN "
    "s = 0; "
    "FOR SELECT RDB$DB_KEY, runs FROM results_tally WHERE e_day = :d AND past_midnight = :p AND id_user = :u "
    "AND correct = :c INTO k, n DO BEGIN "
    "DELETE FROM results_tally WHERE RDB$DB_KEY = :k; s = s + n; "
    "END "
    "IF (s <> 0) THEN INSERT INTO results_tally (e_day, past_midnight, id_user, correct, runs) "
    "VALUES (:d, :p, :u, :c, :s); "
    "END "
    "END";
constexpr char kMotivation[] = "SELECT word FROM motivation WHERE type='%d'";

}  // namespace

const char kResultsGridSelect[] =
    "SELECT r.e_date, r.duration, u.name, r.egroup, r.exam, r.task_count, r.repeated, r.success, r.mark, r.correct, "
    "r.id_res  FROM results r LEFT JOIN mvusers u ON (r.id_user_fk = u.id_user)";

// QLocale::c() keeps the text the same on every machine. Hours have no leading zero and minutes
// do, so 9:07 on 5 March 2026 gives "5. 3. 2026 9:07".
QString RunDateText(const QDateTime& date) { return QLocale::c().toString(date, QStringLiteral("d. M. yyyy H:mm")); }

// Reads columns by position, so it depends on the order of kResultsGridSelect. With task_count 10
// and repeated 2, tasks becomes "10 (+ 2)". A stored mark "0" is shown as "1*", the reverse of
// StoreResult. correct 0 shows "x".
ResultRow ResultRowFrom(const QSqlQuery& q) {
  ResultRow r;
  r.date = RunDateText(q.value(0).toDateTime());
  r.duration = q.value(1).toString();
  r.user = q.value(2).toString();
  r.group = q.value(3).toString();
  r.exam = q.value(4).toString();
  r.tasks = q.value(5).toString() + QStringLiteral(" (+ %1)").arg(q.value(6).toInt());
  r.success = q.value(7).toString();
  const QString mark = q.value(8).toString().trimmed();
  r.mark = mark == QStringLiteral("0") ? QStringLiteral("1*") : mark;
  r.interrupted = q.value(9).toInt() != 0 ? QString() : QStringLiteral("x");
  r.id = q.value(10).toString();
  return r;
}

// By default picks from the global generator in [0, count); SetRandomIndex replaces it, for
// example with a fixed index.
ResultStore::ResultStore(Store& store)
    : store_(store), random_([](int count) { return QRandomGenerator::global()->bounded(count); }) {}

int ResultStore::GetHighestResultId() {
  return store_.SelectInt(store_.ZQS(), FormatSql(kHighestId, {}), QStringLiteral("id_res"));
}

int ResultStore::StoreResult(const QString& user_name, int user_id, const StoredRun& run) {
  (void)user_name;  // the report text in run.summary was produced for this user
  // The new id is the highest stored id plus 1, read before the insert and returned to the caller.
  const int id = GetHighestResultId() + 1;
  QSqlQuery& q = store_.ZQS();
  // Releases the shared query's previous result before a new statement is prepared on it.
  q.finish();
  // Throws for a test-injected failing part, or when the connection is closed, before anything is
  // prepared.
  store_.CheckStatement(q, QString::fromLatin1(kInsert));
  if (!q.prepare(QString::fromLatin1(kInsert))) throw DbError(store_.FailureText(q.lastError().text()));
  q.bindValue(QStringLiteral(":id"), id);
  q.bindValue(QStringLiteral(":date"), run.date);
  q.bindValue(QStringLiteral(":duration"), run.duration);
  q.bindValue(QStringLiteral(":id_user"), user_id);
  q.bindValue(QStringLiteral(":egroup"), run.group);
  q.bindValue(QStringLiteral(":exam"), run.exam);
  q.bindValue(QStringLiteral(":count"), run.task_count);
  q.bindValue(QStringLiteral(":rep"), run.repeated);
  q.bindValue(QStringLiteral(":good"), run.good);
  q.bindValue(QStringLiteral(":bad"), run.bad);
  q.bindValue(QStringLiteral(":late"), run.late);
  q.bindValue(QStringLiteral(":success"), run.success);
  // "1*" is stored as "0"; ResultRowFrom turns it back.
  q.bindValue(QStringLiteral(":mark"), run.mark == QStringLiteral("1*") ? QStringLiteral("0") : run.mark);
  q.bindValue(QStringLiteral(":correct"), run.completed ? 1 : 0);
  q.bindValue(QStringLiteral(":summary"), run.summary);
  if (!q.exec()) throw DbError(store_.FailureText(q.lastError().text()));
  return id;
}

std::vector<ResultRow> ResultStore::FillResultsGrid(const QString& filter, const QString& order) {
  // The grid template is joined once: the select list followed by " %s ORDER BY %s".
  static const QByteArray grid = QByteArray(kResultsGridSelect) + kGridOrder;
  std::vector<ResultRow> rows;
  QSqlQuery& q = store_.Select(store_.ZQS(), FormatSql(grid.constData(), {filter, order}));
  while (q.next()) rows.push_back(ResultRowFrom(q));
  return rows;
}

// Walks the exercise names in name order with one query object. Each pass runs up to four
// statements, and the last one, kNextExam, leaves q on the next name for the loop's q.next(); when
// it returns no row the loop ends. Each record appends five strings: user, exam, task count,
// success and date. The count returned is the number of records, so the list holds five times as
// many entries.
int ResultStore::ListRecords(QStringList* list) {
  list->clear();
  QSqlQuery& q = store_.ZQS();
  int count = 0;
  for (store_.Select(q, FormatSql(kFirstExam, {})); q.next();) {
    const QString exam = q.value(0).toString();
    store_.Select(q, FormatSql(kBestSuccess, {exam}));
    const QVariant best = q.next() ? q.value(0) : QVariant();
    store_.Select(q, FormatSql(kMostTasks, {exam}));
    const QVariant most = q.next() ? q.value(0) : QVariant();
    // No success above 0 or no task count: no record.
    if (!best.isNull() && !most.isNull()) {
      // The two maxima go in as numbers, beside the exercise name.
      store_.Select(q, FormatSql(kRecord, {exam, best.toInt(), most.toInt()}));
      if (q.next()) {
        *list << q.value(1).toString() << q.value(2).toString() << q.value(3).toString() << q.value(4).toString()
              << RunDateText(q.value(0).toDateTime());
        ++count;
      }
    }
    store_.Select(q, FormatSql(kNextExam, {exam}));
  }
  return count;
}

void ResultStore::DeleteResult(const QString& id) { store_.Exec(store_.ZQS(), FormatSql(kDelete, {id})); }

void ResultStore::DeleteAllResults() {
  // With no run left, the tally's rows (a -1 for each deleted run) go too, in the same transaction.
  store_.Exec(store_.ZQS(), FormatSql(store_.HasRunTally() ? kDeleteAllCounted : kDeleteAll, {}));
}

// A non-numeric id, or an id without a row, still truncates the file and writes nothing. In that
// case the result is true when the file opened.
bool ResultStore::SaveResultReport(const QString& id, const QString& path) {
  QByteArray blob;
  bool numeric = false;
  id.toInt(&numeric);
  if (numeric) {  // the id goes into the statement unquoted, so only digits pass
    QSqlQuery& q = store_.Select(store_.ZQS(), FormatSql(kSummary, {id}));
    if (q.next()) blob = q.value(0).toByteArray();
  }
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  // True only when every byte was written; an empty summary counts as written.
  return f.write(blob) == blob.size();
}

// 0 when the group and exercise have no run.
int ResultStore::GetLastResultId(const QString& group, const QString& exam) {
  return store_.SelectInt(store_.ZQS(), FormatSql(kLastId, {group, exam}), QStringLiteral("id_res"));
}

int ResultStore::CountResults() {
  // The tally sums its runs column, read under the upper-case name "RUNS". Without a tally, every
  // results row is counted.
  if (store_.HasRunTally()) return store_.SelectInt(store_.ZQS(), FormatSql(kTallyCount, {}), QStringLiteral("RUNS"));
  return store_.SelectInt(store_.ZQS(), FormatSql(kCount, {}), QStringLiteral("COUNT"));
}

// Without a tally this does nothing. Only DbError is swallowed; any other exception goes on to the
// caller.
void ResultStore::MergeRunTally() {
  if (!store_.HasRunTally()) return;
  try {
    store_.Exec(store_.ZQS(), FormatSql(kMergeTally, {}));
  } catch (const DbError&) {
    // Left to the next call; the counts are right either way.
  }
}

QString ResultStore::GetMotivationWord(int success) {
  // Success 80 or more gives type 0, below 50 gives type 2, and 50 .. 79 gives type 1; for example
  // 65 gives 1. The result is empty when that type has no word.
  const int type = success >= 80 ? 0 : (success < 50 ? 2 : 1);
  const QStringList words = store_.SelectColumn(store_.ZQD(), FormatSql(kMotivation, {type}), QStringLiteral("word"));
  if (words.isEmpty()) return QString();
  return words.at(random_(static_cast<int>(words.size())));
}

}  // namespace mirvel
