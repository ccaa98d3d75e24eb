/*
 * Brings an existing config database up to the current layout by creating whichever of a fixed
 * list of objects its catalogue lacks. UpgradeConfigSchema reads the present names once through
 * kPresent, then runs each missing Addition's DDL through Run: first the tally table, its index
 * and its trigger, then the indexes on results. Creating the trigger is followed at once by
 * kFillTally, which counts the runs already stored. ConfigSchemaAdditions reads the same two
 * arrays, so it lists exactly these names in this order.
 */
#include "store/configschema.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace mirvel {
namespace {

// One object of the layout: its name as the catalogue stores it (upper case, matched after
// trimming) and the statement that creates it.
struct Addition {
  const char* name;
  const char* ddl;
};

// Shared with the upgrade loop, which compares against kTallyTrigger to know when to fill the
// tally.
constexpr char kTallyTable[] = "RESULTS_TALLY";
constexpr char kTallyTrigger[] = "RESULTS_TALLY_COUNT";

// The trigger writes deltas, not one row per key: an insert adds a row with runs 1, a delete a row
// with runs -1, an update both, so summing runs over a key gives its current count. past_midnight
// is 1 when e_date has a time after 00:00; 10:15 gives 1, exactly midnight gives 0.
constexpr Addition kTally[] = {
    {kTallyTable,
     "CREATE TABLE results_tally (e_day DATE NOT NULL, past_midnight SMALLINT NOT NULL, id_user INTEGER NOT NULL, "
     "correct INTEGER NOT NULL, runs INTEGER NOT NULL)"},
    {"IX_RESULTS_TALLY_DAY", "CREATE INDEX ix_results_tally_day ON results_tally (e_day)"},
    {kTallyTrigger,
     "CREATE TRIGGER results_tally_count FOR results AFTER INSERT OR UPDATE OR DELETE AS "
     "BEGIN "
     "IF (NOT INSERTING) THEN INSERT INTO results_tally (e_day, past_midnight, id_user, correct, runs) VALUES "
     "(CAST(OLD.e_date AS DATE), IIF(OLD.e_date > CAST(OLD.e_date AS DATE), 1, 0), OLD.id_user_fk, "
     "COALESCE(OLD.correct, 0), -1); "
     "IF (NOT DELETING) THEN INSERT INTO results_tally (e_day, past_midnight, id_user, correct, runs) VALUES "
     "(CAST(NEW.e_date AS DATE), IIF(NEW.e_date > CAST(NEW.e_date AS DATE), 1, 0), NEW.id_user_fk, "
     "COALESCE(NEW.correct, 0), 1); "
     "END"},
};

// Counts of the runs stored before the trigger existed, one row per key.
constexpr char kFillTally[] =
    "EXECUTE BLOCK AS BEGIN "
    "DELETE FROM results_tally; "
    "INSERT INTO results_tally (e_day, past_midnight, id_user, correct, runs) "
    "SELECT CAST(e_date AS DATE), IIF(e_date > CAST(e_date AS DATE), 1, 0), id_user_fk, COALESCE(correct, 0), "
    "COUNT(*) FROM results GROUP BY 1, 2, 3, 4; "
    "END";

// Every order of the grid in both directions (an index walks one way only),
// with id_res making the order total; and the two walks of the records.
constexpr Addition kIndexes[] = {
    {"IX_RESULTS_E_DATE_A", "CREATE INDEX ix_results_e_date_a ON results (e_date, id_res)"},
    {"IX_RESULTS_E_DATE_D", "CREATE DESCENDING INDEX ix_results_e_date_d ON results (e_date, id_res)"},
    {"IX_RESULTS_DURATION_A", "CREATE INDEX ix_results_duration_a ON results (duration, id_res)"},
    {"IX_RESULTS_DURATION_D", "CREATE DESCENDING INDEX ix_results_duration_d ON results (duration, id_res)"},
    {"IX_RESULTS_ID_USER_FK_A", "CREATE INDEX ix_results_id_user_fk_a ON results (id_user_fk, id_res)"},
    // A user's runs from the end: the run numbers backwards, the user's found
    // through the user index (a descending index looks an equal number up slowly).
    {"IX_RESULTS_ID_RES_D", "CREATE DESCENDING INDEX ix_results_id_res_d ON results (id_res)"},
    {"IX_RESULTS_EGROUP_A", "CREATE INDEX ix_results_egroup_a ON results (egroup, id_res)"},
    {"IX_RESULTS_EGROUP_D", "CREATE DESCENDING INDEX ix_results_egroup_d ON results (egroup, id_res)"},
    {"IX_RESULTS_EXAM_A", "CREATE INDEX ix_results_exam_a ON results (exam, id_res)"},
    {"IX_RESULTS_EXAM_D", "CREATE DESCENDING INDEX ix_results_exam_d ON results (exam, id_res)"},
    {"IX_RESULTS_TASK_COUNT_A", "CREATE INDEX ix_results_task_count_a ON results (task_count, id_res)"},
    {"IX_RESULTS_TASK_COUNT_D", "CREATE DESCENDING INDEX ix_results_task_count_d ON results (task_count, id_res)"},
    {"IX_RESULTS_REPEATED_A", "CREATE INDEX ix_results_repeated_a ON results (repeated, id_res)"},
    {"IX_RESULTS_REPEATED_D", "CREATE DESCENDING INDEX ix_results_repeated_d ON results (repeated, id_res)"},
    {"IX_RESULTS_SUCCESS_A", "CREATE INDEX ix_results_success_a ON results (success, id_res)"},
    {"IX_RESULTS_SUCCESS_D", "CREATE DESCENDING INDEX ix_results_success_d ON results (success, id_res)"},
    {"IX_RESULTS_MARK_A", "CREATE INDEX ix_results_mark_a ON results (mark, id_res)"},
    {"IX_RESULTS_MARK_D", "CREATE DESCENDING INDEX ix_results_mark_d ON results (mark, id_res)"},
    {"IX_RESULTS_BEST", "CREATE DESCENDING INDEX ix_results_best ON results (exam, success, task_count, e_date)"},
    {"IX_RESULTS_MOST", "CREATE DESCENDING INDEX ix_results_most ON results (exam, task_count)"},
};

// Every name the upgrade could find: the tally table, the indexes on both tables and the triggers
// on results. TRIM strips the padding the catalogue keeps in its name columns, so the names match
// the constants exactly.
constexpr char kPresent[] =
    "SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'RESULTS_TALLY' "
    "UNION ALL SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$RELATION_NAME IN ('RESULTS', 'RESULTS_TALLY') "
    "UNION ALL SELECT TRIM(RDB$TRIGGER_NAME) FROM RDB$TRIGGERS WHERE RDB$RELATION_NAME = 'RESULTS'";

// Clears the previous result before running the statement; on failure the engine's message goes to
// reason only when reason is not null.
bool Run(QSqlQuery& q, const char* sql, QString* reason) {
  q.clear();
  if (q.exec(QString::fromLatin1(sql))) return true;
  if (reason) *reason = q.lastError().text();
  return false;
}

}  // namespace

