/*
 * Checks the length-mark helpers: which lowercase vowels swap between short and long forms, and at
 * which positions a shown word differs from its solution. It also checks the fixed table of ten
 * syllable patterns, and the drawing and shuffling of three answer options. The random tests pass
 * a seeded QRandomGenerator through a RandomInt callback, so every run sees the same draws.
 */
#include "exercises/lengthmarks.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QSet>

namespace mirvel {
namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// The two strings pair up by index, so á toggles to a and a toggles back to á; the loop checks all
// six pairs in both directions.
TEST(LengthMarks, OnlyTheTwelveVowelsToggleAndEachPairGoesBothWays) {
  const QString lengthened = U("áéíóúý");
  const QString shortened = U("aeiouy");
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(IsToggleableVowel(lengthened.at(i)));
    EXPECT_TRUE(IsToggleableVowel(shortened.at(i)));
    EXPECT_TRUE(IsLongVowel(lengthened.at(i)));
    EXPECT_FALSE(IsLongVowel(shortened.at(i)));
    EXPECT_EQ(ToggleLength(lengthened.at(i)), shortened.at(i));
    EXPECT_EQ(ToggleLength(shortened.at(i)), lengthened.at(i));
  }
  // Capitals, ä, ô, consonants and the rest stay as they are.
  for (const QChar c : U("AÁEÉIÍOÓUÚYÝäôÄÔbcdľŕĺ -.1")) {
    EXPECT_FALSE(IsToggleableVowel(c)) << QString(c).toStdString();
    EXPECT_EQ(ToggleLength(c), c) << QString(c).toStdString();
  }
}

TEST(LengthMarks, DifferingLettersArePositionByPosition) {
  struct Case {
    const char* shown;
    const char* solution;
    QList<int> want;
  };
  // Only positions of the shown word are reported: "abc" against "ab" gives 2 for the extra
  // letter, while "" against "a" gives nothing.
  const Case cases[] = {
      {"mama", "mama", {}},
      {"mama", "máma", {1}},
      {"mámá", "mama", {1, 3}},
      {"kun", "kúň", {1, 2}},
      {"abc", "ab", {2}},
      {"", "a", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(DifferingLetters(U(c.shown), U(c.solution)), c.want) << c.shown;
}

TEST(LengthMarks, PatternTableOrderAndLookUp) {
  // One-syllable patterns come first, then the three two-syllable ones, then the five
  // three-syllable ones; a pattern's index is its place in this list.
  EXPECT_EQ(LengthPatterns(), (QStringList{".", "-", "..", "-.", ".-", ".-.", "-..", "..-", "...", "-.-"}));
  EXPECT_EQ(LengthPatternIndex(QStringLiteral("-.-")), 9);
  EXPECT_EQ(LengthPatternIndex(QStringLiteral(".")), 0);
  // Lookup is exact: a space, an unknown symbol, or a pattern that is absent from the table gives
  // -1.
  for (const char* bad : {"", "x", "--", "....", " .", "-.-."}) EXPECT_EQ(LengthPatternIndex(QLatin1String(bad)), -1) << bad;
}

// Many seeded draws: the right pattern exactly once, three different options,
// one-syllable words only among the three shortest patterns.
TEST(LengthMarks, PatternOptionsNeverOfferTheRightOneTwice) {
  // With a fixed seed, the 200 draws per pattern repeat the same way on every run.
  QRandomGenerator generator(1415);
  const RandomInt random = [&generator](int m) { return static_cast<int>(generator.bounded(m)); };
  for (const QString& right : LengthPatterns()) {
    QSet<QString> offered;
    for (int draw = 0; draw < 200; ++draw) {
      const QStringList options = DrawPatternOptions(right, random);
      ASSERT_EQ(options.size(), 3);
      EXPECT_EQ(options.count(right), 1) << right.toStdString();
      EXPECT_EQ(QSet<QString>(options.begin(), options.end()).size(), 3);
      for (const QString& o : options) offered.insert(o);
    }
    // A one-syllable answer is only offered with the three shortest patterns, while any longer
    // answer sees all ten over its draws.
    if (right.size() == 1) {
      EXPECT_EQ(offered, (QSet<QString>{".", "-", ".."})) << right.toStdString();
    } else {
      EXPECT_EQ(offered.size(), 10) << right.toStdString();
    }
  }
  // A pattern outside the table, or an empty one, gets no options at all.
  EXPECT_TRUE(DrawPatternOptions(QStringLiteral("--"), random).isEmpty());
  EXPECT_TRUE(DrawPatternOptions(QString(), random).isEmpty());
}

TEST(LengthMarks, ShuffleKeepsTheOptionsAndMovesThem) {
  QRandomGenerator generator(16);
  const RandomInt random = [&generator](int m) { return static_cast<int>(generator.bounded(m)); };
  QSet<QString> firsts;
  for (int i = 0; i < 60; ++i) {
    QStringList options{"a", "b", "c"};
    ShuffleOptions(&options, random);
    QStringList sorted = options;
    sorted.sort();
    EXPECT_EQ(sorted, (QStringList{"a", "b", "c"}));
    firsts.insert(options.first());
  }
  // Each of a, b and c must come first at least once in the sixty shuffles.
  EXPECT_EQ(firsts.size(), 3);
}

}  // namespace
}  // namespace mirvel
