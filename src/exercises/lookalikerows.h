#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "exercises/letterunits.h"

namespace mirvel {

// The rows of the visual differentiation exercise: a pattern followed by
// cells, some of them exact copies of the pattern, the others look-alikes.

// The state of one cell; the judging reads it, never a colour.
enum class CellState {
  kUnmarked,
  kMarked,  // light green: the pupil says it equals the pattern
  kWrong,   // orange: clicked wrongly in teaching mode, for good
};

// The cells of one row of `columns` cells (4 .. 9): 3 copies of pattern with
// 4 or 5 columns, 3 to 5 with more; every other cell one of the look-alikes
// in added (separated by "/"), drawn independently; then 3 x columns random
// swaps. Without look-alikes the other cells are empty.
QStringList FillRow(const QString& pattern, const QString& added, int columns, const RandomInt& random);

// What a click does to a cell. teaching: a wrong cell turns orange for good,
// a right one is marked (and stays marked); testing: a marked cell is
// unmarked, any other is marked.
CellState ClickedState(CellState state, const QString& text, const QString& pattern, bool teaching);

// A row is right when every cell equal to the pattern (case-sensitive) is
// marked and no other cell is; an orange cell counts as not marked. Only the
// first `columns` cells count.
bool RowIsRight(const QString& pattern, const QStringList& texts, const QList<CellState>& states, int columns);

// The point size of the patterns and cells by the pattern length setting and
// the screen's pixels per inch.
int RowFontSize(int max_length, double pixels_per_inch);

}  // namespace mirvel
