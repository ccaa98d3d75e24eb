/*
 * Checks the grammar-exercise helpers against tables of cases: the exercise 11 ending gap and
 * gender aid, the draw of a phrase form from checked items, the gaps of case phrases and adjective
 * sentences, the case question and answer buttons, the question words of exercise 13 and the
 * judging of a part-of-speech press. Most tests build a GapTask and compare its solution, its
 * presented text and whether it is showable. Randomness comes in as RandomInt callables: Seeded
 * gives spread over many draws, while Sequence scripts exact draws, out-of-range values included.
 */
#include "exercises/grammaraids.h"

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
// Answers these values in turn, then the last one for ever.
RandomInt Sequence(std::deque<int> values) {
  // The queue sits behind a shared_ptr so that every copy of the returned callable consumes the
  // same values; with the deque captured by value, each copy would start again from the first
  // value.
  auto queue = std::make_shared<std::deque<int>>(std::move(values));
  // The bound passed in is ignored, so a scripted value may lie outside the range the caller asked
  // for, which is what the range tests need.
  return [queue](int) {
    const int v = queue->front();
    // The last value is never popped, so the generator never runs dry: Sequence({0, 9}) answers 0,
    // then 9 for every later draw.
    if (queue->size() > 1) queue->pop_front();
    return v;
  };
}

TEST(GrammarAids, EndingOfExercise11IsTheLastOne) {
  struct Case {
    const char* word2;
    int category;
    const char* presented;  // empty: unshowable
  };
  // Category 0 hides the last "ov" and any other category the last "ou"; a word whose ending does
  // not fit its category, or an empty word, gives an unshowable task. "krov domov" shows that only
  // the final occurrence becomes the gap.
  const Case cases[] = {
      {"bez stromov", 0, "bez strom__"},
      {"s babkou", 1, "s babk__"},
      {"z ovocných stromov", 0, "z ovocných strom__"},  // the last of two "ov"
      {"pod loukou", 1, "pod louk__"},                  // the last of two "ou"
      {"krov domov", 0, "krov dom__"},
      {"s tetou", 2, "s tet__"},  // any category but 0 hides "ou"
      {"bez stromov", 1, ""},
      {"s babkou", 0, ""},
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    const GapTask t = EndingTask(U(c.word2), c.category);
    EXPECT_EQ(t.solution, U(c.word2)) << c.word2;
    if (*c.presented) {
      EXPECT_TRUE(t.Showable()) << c.word2;
      EXPECT_EQ(t.presented, U(c.presented));
      EXPECT_EQ(t.gap_length, 2);
    } else {
      EXPECT_FALSE(t.Showable()) << c.word2 << " " << c.category;
    }
  }
}

TEST(GrammarAids, GenderAidOfExercise11) {
  struct Case {
    bool teaching, aid_off;
    bool used;
  };
  // Of the four combinations, only teaching with the aid switched on uses the gender aid.
  for (const Case c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false},
                       Case{false, true, false}})
    EXPECT_EQ(UsesGenderAid(c.teaching, c.aid_off), c.used) << c.teaching << c.aid_off;
  // In these cases the aid answer is right exactly when both arguments are equal.
  EXPECT_TRUE(GenderAidRight(0, 0));
  EXPECT_FALSE(GenderAidRight(1, 0));
  EXPECT_TRUE(GenderAidRight(1, 1));
  EXPECT_FALSE(GenderAidRight(0, 1));
  EXPECT_EQ(EndingOf(0), QStringLiteral("ov"));
  EXPECT_EQ(EndingOf(1), QStringLiteral("ou"));
  // Passing true reverses the order of the two ending captions.
  EXPECT_EQ(EndingCaptions(false), (QStringList{QStringLiteral("ov"), QStringLiteral("ou")}));
  EXPECT_EQ(EndingCaptions(true), (QStringList{QStringLiteral("ou"), QStringLiteral("ov")}));
}

// Each '1' becomes true and any other character false, so "001000" checks only the third of six
// items; an empty string gives an empty list.
QList<bool> Items(const char* flags) {
  QList<bool> out;
  for (const char* f = flags; *f; ++f) out << (*f == '1');
  return out;
}

// Which forms the draw can give, over many draws.
QSet<int> Forms(bool teaching, int category, const char* items) {
  QSet<int> out;
  RandomInt random = Seeded(7);
  // One generator serves all 400 draws, so the set gathers every form the draw can reach with
  // these settings.
  for (int k = 0; k < 400; ++k) out.insert(DrawPhraseForm(teaching, category, Items(items), random));
  return out;
}

