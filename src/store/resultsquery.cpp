/*
 * Builds the SQL fragments of the results grid from a period index, the finished-only flag and a
 * sort index. There are WHERE clauses over results rows (e_date) or over the run tally (e_day with
 * past_midnight), ORDER BY clauses, and a date literal. Every period clause is written around an
 * SQL date expression passed in, so the date arithmetic runs in the database.
 */
#include "store/resultsquery.h"

#include <array>

namespace mirvel {
namespace {

// Days before `today` of the midnight after which periods 1 .. 3 begin.
int PeriodDays(int period) { return period == 2 ? 3 : (period == 3 ? 7 : 0); }

// Period 1 starts at `today` itself. Period 2 with CURRENT_DATE gives "CURRENT_DATE-3", and period
// 3 gives "CURRENT_DATE-7".
QString PeriodStart(int period, const QString& today) {
  const int days = PeriodDays(period);
  return days == 0 ? today : QStringLiteral("%1-%2").arg(today).arg(days);
}

// Limits the column to today's calendar month twice: by its month and year parts, and by a range
// from the month's first day up to the first day of the next month. `first` moves today back by
// day-1 days, so the 14th goes back 13 days to the 1st.
QString MonthClause(const QString& column, const QString& today) {
  const QString first = QStringLiteral("DATEADD(1 - extract(day from %1) DAY TO %1)").arg(today);
  return QStringLiteral(
             "WHERE (extract(month from %1) = extract(month from %2)) AND ((extract(year from %1) = "
             "extract(year from %2))) AND %1 >= %3 AND %1 < DATEADD(1 MONTH TO %3)")
      .arg(column, today, first);
}

// With no filter yet, the completed-only test opens a WHERE of its own; otherwise it is ANDed on.
QString WithFinished(QString filter, bool finished_only) {
  if (finished_only) filter = filter.isEmpty() ? QStringLiteral("WHERE correct=1") : filter + QStringLiteral(" AND correct=1");
  return filter;
}

}  // namespace

// Index 0, and any index outside 0 .. 4, adds no period condition. Period 1 gives "WHERE
// e_date>CURRENT_DATE", the runs after today's midnight.
QString ResultsFilter(int period, bool finished_only, const QString& today) {
  QString filter;
  if (period >= 1 && period <= 3) filter = QStringLiteral("WHERE e_date>%1").arg(PeriodStart(period, today));
  if (period == 4) filter = MonthClause(QStringLiteral("e_date"), today);
  return WithFinished(filter, finished_only);
}

// The tally keeps only a day, so a row on the start day itself counts only when it is past
// midnight. For period 2: e_day>CURRENT_DATE-3 OR (e_day=CURRENT_DATE-3 AND past_midnight=1).
QString ResultsTallyFilter(int period, bool finished_only, const QString& today) {
  QString filter;
  if (period >= 1 && period <= 3) {
    filter = QStringLiteral("WHERE (e_day>%1 OR (e_day=%1 AND past_midnight=1))").arg(PeriodStart(period, today));
  }
  if (period == 4) filter = MonthClause(QStringLiteral("e_day"), today);
  return WithFinished(filter, finished_only);
}

// The dashes come from the numbers' own minus signs. For 2026-3-5 the parts cast to "2026", "-3"
// and "-5", which are concatenated into "2026-3-5" and cast to DATE.
QString SqlDate(const QDate& date) {
  return QStringLiteral("CAST(CAST(%1 AS VARCHAR(4)) || CAST(-%2 AS VARCHAR(3)) || CAST(-%3 AS VARCHAR(3)) AS DATE)")
      .arg(date.year())
      .arg(date.month())
      .arg(date.day());
}

QString ResultsOrderColumn(int column) {
  static const std::array<const char*, 9> kColumns = {"e_date",     "duration", "name",    "egroup", "exam",
                                                      "task_count", "repeated", "success", "mark"};
  // An index outside the table falls back to index 0, e_date, so the clause always names a real
  // column.
  const size_t i = column >= 0 && column < static_cast<int>(kColumns.size()) ? static_cast<size_t>(column) : 0;
  return QLatin1String(kColumns.at(i));
}

QString ResultsOrder(int column, bool ascending) {
  return ResultsOrderColumn(column) + (ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
}

}  // namespace mirvel
