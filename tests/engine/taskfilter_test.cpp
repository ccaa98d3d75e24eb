/*
 * Tests the task filter's pure functions: the SQL WHERE clause built for each exercise, the
 * refusal of one narrow exercise 6 choice, the recognition of no-row clauses, the unit size of a
 * screen or line, the task limits, run progress, keeping one list item checked, and drawing task
 * ids. FilterCases is shared by two tests. One compares each clause as text. The other runs each
 * clause on a temporary content database with one inserted row per table, so a clause must spell
 * the expected text and also be valid SQL there. Controls are set through the controlstate helpers
 * by name and item caption.
 */
#include "engine/taskfilter.h"

#include <gtest/gtest.h>

#include <QSet>

#include <functional>

#include "store/store.h"
#include "support/controlstate.h"
#include "support/testdata.h"

namespace mirvel {
namespace {

using test::Combo;
using test::Items;
using test::List;
using test::U;
using test::kException;
using test::kSpeech;
using test::kSyllables;
using test::kWordsSentences;

// Exercise 2 uses the captions themselves as category values, so checking "x-x" and "xxx" yields
// category='x-x' OR category='xxx'.
const QStringList kWordTypes2 = Items({"x-x", "xx-", "xxx", "x-xx", "xx-x", "xxx-", "xxxx", "xx-xx", "xxx-x", "xxxx-", "x-xxx-", "iné"});
// The letter case choice of exercise 3; it only matters when SEMaxLength2 is 1.
const QStringList kLetters2 = Items({"len malé písmená", "len veľké písmená", "malé aj veľké písmená"});
// Groups are numbered from 1 in the clause, so "skupina 2" and "skupina 4" become category='2' OR
// category='4'.
const QStringList kGroups4 = Items({"skupina 1", "skupina 2", "skupina 3", "skupina 4"});
const QStringList kType5 = Items({"typ skúšania:", "slová", "vety"});
// For words, the 0-based index of a checked item is compared with letter, so di/dy and ni/ny give
// letter='0' OR letter='2'. For sentences, each item tests its own character of letter with
// SUBSTRING, which counts from 1, so ti/ty reads character 2 and ni/ny reads character 3.
const QStringList kDtn = Items({"di/dy", "ti/ty", "ni/ny"});
// For words, a position is compared by its 0-based index, so "na konci" gives pos='2'.
const QStringList kPos = Items({"na začiatku", "v strede", "na konci"});
const QStringList kType10 = Items({"slová", "slovné spojenia"});
// For words, a consonant stands for its 0-based index, so checking p and s yields category='1' OR
// category='6'.
const QStringList kBpm10 = Items({"b", "p", "m", "v", "r", "z", "s", "l"});
const QStringList kType12 = Items({"slovné spojenia", "vety"});
// For exercise 12, every case item maps to category '0'; "druhové" adds category '2', but only in
// the testing mode.
const QStringList kCases12 = Items({"1. pád+jed.č.", "2. a 4. pád", "3. pád", "5. pád", "6. pád", "druhové"});
// The mode combo of exercise 12; it decides whether "druhové" selects anything.
const QStringList kEdu = Items({"skúšajúci režim", "vyučujúci režim"});
const QStringList kKinds13 = Items({"podstatné mená", "prídavné mená", "slovesá"});
const QStringList kVocabulary16 = Items({"základná slovná zásoba", "pokročilá slovná zásoba", "príslovia a porekadlá"});
// Exercise 17's difficulties; in the cases, hard gives category '2' and medium with CHBDual17
// checked gives '3'.
const QStringList kType17 = Items({"ľahká obtiažnosť", "stredne ťažká obtiažnosť", "ťažká obtiažnosť"});

// The expected clause is compared character for character, including the double spaces and the
// trailing space that some clauses carry.
struct FilterCase {
  const char* what;
  int exam;
  std::function<void(ControlValues&)> set;
  const char* expected;
};

// The filter cases, each with the control state that leads to it.
std::vector<FilterCase> FilterCases() {
  // A no-row clause is either category='NOTHING' or CAST(category AS VARCHAR(20))='NOTHING'. The
  // CAST form appears for exercises 10, 12 and 13, whose test rows insert category as an unquoted
  // number.
  return {
      {"exercise 1 takes every task", 1, [](ControlValues&) {}, ""},
      {"exercise 2 compares captions", 2, [](ControlValues& c) { List(c, "CHLB2", kWordTypes2, {"x-x", "xxx"}); },
       "WHERE category='x-x' OR category='xxx'"},
      {"exercise 2 with nothing checked", 2, [](ControlValues& c) { List(c, "CHLB2", kWordTypes2, {}); },
       "WHERE category='NOTHING'"},
      {"exercise 3 one-letter capitals", 3,
       [](ControlValues& c) {
         // The length spin picks the category directly (1 here). Only at length 1 does the letter
         // case choice add word=UPPER(word) or word=LOWER(word).
         c.SetSpin(U("SEMaxLength2"), 1);
         Combo(c, "CBLetters2", kLetters2, "len veľké písmená");
       },
       "WHERE category=1 AND word=UPPER(word)"},
      {"exercise 3 one-letter small", 3,
       [](ControlValues& c) {
         c.SetSpin(U("SEMaxLength2"), 1);
         Combo(c, "CBLetters2", kLetters2, "len malé písmená");
       },
       "WHERE category=1 AND word=LOWER(word)"},
      {"exercise 3 one letter of both cases", 3,
       [](ControlValues& c) {
         c.SetSpin(U("SEMaxLength2"), 1);
         Combo(c, "CBLetters2", kLetters2, "malé aj veľké písmená");
       },
       "WHERE category=1"},
      {"exercise 3 longer words ignore the letter case choice", 3,
       [](ControlValues& c) {
         c.SetSpin(U("SEMaxLength2"), 3);
         Combo(c, "CBLetters2", kLetters2, "len veľké písmená");
       },
       "WHERE category=3"},
      {"exercise 4 numbers groups from 1", 4, [](ControlValues& c) { List(c, "CHLB4", kGroups4, {"skupina 2", "skupina 4"}); },
       "WHERE category='2' OR category='4'"},
      {"exercise 5 sentences without speech", 5,
       [](ControlValues& c) {
         // Sentences without speech add dual='0' to category '2'. Words with speech, in the next
         // case, select only category '1'.
         Combo(c, "CBType5", kType5, "vety");
         Combo(c, "CBSpeech5", kSpeech, "bez hlasového doprovodu");
       },
       "WHERE category='2' AND dual='0'"},
      {"exercise 5 words with speech", 5,
       [](ControlValues& c) {
         Combo(c, "CBType5", kType5, "slová");
         Combo(c, "CBSpeech5", kSpeech, "s hlasovým doprovodom");
       },
       "WHERE category='1'"},
      {"exercise 6 words combine consonant, position and vocabulary", 6,
       [](ControlValues& c) {
         // Words join three conditions: the consonant indexes, the position indexes, and EXCEP='0'
         // for the common vocabulary.
         Combo(c, "CBType6", kWordsSentences, "slová");
         List(c, "CHLB6dtn", kDtn, {"di/dy", "ni/ny"});
         List(c, "CHLB6pos", kPos, {"na konci"});
         Combo(c, "CBException6", kException, "bežná slovná zásoba");
       },
       "WHERE category='0' AND (letter='0' OR letter='2')  AND (pos='2')  AND EXCEP='0'"},
      {"exercise 6 sentences test the flag of each consonant", 6,
       [](ControlValues& c) {
         // Sentences drop the position condition even with no position checked, and "všetko spolu"
         // adds no EXCEP test.
         Combo(c, "CBType6", kWordsSentences, "vety");
         List(c, "CHLB6dtn", kDtn, {"ti/ty", "ni/ny"});
         List(c, "CHLB6pos", kPos, {});
         Combo(c, "CBException6", kException, "všetko spolu");
       },
       "WHERE category='1' AND (SUBSTRING(letter FROM 2 FOR 1) ='1' OR SUBSTRING(letter FROM 3 FOR 1)='1') "},
      {"exercise 6 words with no position", 6,
       [](ControlValues& c) {
         // Words with no position checked turn the category test into 'NOTHING', while the
         // EXCEP='1' of the foreign-word choice is still appended.
         Combo(c, "CBType6", kWordsSentences, "slová");
         List(c, "CHLB6dtn", kDtn, {"ti/ty"});
         List(c, "CHLB6pos", kPos, {});
         Combo(c, "CBException6", kException, "výnimky a cudzie slová");
       },
       "WHERE category='NOTHING' AND EXCEP='1'"},
      {"exercise 7 by type", 7, [](ControlValues& c) { Combo(c, "CBType7", kWordsSentences, "vety"); }, "WHERE category='1'"},
      {"exercise 8 everything", 8,
       [](ControlValues& c) {
         Combo(c, "CBType8", kWordsSentences, "vety");
         Combo(c, "CBException8", kException, "všetko spolu");
       },
       "WHERE category='1'"},
      {"exercise 8 exceptions", 8,
       [](ControlValues& c) {
         // Exercise 8 with words and the foreign choice gives category '0' and EXCEP='1'; with
         // sentences and everything chosen, it gives only category '1'.
         Combo(c, "CBType8", kWordsSentences, "slová");
         Combo(c, "CBException8", kException, "výnimky a cudzie slová");
       },
       "WHERE category='0' AND EXCEP='1'"},
      {"exercise 9 takes every task", 9, [](ControlValues&) {}, ""},
      {"exercise 10 phrases ignore the consonants", 10,
       [](ControlValues& c) {
         // Phrases select category '8' whatever consonants are checked.
         Combo(c, "CBType10", kType10, "slovné spojenia");
         List(c, "CHLBBPM10", kBpm10, {"p", "s"});
       },
       "WHERE category='8'"},
      {"exercise 10 words by consonant", 10,
       [](ControlValues& c) {
         Combo(c, "CBType10", kType10, "slová");
         List(c, "CHLBBPM10", kBpm10, {"p", "s"});
       },
       "WHERE category='1' OR category='6'"},
      {"exercise 10 words with no consonant", 10,
       [](ControlValues& c) {
         Combo(c, "CBType10", kType10, "slová");
         List(c, "CHLBBPM10", kBpm10, {});
       },
       "WHERE CAST(category AS VARCHAR(20))='NOTHING'"},
      {"exercise 11 takes every task", 11, [](ControlValues&) {}, ""},
      {"exercise 12 testing, case and generic", 12,
       [](ControlValues& c) {
         // In the testing mode, "3. pád" gives '0' and "druhové" gives '2'. The teaching case
         // below keeps only '0', and teaching with "druhové" alone selects no rows.
         Combo(c, "CBType12", kType12, "slovné spojenia");
         List(c, "CHLBPM12", kCases12, {"3. pád", "druhové"});
         Combo(c, "CBEdu", kEdu, "skúšajúci režim");
       },
       "WHERE category='0' OR category='2'"},
      {"exercise 12 teaching, case and generic", 12,
       [](ControlValues& c) {
         Combo(c, "CBType12", kType12, "slovné spojenia");
         List(c, "CHLBPM12", kCases12, {"3. pád", "druhové"});
         Combo(c, "CBEdu", kEdu, "vyučujúci režim");
       },
       "WHERE category='0'"},
      {"exercise 12 testing, generic only", 12,
       [](ControlValues& c) {
         Combo(c, "CBType12", kType12, "slovné spojenia");
         List(c, "CHLBPM12", kCases12, {"druhové"});
         Combo(c, "CBEdu", kEdu, "skúšajúci režim");
       },
       "WHERE category='2'"},
      {"exercise 12 teaching, generic only", 12,
       [](ControlValues& c) {
         Combo(c, "CBType12", kType12, "slovné spojenia");
         List(c, "CHLBPM12", kCases12, {"druhové"});
         Combo(c, "CBEdu", kEdu, "vyučujúci režim");
       },
       "WHERE CAST(category AS VARCHAR(20))='NOTHING'"},
      {"exercise 12 testing, case only", 12,
       [](ControlValues& c) {
         Combo(c, "CBType12", kType12, "slovné spojenia");
         List(c, "CHLBPM12", kCases12, {"1. pád+jed.č."});
         Combo(c, "CBEdu", kEdu, "skúšajúci režim");
       },
       "WHERE category='0'"},
      {"exercise 12 sentences", 12,
       [](ControlValues& c) {
         // Sentences give category '1' whatever the case list and mode.
         Combo(c, "CBType12", kType12, "vety");
         List(c, "CHLBPM12", kCases12, {});
         Combo(c, "CBEdu", kEdu, "vyučujúci režim");
       },
       "WHERE category='1'"},
      {"exercise 13 by part of speech", 13, [](ControlValues& c) { List(c, "CHLBSD13", kKinds13, {"podstatné mená", "slovesá"}); },
       "WHERE category='0' OR category='2'"},
      {"exercise 13 with nothing checked", 13, [](ControlValues& c) { List(c, "CHLBSD13", kKinds13, {}); },
       "WHERE CAST(category AS VARCHAR(20))='NOTHING'"},
      {"exercise 14 by syllable count", 14, [](ControlValues& c) { List(c, "CHLB14", kSyllables, {"jednoslabičné", "trojslabičné"}); },
       "WHERE CHAR_LENGTH(category)='1' OR CHAR_LENGTH(category)='3'"},
      {"exercise 15 is fixed", 15, [](ControlValues&) {}, "WHERE CHAR_LENGTH(category)<='3'"},
      {"exercise 16 by vocabulary", 16, [](ControlValues& c) { List(c, "CHLBSZ16", kVocabulary16, {"príslovia a porekadlá"}); },
       "WHERE category='2'"},
      {"exercise 17 by difficulty", 17,
       [](ControlValues& c) {
         // CHBDual17 is checked here too, yet the hard difficulty still gives category '2'; only
         // medium with dual checked gives '3'.
         Combo(c, "CBType17", kType17, "ťažká obtiažnosť");
         c.SetCheck(U("CHBDual17"), true);
       },
       "WHERE category='2'"},
      {"exercise 17 pairs of words", 17,
       [](ControlValues& c) {
         Combo(c, "CBType17", kType17, "stredne ťažká obtiažnosť");
         c.SetCheck(U("CHBDual17"), true);
       },
       "WHERE category='3'"},
      {"exercise 18 by syllable count", 18, [](ControlValues& c) { List(c, "CHLB18", kSyllables, {"päťslabičné"}); },
       "WHERE CHAR_LENGTH(category)='5'"},
      {"exercise 18 with nothing checked", 18, [](ControlValues& c) { List(c, "CHLB18", kSyllables, {}); },
       "WHERE category='NOTHING'"},
  };
}

// Each case starts from an empty ControlValues, and "what" names the case that fails.
TEST(TaskFilterTest, BuildsTheClauseOfEachExercise) {
  for (const FilterCase& fc : FilterCases()) {
    ControlValues c;
    fc.set(c);
    EXPECT_EQ(BuildTaskFilter(fc.exam, c), U(fc.expected)) << fc.what;
  }
}

// Exercise 6 refuses words that one ni/ny, the start and the foreign words
// select on their own, and nothing wider.
TEST(TaskFilterTest, RefusesOnlyTheNarrowestChoiceOfExercise6) {
  // One exercise 6 setting: type, checked consonants, checked positions, vocabulary, and whether a
  // refusal reason is expected.
  struct Case {
    const char* what;
    const char* type;
    std::initializer_list<const char*> dtn;
    std::initializer_list<const char*> pos;
    const char* vocabulary;
    bool refused;
  };
  // Only ni/ny alone, at the start alone, with words and the foreign vocabulary, is refused;
  // adding one more consonant or position, changing the vocabulary, or choosing sentences lifts
  // the refusal.
  const Case cases[] = {
      {"ni/ny at the start of foreign words", "slová", {"ni/ny"}, {"na začiatku"}, "výnimky a cudzie slová", true},
      {"another syllable beside ni/ny", "slová", {"di/dy", "ni/ny"}, {"na začiatku"}, "výnimky a cudzie slová", false},
      {"another position beside the start", "slová", {"ni/ny"}, {"na začiatku", "na konci"}, "výnimky a cudzie slová",
       false},
      {"common words", "slová", {"ni/ny"}, {"na začiatku"}, "bežná slovná zásoba", false},
      {"all words", "slová", {"ni/ny"}, {"na začiatku"}, "všetko spolu", false},
      {"sentences", "vety", {"ni/ny"}, {"na začiatku"}, "výnimky a cudzie slová", false},
  };
  for (const Case& k : cases) {
    ControlValues c;
    Combo(c, "CBType6", kWordsSentences, k.type);
    List(c, "CHLB6dtn", kDtn, k.dtn);
    List(c, "CHLB6pos", kPos, k.pos);
    Combo(c, "CBException6", kException, k.vocabulary);
    // A refusal is a non-empty reason text.
    EXPECT_EQ(!RefusedSettingsReason(6, c).isEmpty(), k.refused) << k.what;
    // Exercise 8 is never refused here, even though the exercise 6 controls are set.
    EXPECT_TRUE(RefusedSettingsReason(8, c).isEmpty()) << k.what;
  }
}

TEST(TaskFilterTest, NoRowClausesAreRecognised) {
  // The no-row clause of each of the 18 exercises must be recognised as one, and an ordinary
  // clause must not.
  for (int exam = 1; exam <= 18; ++exam) EXPECT_TRUE(IsNothingFilter(NothingFilter(exam))) << exam;
  EXPECT_FALSE(IsNothingFilter(U("WHERE category='0'")));
}

// Every clause runs on the real content database, whose tables here hold one
// row each, and the no-row clauses find nothing there.
TEST(TaskFilterTest, EveryClauseRunsOnTheContentTables) {
  // The store needs its lock directory prepared in the data folder before Open; the test follows
  // that order and stops at the first failure.
  test::TempDataFolder folder;
  ASSERT_TRUE(folder.ok());
  QString reason;
  ASSERT_TRUE(Store::PrepareLockDirectory(folder.path(), &reason)) << reason.toStdString();
  Store store;
  ASSERT_TRUE(store.Open(folder.path(), &reason)) << reason.toStdString();
  // Each row uses id 9001 and fills every column the clauses name. Some rows match their cases,
  // such as 'A' with category 1 for the capitals of exercise 3, and '12345', whose five characters
  // match päťslabičné.
  const char* rows[] = {
      "INSERT INTO exam1 (id, word) VALUES (9001, 'a')",
      "INSERT INTO exam2 (id, word, category) VALUES (9001, 'a', 'x-x')",
      "INSERT INTO exam3 (id, word, category) VALUES (9001, 'A', 1)",
      "INSERT INTO exam4 (id, word, category) VALUES (9001, 'a', '2')",
      "INSERT INTO exam5 (id, word, category, dual) VALUES (9001, 'a', '2', '0')",
      "INSERT INTO exam6 (id, word, letter, pos, category, EXCEP) VALUES (9001, 'a', '0', '2', '0', '0')",
      "INSERT INTO exam7 (id, word, category) VALUES (9001, 'a', '1')",
      "INSERT INTO exam8 (id, word, category, EXCEP) VALUES (9001, 'a', '0', '1')",
      "INSERT INTO exam9 (id, word) VALUES (9001, 'a')",
      "INSERT INTO exam10 (id, word, category) VALUES (9001, 'a', 1)",
      "INSERT INTO exam11 (id, word1, category) VALUES (9001, 'a', 0)",
      "INSERT INTO exam12 (id, word1, category) VALUES (9001, 'a', 0)",
      "INSERT INTO exam13 (id, word, category) VALUES (9001, 'a', 0)",
      "INSERT INTO exam14 (id, word, category) VALUES (9001, 'a', '1')",
      "INSERT INTO exam15 (id, word, category) VALUES (9001, 'a', '12')",
      "INSERT INTO exam16 (id, word, category) VALUES (9001, 'a', '2')",
      "INSERT INTO exam17 (id, word, category) VALUES (9001, 'a', '2')",
      "INSERT INTO exam18 (id, word, category) VALUES (9001, 'a', '12345')",
  };
  // Every insert must succeed, or the test stops before any clause runs.
  for (const char* sql : rows) ASSERT_NO_THROW(store.Exec(store.ZQD(), U(sql))) << sql;
  // Appends the clause to a count query; an empty clause, as for exercises 1, 9 and 11, counts the
  // whole table.
  auto count = [&](int exam, const QString& filter) {
    return store.SelectInt(store.ZQD(), QStringLiteral("SELECT COUNT(*) AS N FROM exam%1 %2").arg(exam).arg(filter),
                           QStringLiteral("N"));
  };
  for (const FilterCase& fc : FilterCases()) {
    ControlValues c;
    fc.set(c);
    const QString filter = BuildTaskFilter(fc.exam, c);
    // -1 stays in n if the query throws, so a failing query cannot pass the zero check below.
    int n = -1;
    EXPECT_NO_THROW(n = count(fc.exam, filter)) << fc.what;
    // Only no-row clauses must count zero here; the others only have to run without an error.
    if (IsNothingFilter(filter)) {
      EXPECT_EQ(n, 0) << fc.what;
    }
  }
  // Exercise 1 is left out by starting at 2, and exercise 9 is skipped by the test below.
  for (int exam = 2; exam <= 18; ++exam) {
    if (exam == 9) continue;  // no category column, never filtered
    int n = -1;
    EXPECT_NO_THROW(n = count(exam, NothingFilter(exam))) << exam;
    EXPECT_EQ(n, 0) << exam;
  }
}

// Exercise 3 takes SERow2 as its unit (5). Exercise 17 at medium difficulty is 1, 6 with CHBRow17
// checked, and 3 once CHBDual17 is checked too; the hard difficulty returns 1. Exercise 4 stays 1,
// and SERow2 at 0 gives 1, not 0.
TEST(TaskFilterTest, UnitSizeOfAScreenOrALine) {
  ControlValues c;
  c.SetSpin(U("SERow2"), 5);
  Combo(c, "CBType17", kType17, "stredne ťažká obtiažnosť");
  EXPECT_EQ(TaskUnitSize(3, c), 5);
  EXPECT_EQ(TaskUnitSize(17, c), 1);
  c.SetCheck(U("CHBRow17"), true);
  EXPECT_EQ(TaskUnitSize(17, c), 6);
  c.SetCheck(U("CHBDual17"), true);
  EXPECT_EQ(TaskUnitSize(17, c), 3);
  EXPECT_EQ(TaskUnitSize(4, c), 1);
  Combo(c, "CBType17", kType17, "ťažká obtiažnosť");
  EXPECT_EQ(TaskUnitSize(17, c), 1);
  c.SetSpin(U("SERow2"), 0);
  EXPECT_EQ(TaskUnitSize(3, c), 1);
}

// max_limit counts whole units: 23 rows at 5 per screen gives 4. A limit above it comes down to
// it, as 10 becomes 4. The limit never drops below 2, and spin_maximum is at least 2. When
// max_limit is 0, spin_maximum is 20 and the start is covered.
TEST(TaskFilterTest, CountsSetTheTaskLimit) {
  struct Case {
    int matching, total, unit, limit;
    int max_limit, new_limit, spin_maximum;
    bool covered;
  };
  const Case cases[] = {
      {23, 40, 5, 4, 4, 4, 4, false},   // 23 rows, 5 per screen: 4 screens
      {23, 40, 5, 10, 4, 4, 4, false},  // above the maximum: set to 23, then brought down to 4
      {30, 30, 1, 10, 30, 10, 30, false},
      {1, 30, 1, 10, 1, 2, 2, false},   // one task: the minimum of 2 stays
      {7, 30, 5, 10, 1, 2, 2, false},   // one screen: the spin edit keeps its minimum
      {0, 30, 1, 10, 0, 2, 20, true},   // nothing matches: start covered
      {4, 30, 5, 10, 0, 4, 20, true},   // fewer tasks than one screen: start covered too
      {12, 30, 1, 15, 12, 12, 12, false},
  };
  for (const Case& c : cases) {
    const TaskCounts t = ComputeTaskCounts(c.matching, c.total, c.unit, c.limit);
    EXPECT_EQ(t.max_limit, c.max_limit) << c.matching << "/" << c.unit;
    EXPECT_EQ(t.spin_maximum, c.spin_maximum) << c.matching << "/" << c.unit;
    EXPECT_EQ(t.limit, c.new_limit) << c.matching << "/" << c.unit << " limit " << c.limit;
    EXPECT_EQ(t.start_covered, c.covered) << c.matching;
  }
  // The count line shows the limit (4) and not the 23 matching rows; the second line shows the
  // total, and the maximum text shows max_limit.
  const TaskCounts t = ComputeTaskCounts(23, 40, 5, 4);
  EXPECT_EQ(t.count_text, U("Počet vybraných úloh: 4"));
  EXPECT_EQ(t.count2_text, U("Počet všetkých úloh: 40"));
  EXPECT_EQ(t.max_info_text, U("(max. 4)"));
}

// In exercise 3, current 6 after the first screen of 5 rows gives position 5 of 10 rows. In
// exercise 17 with lines of 6, 12 entries give a maximum of 2 and current 7 gives position 1. With
// unit 1, the position equals current.
TEST(TaskFilterTest, ProgressCountsScreensAndLinesAsTheRunDoes) {
  struct Case {
    int exam, unit, entries, current;
    int position, maximum;
  };
  const Case cases[] = {
      {3, 5, 10, 6, 5, 10},   // the first screen of 5 rows shown: 5/10
      {3, 5, 10, 11, 10, 10},
      {17, 6, 12, 7, 1, 2},   // lines of six texts count as one
      {17, 1, 10, 3, 3, 10},
      {1, 1, 10, 1, 1, 10},
  };
  for (const Case& c : cases) {
    const TaskProgress p = RunProgress(c.exam, c.unit, c.entries, c.current);
    EXPECT_EQ(p.position, c.position) << c.exam << " at " << c.current;
    EXPECT_EQ(p.maximum, c.maximum) << c.exam << " at " << c.current;
  }
}

// checks is the checked state of each item, and tag the item remembered before. recheck is the
// item to check again, or -1 for none.
TEST(TaskFilterTest, KeepOneCheckedRechecksTheLastItem) {
  struct Case {
    QVector<bool> checks;
    int tag;
    int new_tag;
    int recheck;
  };
  // With items still checked, the tag moves to the last checked item (2). With none checked, the
  // remembered tag is rechecked, 0 when nothing was ever checked. An empty list rechecks nothing.
  const Case cases[] = {
      {{false, true, true}, 0, 2, -1},    // something checked: nothing to do, tag follows the last one
      {{false, false, false}, 1, 1, 1},   // the only checked item was just unchecked
      {{false, false, false}, 0, 0, 0},   // never had a check: the first item
      {{}, 0, 0, -1},                     // empty list
  };
  for (const Case& c : cases) {
    const KeepOneCheckedResult r = KeepOneChecked(c.checks, c.tag);
    EXPECT_EQ(r.tag, c.new_tag);
    EXPECT_EQ(r.recheck, c.recheck);
  }
}

// Decimal id strings from "from" to "to", both included.
QStringList Ids(int from, int to) {
  QStringList ids;
  for (int i = from; i <= to; ++i) ids << QString::number(i);
  return ids;
}

// Fixed seeds make the draws repeat from run to run. Drawing 10 of 10 ids must return each exactly
// once, and 20 of 23 must be distinct and within 1 to 23.
TEST(TaskFilterTest, DrawGivesDifferentTasks) {
  QRandomGenerator random(7);
  for (int round = 0; round < 20; ++round) {
    const QVector<int> drawn = DrawTaskIds(Ids(1, 10), 10, random);
    ASSERT_EQ(drawn.size(), 10);
    EXPECT_EQ(QSet<int>(drawn.begin(), drawn.end()), QSet<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  }
  const QVector<int> some = DrawTaskIds(Ids(1, 23), 20, random);
  ASSERT_EQ(some.size(), 20);
  EXPECT_EQ(QSet<int>(some.begin(), some.end()).size(), 20);
  for (int id : some) EXPECT_TRUE(id >= 1 && id <= 23);
}

// The draw stops short of entries when too few distinct tasks match. Repeated ids count once, and
// "0" or "x" are not tasks. With 5 rows per screen, 13 ids give 10, two whole screens, but 3 ids
// still give all 3. An empty list gives none.
TEST(TaskFilterTest, DrawEndsWhenTooFewTasksMatch) {
  QRandomGenerator random(11);
  struct Case {
    QStringList ids;
    int entries, unit;
    int expected;
  };
  const Case cases[] = {
      {Ids(1, 3), 10, 1, 3},                               // all three, once each
      {QStringList{U("5"), U("5"), U("5")}, 2, 1, 1},      // one distinct task
      {QStringList{U("0"), U("x"), U("4")}, 2, 1, 1},      // only positive numbers are tasks
      {Ids(1, 13), 20, 5, 10},                             // whole screens of 5 rows
      {Ids(1, 3), 20, 5, 3},                               // less than one screen
      {QStringList(), 5, 1, 0},
  };
  for (const Case& c : cases) {
    const QVector<int> drawn = DrawTaskIds(c.ids, c.entries, random, c.unit);
    EXPECT_EQ(drawn.size(), c.expected) << c.ids.join(',').toStdString();
    // No id may come out twice, and every id drawn must be positive.
    EXPECT_EQ(QSet<int>(drawn.begin(), drawn.end()).size(), drawn.size());
    for (int id : drawn) EXPECT_GT(id, 0);
  }
}

}  // namespace
}  // namespace mirvel