TEST(GrammarAids, PhraseFormsFollowTheCheckedItems) {
  struct Case {
    const char* name;
    bool teaching;
    int category;
    const char* items;
    QSet<int> forms;
  };
  // Form 0 means the draw ended without a form. Teaching with only the third item checked always
  // asks form 4, while a generic task (category 2) in testing gives form 1 only when the sixth
  // item is checked.
  const Case cases[] = {
      {"teaching, only 3. pád asks form 4", true, 0, "001000", {4}},
      {"teaching, 1. pád+jed.č. asks form 1 or 2", true, 0, "100000", {1, 2}},
      {"teaching, every case", true, 0, "111111", {1, 2, 3, 4, 5, 6}},
      {"teaching, 5. and 6. pád", true, 0, "000110", {5, 6}},
      {"teaching never asks druhové", true, 0, "000001", {0}},
      {"teaching, a generic task fits nothing", true, 2, "111111", {0}},
      {"testing, 2. a 4. pád asks form 3", false, 0, "010000", {3}},
      {"testing, 6. pád asks form 6", false, 0, "000010", {6}},
      {"testing, 1. pád+jed.č.", false, 0, "100000", {1, 2}},
      {"testing, generic task with druhové", false, 2, "000001", {1}},
      {"testing, generic task with every item", false, 2, "111111", {1}},
      {"testing, generic task without druhové ends", false, 2, "111110", {0}},
      {"testing, noun task with only druhové ends", false, 0, "000001", {0}},
      {"no item checked ends", false, 0, "000000", {0}},
      {"a short item list ends", true, 0, "", {0}},
  };
  for (const Case& c : cases) EXPECT_EQ(Forms(c.teaching, c.category, c.items), c.forms) << c.name;
}

// A draw that waited for a checked item with none there would spin for
// ever; with a fitting item checked a real generator always
// reaches it, and a stuck one that answers out of range stays in range.
TEST(GrammarAids, PhraseFormDrawStaysInRange) {
  // Scripted draws, including -5 and 9, still return the expected form, so the draw ends and stays
  // in range even when the generator answers badly.
  EXPECT_EQ(DrawPhraseForm(true, 0, Items("001000"), Sequence({0, 1, 2})), 4);
  EXPECT_EQ(DrawPhraseForm(false, 0, Items("000010"), Sequence({0, 9})), 6);
  EXPECT_EQ(DrawPhraseForm(true, 0, Items("100000"), Sequence({-5})), 1);
}

TEST(GrammarAids, CasePhrases) {
  struct Case {
    const char* phrase;
    const char* solution;
    const char* presented;  // empty: unshowable
  };
  // A dot marks the letter after it as the gap. Only the first marker becomes a gap; a second one
  // is dropped from the solution but its letter stays visible. With no marker, or no i/y after it,
  // the task cannot be shown.
  const Case cases[] = {
      {"mal.ý chlapec", "malý chlapec", "mal_ chlapec"},
      {"s mal.ými chlapcami", "s malými chlapcami", "s mal_mi chlapcami"},
      {"vtáč.í spev", "vtáčí spev", "vtáč_ spev"},
      {"mal.ý a star.ý", "malý a starý", "mal_ a starý"},  // a second marker only goes
      {"malý chlapec", "malý chlapec", ""},                // the marker is missing
      {"mal.a chlapec", "mala chlapec", ""},               // no i/y after it
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const GapTask t = CasePhraseTask(U(c.phrase));
    EXPECT_EQ(t.solution, U(c.solution)) << c.phrase;
    EXPECT_EQ(t.Showable(), *c.presented != 0) << c.phrase;
    if (*c.presented) {
      EXPECT_EQ(t.presented, U(c.presented)) << c.phrase;
    }
  }
  // In these cases LastWord gives the text after the last space, or the whole string when there is
  // no space.
  EXPECT_EQ(LastWord(U("s mal_mi chlapcami")), U("chlapcami"));
  EXPECT_EQ(LastWord(U("chlapec")), U("chlapec"));
}

