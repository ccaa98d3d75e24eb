#include "exercises/composedword.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QSet>

namespace mirvel {
namespace {

QString U(const char* text) { return QString::fromUtf8(text); }
QStringList L(const char* text) { return U(text).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

TEST(ComposedWordTest, SyllablesOfAWordFitTheEightButtons) {
  struct Case {
    const char* presented;
    const char* syllables;
  };
  const Case cases[] = {
      {"ma-ma", "ma ma"},
      {"ko-za", "ko za"},
      {"a-b-c-d-e-f-g-h", "a b c d e f g h"},
      {"a-b-c-d-e-f-g-h-i-j", "a b c d e f g h-i-j"},  // the rest shares the last button
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(WordSyllables(U(c.presented)), L(c.syllables)) << c.presented;
}

TEST(ComposedWordTest, SlotsHoldTheSyllablesThenTheExtrasShuffled) {
  struct Case {
    const char* correct;
    const char* added;
    const char* expected;  // sorted slot texts; "_" an empty slot
  };
  const Case cases[] = {
      {"ma-ma", "le/ze/pa/do/sa/te", "do le ma ma pa sa te ze"},  // both "ma" offered
      {"a-b-c-d-e-f-g-h", "x/y", "a b c d e f g h"},              // eight syllables: nothing from added
      {"ko-za", "pa/do", "_ _ _ _ do ko pa za"},                  // too few extras: empty buttons
  };
  QRandomGenerator generator(12);
  const RandomInt random = [&](int m) { return m > 0 ? static_cast<int>(generator.bounded(m)) : 0; };
  for (const Case& c : cases) {
    QStringList slots = OfferSyllableSlots(WordSyllables(U(c.correct)), U(c.added), random);
    ASSERT_EQ(slots.size(), kSyllableSlots);
    for (QString& s : slots) {
      if (s.isEmpty()) s = QStringLiteral("_");
    }
    slots.sort();
    EXPECT_EQ(slots, L(c.expected)) << c.correct;
  }
  // The order changes from task to task.
  QSet<QString> orders;
  for (int i = 0; i < 20; ++i) orders.insert(OfferSyllableSlots(L("ko za"), U("a/b/c/d/e/f"), random).join(' '));
  EXPECT_GT(orders.size(), 10);
}

TEST(ComposedWordTest, ComposingErasingAndTheNextSyllable) {
  ComposedWord w(L("ko za"));
  EXPECT_EQ(w.Expected(), U("ko"));
  w.Place(3, U("ko"));
  w.Place(5, U("za"));
  EXPECT_EQ(w.Text(), U("ko-za"));
  EXPECT_TRUE(w.Complete());
  EXPECT_EQ(w.Expected(), QString());
  // The button of the erased syllable is the one to use again, not every
  // button with the same caption.
  EXPECT_EQ(w.EraseLast(), 5);
  EXPECT_EQ(w.Text(), U("ko"));
  EXPECT_EQ(w.Expected(), U("za"));
  EXPECT_EQ(w.EraseLast(), 3);
  EXPECT_EQ(w.Text(), QString());
  EXPECT_EQ(w.EraseLast(), -1);

  ComposedWord mama(L("ma ma"));
  mama.Place(0, U("ma"));
  mama.Place(6, U("ma"));
  EXPECT_EQ(mama.Text(), U("ma-ma"));
  EXPECT_EQ(mama.EraseLast(), 6);
  mama.EraseAll();
  EXPECT_EQ(mama.Placed(), 0);
  EXPECT_EQ(mama.Expected(), U("ma"));
}

}  // namespace
}  // namespace mirvel
