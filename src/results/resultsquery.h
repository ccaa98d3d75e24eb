#pragma once

#include <QString>

namespace mirvel {

// The filter clause of the results grid for the index of CBFilter (0 all,
// 1 the last day, 2 three days, 3 a week, 4 the calendar month) and the state
// of CHBFinished. Days count from `today`, an SQL date expression: the
// program passes CURRENT_DATE.
QString ResultsFilter(int period, bool finished_only, const QString& today = QStringLiteral("CURRENT_DATE"));

// The order clause for the index of CBSort (0 date .. 8 mark) and CBAsc.
QString ResultsOrder(int column, bool ascending);

}  // namespace mirvel