TEST(GrammarAids, SentenceFullStopIsNeverAGap) {
  struct Case {
    const char* sentence;
    std::deque<int> draws;
    const char* solution;
    const char* presented;
  };
  // The solution joins words with two spaces and always ends in one full stop. The scripted draws
  // pick which marked gaps open: {1, 0} on a sentence with two markers hides both adjectives. Each
  // gap replaces one letter, so both texts keep the same length.
  const Case cases[] = {
      {"Nov.ý zošit je čist.ý.", {0, 0}, "Nový  zošit  je  čistý.", "Nov_  zošit  je  čist_."},
      {"Vesel.í žiaci spievajú.", {0}, "Veselí  žiaci  spievajú.", "Vesel_  žiaci  spievajú."},
      {"Veľk.ý pes šteká na mal.ých chlapcov.", {1, 0}, "Veľký  pes  šteká  na  malých  chlapcov.",
       "Veľk_  pes  šteká  na  mal_ch  chlapcov."},
      {"Mal.ý chlapec", {0}, "Malý  chlapec.", "Mal_  chlapec."},  // no full stop of its own: one is put
  };
  for (const Case& c : cases) {
    const GapTask t = AdjectiveSentenceTask(U(c.sentence), Sequence(c.draws));
    EXPECT_TRUE(t.Showable()) << c.sentence;
    EXPECT_EQ(t.solution, U(c.solution));
    EXPECT_EQ(t.presented, U(c.presented));
    EXPECT_TRUE(t.solution.endsWith(U("."))) << c.sentence;
    EXPECT_FALSE(t.solution.endsWith(U(".."))) << c.sentence;
    EXPECT_EQ(t.presented.size(), t.solution.size());
  }
  // Over many draws: always two different gaps, never the final full stop.
  RandomInt random = Seeded(3);
  for (int k = 0; k < 200; ++k) {
    const GapTask t = AdjectiveSentenceTask(U("Nov.ý zošit je čist.ý."), random);
    EXPECT_EQ(t.presented.count(u'_'), 2);
    EXPECT_TRUE(t.presented.endsWith(U("_.")));
  }
  // A sentence without markers gives no task.
  EXPECT_FALSE(AdjectiveSentenceTask(U("Pes šteká."), random).Showable());
}

TEST(GrammarAids, CaseQuestionButtons) {
  struct Case {
    int form;
    int buttons;
    int right;
    const char* first_line_of_right;
    int colour_of_right;
  };
  // Forms 1 and 2 offer two buttons with three caption lines each; forms 3 to 6 offer four buttons
  // with two lines each. Each form has its own right button index and colour.
  const Case cases[] = {
      {1, 2, 0, "ten - jeden", 2}, {2, 2, 1, "tí - viacerí", 3}, {3, 4, 0, "tých", 2},
      {4, 4, 1, "tým", 2},         {5, 4, 2, "o tých", 2},        {6, 4, 3, "s tými", 2},
  };
  for (const Case& c : cases) {
    const CaseQuestion q = CaseButtons(c.form);
    EXPECT_EQ(q.buttons, c.buttons) << c.form;
    EXPECT_EQ(q.captions.size(), c.buttons);
    EXPECT_EQ(q.colours.size(), c.buttons);
    EXPECT_EQ(q.right, c.right);
    EXPECT_EQ(RightCaseButton(c.form), c.right);
    EXPECT_EQ(q.captions.at(q.right).first(), U(c.first_line_of_right));
    EXPECT_EQ(q.colours.at(q.right), c.colour_of_right);
    for (const QStringList& lines : q.captions) EXPECT_EQ(lines.size(), c.buttons == 2 ? 3 : 2);
  }
  // Forms outside 1 to 6 have no right button.
  EXPECT_EQ(RightCaseButton(0), -1);
  EXPECT_EQ(RightCaseButton(7), -1);
  EXPECT_EQ(SpokenCaption(CaseButtons(1).captions.at(0)), U("ten - jeden, 1. pád jednotné číslo"));
  EXPECT_EQ(SpokenCaption(CaseButtons(4).captions.at(1)), U("tým, 3. pád"));
}

