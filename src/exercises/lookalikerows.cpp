/*
 * Builds and judges the rows of the look-alike exercise. FillRow lays out a shuffled row of copies
 * and look-alikes, and ClickedState moves a cell's state on each click. RowIsRight compares those
 * states with the texts, reading only kMarked as marked.
 */
#include "exercises/lookalikerows.h"

#include <algorithm>

#include "exercises/texthelpers.h"

namespace mirvel {

QStringList FillRow(const QString& pattern, const QString& added, int columns, const RandomInt& random) {
  columns = std::clamp(columns, 4, 9);
  // Copies are capped at 5. The first `copies` cells hold the pattern, and the swaps below scatter
  // them.
  const int copies = std::min(random(columns - 4) + 3, 5);
  const int lookalikes = CountChar(added, FieldSeparator) + 1;
  QStringList cells;
  for (int c = 0; c < columns; ++c)
    cells << (c < copies ? pattern : NthField(added, FieldSeparator, random(lookalikes) + 1));
  for (int s = 0; s < 3 * columns; ++s) cells.swapItemsAt(random(columns), random(columns));
  return cells;
}

CellState ClickedState(CellState state, const QString& text, const QString& pattern, bool teaching) {
  if (teaching) {
    if (state == CellState::kWrong) return state;
    return text == pattern ? CellState::kMarked : CellState::kWrong;
  }
  return state == CellState::kMarked ? CellState::kUnmarked : CellState::kMarked;
}

bool RowIsRight(const QString& pattern, const QStringList& texts, const QList<CellState>& states, int columns) {
  const int n = std::min({columns, static_cast<int>(texts.size()), static_cast<int>(states.size())});
  for (int c = 0; c < n; ++c) {
    const bool marked = states.at(c) == CellState::kMarked;
    if ((texts.at(c) == pattern) != marked) return false;
  }
  return true;
}

int RowFontSize(int max_length, double pixels_per_inch) {
  const bool fine = pixels_per_inch >= 100;
  switch (max_length) {
    case 1:
    case 2:
      return fine ? 22 : 26;
    case 3:
      return fine ? 22 : 24;
    case 4:
      return fine ? 16 : 22;
    case 5:
      return fine ? 14 : 16;
    default:
      return fine ? 16 : 18;
  }
}

}  // namespace mirvel
