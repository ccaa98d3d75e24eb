#include "exercises/lookalikerows.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QSet>
#include <algorithm>

namespace mirvel {
namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

int Copies(const QStringList& cells, const QString& pattern) {
  return static_cast<int>(std::count(cells.begin(), cells.end(), pattern));
}

// Many seeded rows per case: the copies stay within their bounds, every other
// cell is one of the look-alikes, and every allowed count of copies occurs.
TEST(LookalikeRowsTest, RowsHoldThreeToFiveCopiesAndOnlyLookalikes) {
  struct Case {
    const char* pattern;
    const char* added;
    int columns;
    int fewest, most;
  };
  const Case cases[] = {
      {"b", "d/p/q", 4, 3, 3},  // four columns: exactly 3 copies, 1 look-alike
      {"b", "d/p/q", 5, 3, 3},   {"b", "d/p/q", 6, 3, 4}, {"a", "A/o/e", 9, 3, 5},  // nine columns: never more than 5
      {"ch", "c/h/hc", 7, 3, 5},
  };
  QRandomGenerator generator(20261212);
  const RandomInt random = [&](int m) { return m > 0 ? static_cast<int>(generator.bounded(m)) : 0; };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pattern << " " << c.columns);
    const QString pattern = U(c.pattern);
    const QStringList lookalikes = U(c.added).split(QLatin1Char('/'));
    QSet<int> seen;
    for (int i = 0; i < 300; ++i) {
      const QStringList cells = FillRow(pattern, U(c.added), c.columns, random);
      ASSERT_EQ(cells.size(), c.columns);
      const int copies = Copies(cells, pattern);
      EXPECT_GE(copies, c.fewest);
      EXPECT_LE(copies, c.most);
      seen.insert(copies);
      for (const QString& cell : cells) EXPECT_TRUE(cell == pattern || lookalikes.contains(cell)) << cell.toStdString();
    }
    EXPECT_EQ(seen.size(), c.most - c.fewest + 1);
  }
}

TEST(LookalikeRowsTest, CopiesAreShuffledAcrossTheRow) {
  QRandomGenerator generator(7);
  const RandomInt random = [&](int m) { return m > 0 ? static_cast<int>(generator.bounded(m)) : 0; };
  QSet<int> first_copy_columns;
  for (int i = 0; i < 200; ++i) {
    const QStringList cells = FillRow(U("p"), U("q/b/d"), 9, random);
    first_copy_columns.insert(static_cast<int>(cells.indexOf(U("p"))));
  }
  EXPECT_GE(first_copy_columns.size(), 4);
}

TEST(LookalikeRowsTest, WithoutLookalikesTheOtherCellsAreEmpty) {
  const RandomInt random = [](int) { return 0; };
  const QStringList cells = FillRow(U("m"), QString(), 6, random);
  EXPECT_EQ(Copies(cells, U("m")), 3);
  EXPECT_EQ(Copies(cells, QString()), 3);
}

TEST(LookalikeRowsTest, ClicksByMode) {
  using S = CellState;
  struct Case {
    S before;
    const char* text;
    bool teaching;
    S after;
  };
  const Case cases[] = {
      {S::kUnmarked, "b", false, S::kMarked},                                          // testing: any cell is marked
      {S::kUnmarked, "d", false, S::kMarked}, {S::kMarked, "b", false, S::kUnmarked},  // and unmarked again
      {S::kUnmarked, "b", true, S::kMarked},  // teaching: a right cell is marked
      {S::kMarked, "b", true, S::kMarked},    // and stays marked
      {S::kUnmarked, "d", true, S::kWrong},   // a wrong one turns orange
      {S::kWrong, "d", true, S::kWrong},      // for good
      {S::kUnmarked, "B", true, S::kWrong},   // letter case counts
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClickedState(c.before, U(c.text), U("b"), c.teaching), c.after) << c.text << " teaching " << c.teaching;
  }
}

TEST(LookalikeRowsTest, ARowIsRightWhenExactlyTheCopiesAreMarked) {
  using S = CellState;
  const QStringList texts = {U("a"), U("A"), U("a"), U("o"), U("a"), U("e")};
  struct Case {
    QList<S> states;
    int columns;
    bool right;
  };
  const S u = S::kUnmarked;
  const S m = S::kMarked;
  const S w = S::kWrong;
  const Case cases[] = {
      {{m, u, m, u, m, u}, 6, true},  {{m, m, m, u, m, u}, 6, false},  // "A" is a look-alike of "a"
      {{m, u, m, u, u, u}, 6, false},                                  // a copy left unmarked
      {{u, u, u, u, u, u}, 6, false},                                  // nothing marked: every row holds copies
      {{m, w, m, w, m, w}, 6, true},                                   // orange cells count as not marked
      {{m, u, w, u, m, u}, 6, false},                                  // an orange copy is not marked
      {{m, u, m, u, u, u}, 4, true},                                   // hidden columns do not count
  };
  for (const Case& c : cases) EXPECT_EQ(RowIsRight(U("a"), texts, c.states, c.columns), c.right);
}

TEST(LookalikeRowsTest, FontSizeByPatternLengthAndScreen) {
  const int fine[] = {22, 22, 22, 16, 14};
  const int coarse[] = {26, 26, 24, 22, 16};
  for (int length = 1; length <= 5; ++length) {
    EXPECT_EQ(RowFontSize(length, 120), fine[length - 1]) << length;
    EXPECT_EQ(RowFontSize(length, 100), fine[length - 1]) << length;
    EXPECT_EQ(RowFontSize(length, 96), coarse[length - 1]) << length;
  }
  EXPECT_EQ(RowFontSize(7, 120), 16);
  EXPECT_EQ(RowFontSize(7, 96), 18);
}

}  // namespace
}  // namespace mirvel