TEST(GrammarAids, AdjectiveCaptionsFollowTheGap) {
  struct Case {
    const char* name;
    bool four, swapped;
    const char* solution;
    const char* text;
    const char* presented;
    QStringList captions;
  };
  // A long vowel at the gap gives í/ý captions and a short one i/y; swapped reverses the pair and
  // four gives all four. When the text shows no gap, the captions follow the presented text, as
  // when the case question hides the gap.
  const Case cases[] = {
      {"long", false, false, "malý chlapec", "mal_ chlapec", "", {U("í"), U("ý")}},
      {"swapped", false, true, "malý chlapec", "mal_ chlapec", "", {U("ý"), U("í")}},
      {"short", false, false, "biely sneh", "biel_ sneh", "", {U("i"), U("y")}},
      {"short, swapped", false, true, "biely sneh", "biel_ sneh", "", {U("y"), U("i")}},
      {"four buttons", true, true, "malými", "mal_mi", "", {U("i"), U("í"), U("y"), U("ý")}},
      {"the case question hides the gap", false, false, "biely sneh", "sneh", "biel_ sneh", {U("i"), U("y")}},
      {"the second gap", false, false, "Biely  a  malí.", "Biely  a  mal_.", "Biel_  a  mal_.", {U("í"), U("ý")}},
      {"no gap anywhere", false, false, "malý", "malý", "malý", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AdjectiveCaptions(c.four, c.swapped, U(c.solution), U(c.text), U(c.presented)), c.captions) << c.name;
}

TEST(GrammarAids, QuestionWordsOfExercise13) {
  struct Case {
    const char* question;
    int part;
  };
  // Nouns match only as written ("Kto?" is not one), yet capitalised adjective and verb questions
  // such as "Čia?" and "Čo robil?" are recognised.
  const Case cases[] = {
      {"kto?", kNoun},          {"čo?", kNoun},          {"Kto?", -1},  // nouns as written only
      {"aký?", kAdjective},     {"Čia?", kAdjective},    {"čie?", kAdjective},
      {"čo robí?", kVerb},      {"Čo robil?", kVerb},    {"čo bude robiť?", kVerb},
      {"kde?", -1},             {"", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(QuestionPart(U(c.question)), c.part) << c.question;
}

// The right question word is always among the four, exactly where
// RightQuestionButton says; the other slots come from their tables.
TEST(GrammarAids, QuestionSlotsHoldTheRightWord) {
  RandomInt random = Seeded(11);
  QStringList all = NounQuestions() + AdjectiveQuestions() + VerbQuestions();
  QSet<QString> seen_adjectives;
  QSet<int> right_places;
  // Forty rounds over every question word check that each slot set holds "kto?" and "čo?" once,
  // plus exactly one adjective and one verb question. Across all rounds all six adjective
  // questions appear, and the right word lands in each of the four places.
  for (int round = 0; round < 40; ++round) {
    for (const QString& q : all) {
      const QStringList slots = QuestionSlots(q, random);
      ASSERT_EQ(slots.size(), 4);
      const int right = RightQuestionButton(slots, q);
      ASSERT_GE(right, 0) << q.toStdString();
      EXPECT_EQ(slots.at(right), q);
      right_places.insert(right);
      EXPECT_EQ(slots.count(U("kto?")), 1);
      EXPECT_EQ(slots.count(U("čo?")), 1);
      int adjectives = 0, verbs = 0;
      for (const QString& s : slots) {
        adjectives += QuestionPart(s) == kAdjective ? 1 : 0;
        verbs += QuestionPart(s) == kVerb ? 1 : 0;
        if (QuestionPart(s) == kAdjective) seen_adjectives.insert(s);
      }
      EXPECT_EQ(adjectives, 1);
      EXPECT_EQ(verbs, 1);
    }
  }
  EXPECT_EQ(seen_adjectives.size(), 6);
  EXPECT_EQ(right_places, (QSet<int>{0, 1, 2, 3}));
  // Matched ignoring case into the slot, found as written only.
  const QStringList slots = QuestionSlots(U("Aký?"), random);
  // The word is placed as written, but the lookup compares exactly, so asking for "aký?" finds no
  // button.
  EXPECT_TRUE(slots.contains(U("Aký?")));
  EXPECT_EQ(RightQuestionButton(slots, U("aký?")), -1);
  EXPECT_EQ(RightQuestionButton(QuestionSlots(U("kde?"), random), U("kde?")), -1);
}

TEST(GrammarAids, PartOfSpeechIsJudgedAtTheFirstPress) {
  struct Case {
    int state, tag;
    bool teaching;
    int expected;
  };
  // A state that is still a part of speech awaits its first press. In testing a wrong press gives
  // kPartWrong, in teaching it leaves the state for another try. An already judged state stays as
  // it is, and any state that is no part (5, -1) is judged wrong.
  const Case cases[] = {
      {kNoun, kNoun, false, kPartRight},       {kNoun, kVerb, false, kPartWrong},
      {kVerb, kVerb, true, kPartRight},        {kAdjective, kNoun, true, kAdjective},  // try again
      {kPartRight, kNoun, false, kPartRight},  {kPartWrong, kNoun, false, kPartWrong},  // judged once
      {5, kNoun, true, kPartWrong},            {-1, kVerb, false, kPartWrong},  // no part is right
  };
  for (const Case& c : cases)
    EXPECT_EQ(PressPartOfSpeech(c.state, c.tag, c.teaching), c.expected) << c.state << " " << c.tag;
  // Only these four values are checked: 0 and 2 are known parts, 3 and -1 are not.
  EXPECT_TRUE(KnownPartOfSpeech(0));
  EXPECT_TRUE(KnownPartOfSpeech(2));
  EXPECT_FALSE(KnownPartOfSpeech(3));
  EXPECT_FALSE(KnownPartOfSpeech(-1));
}

}  // namespace
}  // namespace mirvel
