#include "exercises/gapfinders.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QSet>

#include <deque>
#include <memory>

#include "support/testrandom.h"

namespace mirvel {
namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

RandomInt Seeded(quint32 seed) { return test::SeededRandom(seed); }
// A generator that always answers the same (out of range included): a draw
// must still end and stay in range.
RandomInt Stuck(int value) {
  return [value](int) { return value; };
}

TEST(GapFinders, SyllableGapOfAWord) {
  struct Case {
    const char* text;
    char16_t consonant;
    const char* pos;
    int expected;
  };
  const Case cases[] = {
      {"dym", u'd', "0", 1},
      {"divadlo", u'd', "0", 1},
      {"ostatný", u'n', "2", 6},
      {"dedina a dedinka", u'd', "1", 3},   // the first of two
      {"dedina a dedinka", u'd', "2", 12},  // the last of two
      {"di dý", u'd', "1", 4},              // a later vowel of the list overrides
      {"dieťa", u'd', "0", 0},              // di of a diphthong: no syllable at all
      {"dievča a divadlo", u'd', "0", 10},  // the start is no syllable: the first one there is
      {"tiež", u't', "1", 0},
      {"mama", u'n', "1", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindSyllableGap(U(c.text), QChar(c.consonant), QLatin1String(c.pos)), c.expected) << c.text << " " << c.pos;
  }
}

TEST(GapFinders, ListsOfCandidates) {
  using Finder = QList<int> (*)(const QString&);
  struct Case {
    const char* name;
    std::function<QList<int>(const QString&)> finder;
    const char* text;
    QList<int> expected;
  };
  const auto syllables = [](char16_t c) { return [c](const QString& t) { return ListSyllableGaps(t, QChar(c)); }; };
  const Case cases[] = {
      {"t syllables", syllables(u't'), "Tinka nosí tričko.", {1}},
      {"d syllables", syllables(u'd'), "Dievča sedí na divane.", {10, 16}},
      {"n syllables", syllables(u'n'), "Nikto nevie nič.", {1, 13}},
      {"vowels", static_cast<Finder>(ListVowelGaps), "hydina", {2, 4}},
      {"vowels", static_cast<Finder>(ListVowelGaps), "Viem, že dievča býva", {18}},
      {"vowels", static_cast<Finder>(ListVowelGaps), "Kniha Yveta", {3}},
      // After ch the vowel counts for ch and for h.
      {"after consonants", static_cast<Finder>(ListConsonantVowelGaps), "Chlapec chytil rybu.", {11, 11}},
      // After dž for ž and dž, a capital D included.
      {"after consonants", static_cast<Finder>(ListConsonantVowelGaps), "Džin a lyže", {3, 3, 9}},
      {"after consonants", static_cast<Finder>(ListConsonantVowelGaps), "Kiahne a mama.", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.finder(U(c.text)), c.expected) << c.name << ": " << c.text;
  }
}

TEST(GapFinders, SingleGapOfAWord) {
  struct Case {
    const char* text;
    char16_t consonant;  // 0: the finder of the consonants after which i/y is written
    int expected;
  };
  const Case cases[] = {
      {"chyba", 0, 3},    {"medzi", 0, 5},       {"cibuľa", 0, 2},    {"hýbať", 0, 2},
      {"Lyžica", 0, 4},   // ž comes before L in the table
      {"kiahne", 0, 0},   {"byť", u'b', 1},      {"obyvateľ", u'b', 2}, {"Bystrica", u'b', 1},
      {"medzi", u'z', 0},  // the z of dz is no consonant of its own
      {"jazyk", u'z', 3}, {"bielizeň", u'b', 0}, {"mydlo", u'm', 1},
  };
  for (const Case& c : cases) {
    const QString t = U(c.text);
    const int got = c.consonant ? FindSelectedGap(t, QChar(c.consonant)) : FindConsonantVowelGap(t);
    EXPECT_EQ(got, c.expected) << c.text;
  }
}

TEST(GapFinders, SameWordAndSearchText) {
  EXPECT_TRUE(SameWord(U("vybíjaná"), 2, 4));
  EXPECT_FALSE(SameWord(U("ryba a syr"), 2, 9));
  EXPECT_TRUE(SameWord(U("ryba a syr"), 9, 9));
  EXPECT_EQ(SearchText(U("kyslý (kyslá)")), U("kyslý "));
  EXPECT_EQ(SearchText(U("dym")), U("dym"));
}

TEST(GapFinders, DrawsAlwaysEndWithTwoDifferentIndices) {
  for (int value : {0, 1, 5, 1000, -3}) {
    for (int n : {2, 3, 7}) {
      const auto [a, b] = DrawTwoDifferent(n, Stuck(value));
      EXPECT_NE(a, b);
      EXPECT_TRUE(a >= 0 && a < n && b >= 0 && b < n) << a << " " << b;
    }
  }
  QSet<QPair<int, int>> seen;
  const RandomInt random = Seeded(7);
  for (int i = 0; i < 200; ++i) {
    const auto [a, b] = DrawTwoDifferent(3, random);
    seen.insert({a, b});
  }
  EXPECT_EQ(seen.size(), 6);  // every ordered pair can come
}

TEST(GapFinders, MirrorTaskPlacesGapsOnlyOnSmallBdp) {
  struct Case {
    const char* word;
    const char* pos;
    bool sentences;
    const char* presented;  // empty: the task cannot be shown
  };
  const Case cases[] = {
      {"dom", "1", false, "_om"},
      {"dub", "1/3", false, "_ub"},  // a word takes its first position
      {"Pod stolom je papuča.", "1/3/15", true, "Po_ stolom je _apuča."},  // no gap on the capital
      {"Pod stolom je papuča.", "3", true, "Po_ stolom je papuča."},
      {"Pod stolom je papuča.", "1/3/3", true, "Po_ stolom je papuča."},  // one usable position twice
      {"dom", "x", false, ""},
      {"dom", "40", false, ""},
      {"dom", "2", false, ""},     // an o
      {"medzi", "3", false, ""},   // the d of dz
      {"Bod", "1", false, ""},
      {"", "1", false, ""},
  };
  for (const Case& c : cases) {
    for (quint32 seed : {1u, 2u, 3u}) {
      const GapTask t = MirrorTask(U(c.word), QLatin1String(c.pos), c.sentences, Seeded(seed));
      EXPECT_EQ(t.solution, U(c.word));
      if (*c.presented) {
        EXPECT_TRUE(t.Showable()) << c.word << " " << c.pos;
        EXPECT_EQ(t.presented, U(c.presented)) << c.word << " " << c.pos;
      } else {
        EXPECT_FALSE(t.Showable()) << c.word << " " << c.pos;
        EXPECT_EQ(t.presented, t.solution);
      }
    }
  }
  // Three positions: two different ones, each pair in the long run.
  QSet<QString> shown;
  const RandomInt random = Seeded(11);
  for (int i = 0; i < 100; ++i) {
    const GapTask t = MirrorTask(U("dub a buk pod bukom"), QStringLiteral("1/7/11"), true, random);
    EXPECT_EQ(t.presented.count(u'_'), 2);
    shown.insert(t.presented);
  }
  EXPECT_EQ(shown.size(), 3);
}

TEST(GapFinders, GrammarTasks) {
  struct Case {
    int exam;
    const char* word;
    GrammarOptions options;
    const char* solution;
    const char* presented;  // empty: cannot be shown
    GrammarSource source = {};
  };
  GrammarOptions sentences;
  sentences.sentences = true;
  GrammarOptions only_t = sentences;
  only_t.consonants = QStringLiteral("t");
  GrammarOptions only_d = sentences;
  only_d.consonants = QStringLiteral("d");
  const Case cases[] = {
      {6, "Deti sedia v tichu.", only_t, "Deti sedia v tichu.", "De__ sedia v __chu."},
      {6, "Deti sedia v tichu.", only_d, "Deti sedia v tichu.", ""},  // di of dia is no gap
      {6, "Tinka", only_t, "Tinka", "__nka"},
      {7, "vybíjaná", {}, "vybíjaná", "v_b_janá"},
      {7, "ryba a syr", {}, "ryba a syr", ""},  // two words: one gap, see below
      {7, "kyslý (kyslá)", {}, "kyslý (kyslá)", "k_sl_ (kyslá)"},
      {7, "mama", {}, "mama", ""},
      {8, "Chlapec chytil rybu.", sentences, "Chlapec chytil rybu.", "Chlapec ch_til rybu."},
      {8, "chyba", {}, "chyba", "ch_ba"},
      {8, "mama", {}, "mama", ""},
      {9, "m.äso", {}, "mäso", "m_so"},
      {9, "d.ecko", {}, "decko", "d_cko"},
      {9, "mäso", {}, "mäso", ""},
      {9, "M.Eso", {}, "MEso", ""},
      {10, "b.ylinkový čaj", sentences, "bylinkový  čaj", "b_linkový  čaj"},
      {10, "m.ydlo a b.ylinky", sentences, "mydlo  a  bylinky", "m_dlo  a  b_linky"},
      {10, "mydlo a bylinky", sentences, "mydlo  a  bylinky", ""},
      {10, "p.ivo", sentences, "pivo", "p_vo"},
      {10, "b.ielizeň", sentences, "bielizeň", ""},  // ie: no i/y to choose
  };
  for (const Case& c : cases) {
    GrammarSource source{U(c.word), QString(), QString(), 0};
    const GapTask t = GrammarTask(c.exam, source, c.options, Seeded(5));
    EXPECT_EQ(t.solution, U(c.solution)) << c.exam << " " << c.word;
    if (*c.presented) {
      EXPECT_TRUE(t.Showable()) << c.exam << " " << c.word;
      EXPECT_EQ(t.presented, U(c.presented)) << c.exam << " " << c.word;
    } else if (QLatin1String(c.word) != QLatin1String("ryba a syr")) {
      EXPECT_FALSE(t.Showable()) << c.exam << " " << c.word;
    }
  }
  // Exercise 7 with candidates in different words only: one gap.
  const GapTask one = GrammarTask(7, {U("ryba a syr"), {}, {}, 0}, {}, Seeded(1));
  EXPECT_TRUE(one.Showable());
  EXPECT_EQ(one.presented.count(u'_'), 1);
  // Words of exercises 6 and 10: the syllable of the task's letter or category.
  EXPECT_EQ(GrammarTask(6, {U("tatiny"), QStringLiteral("1"), QStringLiteral("1")}, {}, Seeded(1)).presented,
            U("ta__ny"));
  EXPECT_EQ(GrammarTask(6, {U("dieťa"), QStringLiteral("0"), QStringLiteral("0")}, {}, Seeded(1)).Showable(), false);
  EXPECT_EQ(GrammarTask(10, {U("obyvateľ"), {}, {}, 0}, {}, Seeded(1)).presented, U("o__vateľ"));
  EXPECT_EQ(GrammarTask(10, {U("jazyk"), {}, {}, 5}, {}, Seeded(1)).presented, U("ja__k"));
  EXPECT_EQ(GrammarTask(10, {U("jazyk"), {}, {}, 9}, {}, Seeded(1)).Showable(), false);
}

TEST(GapFinders, CaptionsFollowTheFirstGap) {
  struct Case {
    int exam;
    bool four;
    const char* solution;
    const char* text;
    int gap;
    QStringList expected;
  };
  const Case cases[] = {
      {6, false, "Deti", "De__", 2, {U("ti"), U("ty")}},
      {6, false, "Tinka", "__nka", 2, {U("Ti"), U("Ty")}},
      {6, true, "dým", "__m", 2, {U("dí"), U("dý")}},  // exercise 6 always has two buttons
      {7, false, "býk", "b_k", 1, {U("í"), U("ý")}},
      {7, false, "vybíjaná", "vyb_janá", 1, {U("í"), U("ý")}},
      {7, true, "býk", "b_k", 1, {U("i"), U("í"), U("y"), U("ý")}},
      {10, true, "byť", "__ť", 2, {U("bi"), U("bí"), U("by"), U("bý")}},
      {10, false, "pivo", "p_vo", 1, {U("i"), U("y")}},
      {9, false, "mäso", "m_so", 1, {U("ä"), U("e")}},
      {7, false, "býk", "býk", 1, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnswerCaptions(c.exam, c.four, U(c.solution), U(c.text), c.gap), c.expected) << c.text;
  }
}

TEST(GapFinders, EraseReopensTheAnswerGivenLast) {
  struct Case {
    const char* presented;
    const char* text;
    int gap;
    const char* expected;
  };
  const Case cases[] = {
      {"v_b_janá", "vybíjaná", 1, "vyb_janá"},  // both filled: the second
      {"v_b_janá", "vyb_janá", 1, "v_b_janá"},  // one filled: the first
      {"v_b_janá", "v_b_janá", 1, "v_b_janá"},
      {"De__ sedia v __chu.", "Deti sedia v tichu.", 2, "Deti sedia v __chu."},
      {"De__ sedia v __chu.", "Deti sedia v __chu.", 2, "De__ sedia v __chu."},
      {"_om", "dom", 1, "_om"},
  };
  for (const Case& c : cases) EXPECT_EQ(EraseLastAnswer(U(c.text), U(c.presented), c.gap), U(c.expected)) << c.text;
}

TEST(GapFinders, AnswerColours) {
  struct Case {
    const char* answer;
    int colour;
  };
  const Case cases[] = {{"i", 3},  {"í", 3},  {"y", 2},  {"ý", 2},  {"ä", 3}, {"e", 2},
                        {"ov", 3}, {"ou", 2}, {"di", 3}, {"Ty", 2}, {"b", -1}};
  for (const Case& c : cases) EXPECT_EQ(AnswerColourIndex(U(c.answer)), c.colour) << c.answer;
}

TEST(GapFinders, WordListHoldsTheTaskWordOnceAmongOthersOfItsCategory) {
  QStringList category;
  for (int i = 0; i < 15; ++i) category << QStringLiteral("slovo%1").arg(i);
  category << QStringLiteral("byť") << QStringLiteral("slovo3");
  for (const RandomInt& random : {Seeded(3), Stuck(0), Stuck(99)}) {
    const QStringList list = DrawWordList(category, QStringLiteral("slovo3"), random);
    EXPECT_EQ(list.size(), 10);
    EXPECT_EQ(list.count(QStringLiteral("slovo3")), 1);
    EXPECT_EQ(QSet<QString>(list.begin(), list.end()).size(), 10);
  }
  // Too few words in the category: as many as there are, never an endless draw.
  const QStringList few = DrawWordList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                                       QStringLiteral("b"), Stuck(7));
  EXPECT_EQ(few.size(), 3);
  EXPECT_EQ(few.count(QStringLiteral("b")), 1);
  EXPECT_EQ(DrawWordList({}, QStringLiteral("b"), Seeded(1)), QStringList{QStringLiteral("b")});
}

}  // namespace
}  // namespace mirvel