QStringList ConfigSchemaAdditions() {
  QStringList names;
  for (const Addition& a : kTally) names << QLatin1String(a.name);
  for (const Addition& a : kIndexes) names << QLatin1String(a.name);
  return names;
}

// A failure reading the catalogue stops before anything is created.
bool UpgradeConfigSchema(QSqlQuery& q, QString* reason) {
  q.clear();
  if (!q.exec(QString::fromLatin1(kPresent))) {
    if (reason) *reason = q.lastError().text();
    return false;
  }
  QSet<QString> present;
  while (q.next()) present.insert(q.value(0).toString());
  // Table, its index, trigger, in this order: each needs the one before committed.
  for (const Addition& a : kTally) {
    // A present object is skipped, so a second upgrade creates nothing; the match is
    // case-sensitive, which is why every name is upper case.
    if (present.contains(QLatin1String(a.name))) continue;
    if (!Run(q, a.ddl, reason)) return false;
    // The trigger counts from now on; what was stored before is counted once, here.
    if (QLatin1String(a.name) == QLatin1String(kTallyTrigger) && !Run(q, kFillTally, reason)) return false;
  }
  // The indexes do not depend on each other; the first failing one stops the loop, and those
  // created before it stay.
  for (const Addition& a : kIndexes) {
    if (!present.contains(QLatin1String(a.name)) && !Run(q, a.ddl, reason)) return false;
  }
  // Leaves the shared query cleared for its next user.
  q.clear();
  return true;
}

}  // namespace mirvel
