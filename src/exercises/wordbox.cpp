/*
 * Layout arithmetic on a WordBox, with no drawing: the centred box of a word drawn letter by
 * letter, and finding which letter a point falls on.
 */
#include "exercises/wordbox.h"

namespace mirvel {

WordBox LayOutWordBox(int image_width, int image_height, int text_width, int text_height,
                      const QVector<int>& letter_widths) {
  WordBox box;
  box.left = image_width / 2 - text_width / 2;
  box.top = image_height / 2 - text_height / 2;
  int x = box.left;
  for (const int w : letter_widths) {
    box.x << x;
    box.width << w;
    x += w + kLetterGap;
  }
  box.right = x;
  box.bottom = box.top + text_height;
  return box;
}

int LetterAt(const WordBox& box, QPoint p) {
  if (!box.Contains(p)) return -1;
  int edge = box.left;
  for (int i = 0; i < box.width.size(); ++i) {
    edge += box.width.at(i) + kLetterGap;
    // A letter's gap counts as part of that letter; e.g. left 10, widths 20 and 30: x 32 gives 0,
    // x 33 gives 1.
    if (edge >= p.x()) return i;
  }
  return -1;
}

}  // namespace mirvel
