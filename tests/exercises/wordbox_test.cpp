#include "exercises/wordbox.h"

#include <gtest/gtest.h>

namespace mirvel {
namespace {

// An image 777 x 145 with a word of three letters 20, 10 and 30 wide (whole
// text 58 wide, 40 high): left = 388 - 29, top = 72 - 20, each letter
// advances by its width plus 2.
TEST(WordBox, LayoutCentresOnTheWholeWordAndAdvancesByLetters) {
  const WordBox box = LayOutWordBox(777, 145, 58, 40, {20, 10, 30});
  EXPECT_EQ(box.left, 359);
  EXPECT_EQ(box.top, 52);
  EXPECT_EQ(box.x, (QVector<int>{359, 381, 393}));
  EXPECT_EQ(box.right, 359 + 22 + 12 + 32);
  EXPECT_EQ(box.bottom, 92);
  const WordBox odd = LayOutWordBox(10, 11, 5, 3, {5});
  EXPECT_EQ(odd.left, 3);
  EXPECT_EQ(odd.top, 4);
}

TEST(WordBox, HitTestUsesInclusiveEdgesAndTheRunningRightEdge) {
  const WordBox box = LayOutWordBox(777, 145, 58, 40, {20, 10, 30});
  // Running right edges: 381, 393, 425 (= right).
  struct Case {
    int x, y, want;
  };
  const Case cases[] = {
      {358, 60, -1},                          // left of the box
      {359, 60, 0},   {381, 60, 0},           // the left edge; the first running edge itself
      {382, 60, 1},   {393, 60, 1},           // the gap belongs to the letter before it
      {394, 60, 2},   {425, 60, 2},           // up to the right edge, inclusive
      {426, 60, -1},                          // right of it
      {370, 52, 0},   {370, 92, 0},           // top and bottom edges count
      {370, 51, -1},  {370, 93, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(LetterAt(box, QPoint(c.x, c.y)), c.want) << c.x << "," << c.y;
  EXPECT_EQ(LetterAt(LayOutWordBox(777, 145, 0, 40, {}), QPoint(388, 72)), -1);
}

}  // namespace
}  // namespace mirvel
