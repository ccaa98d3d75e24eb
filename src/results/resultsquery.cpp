/*
 * Turns the page's control indices into SQL text. ResultsFilter builds a WHERE clause that limits
 * runs by date, relative to an SQL date expression, and by completion. ResultsOrder builds an
 * ORDER BY column with its direction. Both name columns of the results table directly, so they
 * must match its schema.
 */
#include "results/resultsquery.h"

#include <array>

namespace mirvel {

QString ResultsFilter(int period, bool finished_only, const QString& today) {
  QString filter;
  switch (period) {
    case 1:
      filter = QStringLiteral("WHERE e_date>%1").arg(today);
      break;
    case 2:
      // Subtracting an integer from a date counts days: "e_date>CURRENT_DATE-3" keeps runs dated
      // after three days before today.
      filter = QStringLiteral("WHERE e_date>%1-3").arg(today);
      break;
    case 3:
      filter = QStringLiteral("WHERE e_date>%1-7").arg(today);
      break;
    case 4:
      filter = QStringLiteral(
                   "WHERE (extract(month from e_date) = extract(month from %1)) AND ((extract(year from e_date) = "
                   "extract(year from %1)))")
                   .arg(today);
      break;
    default:
      break;
  }
  // The completion test joins an existing period clause with AND, or starts its own WHERE when
  // period 0 left the filter empty.
  if (finished_only) filter = filter.isEmpty() ? QStringLiteral("WHERE correct=1") : filter + QStringLiteral(" AND correct=1");
  return filter;
}

QString ResultsOrder(int column, bool ascending) {
  static const std::array<const char*, 9> kColumns = {"e_date",     "duration", "name",    "egroup", "exam",
                                                      "task_count", "repeated", "success", "mark"};
  // Any index outside 0..8 falls back to date order.
  const size_t i = column >= 0 && column < static_cast<int>(kColumns.size()) ? static_cast<size_t>(column) : 0;
  return QLatin1String(kColumns.at(i)) + (ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
}

}  // namespace mirvel
