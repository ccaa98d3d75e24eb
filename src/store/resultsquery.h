#pragma once

#include <QDate>
#include <QString>

namespace mirvel {

// The filter clause of the results grid for the index of CBFilter (0 all,
// 1 the last day, 2 three days, 3 a week, 4 the calendar month) and the state
// of CHBFinished. Days count from `today`, an SQL date expression: the
// program passes CURRENT_DATE. The month also gets the equivalent range of
// e_date, so the database reads that month through its index.
QString ResultsFilter(int period, bool finished_only, const QString& today = QStringLiteral("CURRENT_DATE"));

// The same selection over the run tally (e_day, past_midnight, correct): a run
// after midnight M is a day after M, or on M's day past its midnight.
QString ResultsTallyFilter(int period, bool finished_only, const QString& today = QStringLiteral("CURRENT_DATE"));

// A date as an SQL expression without quotes (the grid's statement doubles
// the quotes of its clauses): "yyyy-m-d" cast from numbers.
QString SqlDate(const QDate& date);

// The order clause for the index of CBSort (0 date .. 8 mark) and CBAsc.
QString ResultsOrder(int column, bool ascending);

// The column of results that CBSort's index orders by (name for the user).
QString ResultsOrderColumn(int column);

}  // namespace mirvel
