#pragma once

#include <QPoint>
#include <QVector>

namespace mirvel {

// Gap between two letters of a word drawn letter by letter.
inline constexpr int kLetterGap = 2;

// Where a word drawn letter by letter lies on its image: the text box (all
// edges inclusive) and each letter's left edge and own width.
struct WordBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  QVector<int> x;
  QVector<int> width;

  bool Contains(QPoint p) const { return p.x() >= left && p.x() <= right && p.y() >= top && p.y() <= bottom; }
};

// The box of a word on an image: left = image width div 2 - text width div 2,
// top = image height div 2 - text height div 2; every letter advances by its
// own width plus the gap, so right = left + the sum of (width + gap), and
// bottom = top + the text height.
WordBox LayOutWordBox(int image_width, int image_height, int text_width, int text_height,
                      const QVector<int>& letter_widths);

// The letter under p: inside the box, the first letter whose running right
// edge (left plus each letter's width and gap so far) is at or beyond p.x;
// -1 outside the box or for an empty word.
int LetterAt(const WordBox& box, QPoint p);

}  // namespace mirvel
