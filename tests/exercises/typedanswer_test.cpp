/*
 * Checks how typed keys turn into presses of letter buttons whose captions may be one or two
 * letters. MatchTypedAnswer takes the prefix still pending from earlier keys, the new text and the
 * captions. It returns the button indices to press, the new pending prefix, and a fallback index.
 * The fallback is 0 when the pending letter is itself the caption of button 0, and -1 where no
 * button has that caption. A unit typed over two keys is tested as two cases, with the pending
 * text passed in by hand.
 */
#include "exercises/typedanswer.h"

#include <gtest/gtest.h>

namespace mirvel {
namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

struct Case {
  const char* name;
  const char* captions;  // separated by spaces; "-" is an empty caption
  const char* pending;
  const char* typed;
  QList<int> presses;
  const char* new_pending;
  int fallback;
};

// Empty parts are dropped, so "-" is the only way to write an empty caption: "- k o" gives three
// captions, the first one empty.
QStringList Captions(const char* text) {
  QStringList list = U(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (QString& c : list)
    if (c == QLatin1String("-")) c.clear();
  return list;
}

TEST(TypedAnswerTest, KeysPressTheButtonTheySpell) {
  const Case cases[] = {
      {"single letter", "a b c", "", "b", {1}, "", -1},
      {"upper case types the same letter", "a b c", "", "B", {1}, "", -1},
      {"accented letter of the Slovak layout", "a á ä", "", "ä", {2}, "", -1},
      {"letter on no button does nothing", "a b c", "", "x", {}, "", -1},
      {"first of two equal captions", "o k o", "", "o", {0}, "", -1},
      {"empty caption never matches", "- k o", "", "o", {2}, "", -1},
      {"prefix of a two-letter unit waits", "ch a d", "", "c", {}, "c", -1},
      {"second letter completes the unit", "ch a d", "c", "h", {0}, "", -1},
      {"letter that is also a prefix waits with a fallback", "d dz dž a", "", "d", {}, "d", 0},
      {"d then z is dz", "d dz dž a", "d", "z", {1}, "", -1},
      {"d then ž is dž", "d dz dž a", "d", "ž", {2}, "", -1},
      {"d then a presses d, then a", "d dz dž a", "d", "a", {0, 3}, "", -1},
      {"broken prefix without a button of its own", "ch a", "c", "a", {1}, "", -1},
      {"broken prefix, next key begins a unit again", "d dz ch", "d", "c", {0}, "c", -1},
      {"i of ia waits", "i ia y", "", "i", {}, "i", 0},
      {"control characters are ignored", "a b", "", "\t", {}, "", -1},
  };
  // Each case starts from its own pending text, so no result carries over to the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TypedAnswer a = MatchTypedAnswer(U(c.pending), U(c.typed), Captions(c.captions));
    EXPECT_EQ(a.presses, c.presses);
    EXPECT_EQ(a.pending, U(c.new_pending));
    EXPECT_EQ(a.fallback, c.fallback);
  }
}

}  // namespace
}  // namespace mirvel
