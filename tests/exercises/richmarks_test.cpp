/*
 * Checks the conversion between per-character colours and a slash-separated list of
 * start/length/colour triples, with characters in the base colour left out. Parsing yields marks
 * only for a complete, well-formed list. The round trip shows that the two functions agree.
 */
#include "exercises/richmarks.h"

#include <gtest/gtest.h>

namespace mirvel {
namespace {

TEST(RichMarks, RunsOfColoursOtherThanTheBase) {
  struct Case {
    QStringList colours;
    const char* expected;
  };
  // For k k r r k b with base k, the run at 2 has length 2 and colour r, and the run at 5 has
  // length 1 and colour b, giving 2/2/r/5/1/b.
  const Case cases[] = {
      {{"k", "k", "r", "r", "k", "b"}, "2/2/r/5/1/b"},
      {{"r", "b"}, "0/2/b"},  // one run, in the colour of its last character
      {{"k", "k"}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(MarkListFromColours(c.colours, QStringLiteral("k")), QLatin1String(c.expected));
}

TEST(RichMarks, ListsParseOnlyWhenWhole) {
  EXPECT_EQ(ParseMarkList(QStringLiteral("3/1/#ff000080/10/2/#ff008000")),
            (QList<RichMark>{{3, 1, QStringLiteral("#ff000080")}, {10, 2, QStringLiteral("#ff008000")}}));
  // Any bad triple, such as a missing field, a non-number, a negative start or an empty colour,
  // empties the whole result.
  for (const char* bad : {"", "3/1", "3/1/red/4", "a/1/red", "3/x/red", "-1/1/red", "3/1/"})
    EXPECT_TRUE(ParseMarkList(QLatin1String(bad)).isEmpty()) << bad;
  // Round trip.
  const QStringList colours{"k", "#ff0000ff", "k", "k", "#ff00ff00", "#ff00ff00"};
  const QList<RichMark> marks = ParseMarkList(MarkListFromColours(colours, QStringLiteral("k")));
  ASSERT_EQ(marks.size(), 2);
  EXPECT_EQ(marks.at(0), (RichMark{1, 1, QStringLiteral("#ff0000ff")}));
  EXPECT_EQ(marks.at(1), (RichMark{4, 2, QStringLiteral("#ff00ff00")}));
}

}  // namespace
}  // namespace mirvel
