#include "exercises/readingtext.h"

#include <gtest/gtest.h>

namespace mirvel {
namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// r red, b blue, letter by letter.
QString Colours(const char* line, int difficulty) {
  QString out;
  for (const ReadingColour c : ReadingColours(U(line), difficulty)) out += c == ReadingColour::kBlue ? u'b' : u'r';
  return out;
}

TEST(ReadingText, ColouringRuleOfEachDifficulty) {
  struct Case {
    const char* line;
    int difficulty;
    const char* want;
  };
  const Case cases[] = {
      // Easy and hard: y and d, t, n right before it.
      {"dy di", kReadingEasy, "bbrrr"},
      {"ty ny", kReadingHard, "bbrbb"},
      {"ky", kReadingEasy, "rb"},
      {"yd", kReadingEasy, "br"},
      {"dý Dy", kReadingEasy, "rrrrb"},
      // Medium: whole words, the space after a word belongs to it.
      {"kody mesa", kReadingMedium, "bbbbbrrrr"},
      {"lipa tyka ny", kReadingMedium, "rrrrrbbbbbbb"},
      {"ky", kReadingMedium, "rr"},
      {"", kReadingMedium, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Colours(c.line, c.difficulty), U(c.want)) << c.line << " " << c.difficulty;
}

TEST(ReadingText, WindowArithmetic) {
  // 847 / 2 - (200 + 2 x 10 + 2) / 2 = 423 - 111.
  EXPECT_EQ(ReadingLineLeft(847, 200, 10), 312);
  // 312 / 847 = 36.8 % -> 37 - 1.
  EXPECT_EQ(ReadingAidStart(312, 847), 36);
  // Halves go to the even neighbour: 25.5 -> 26, 24.5 -> 24.
  EXPECT_EQ(ReadingAidStart(51, 200), 25);
  EXPECT_EQ(ReadingAidStart(49, 200), 23);
  EXPECT_EQ(ReadingAidStart(-40, 847), 0);
  const ReadingMasks m = PlaceReadingMasks(847, 10, 27);
  EXPECT_EQ(m.left_width, 85 + 6);    // 84.7 -> 85
  EXPECT_EQ(m.right_left, 313 - 6);   // 313.39 -> 313
  const ReadingMasks half = PlaceReadingMasks(200, 25, 50);
  EXPECT_EQ(half.left_width, 50 + 6);
  EXPECT_EQ(half.right_left, 150 - 6);
}

}  // namespace
}  // namespace mirvel
