// Checks the task sources and the built content database row by row; every
// failure names the table, the task id and the reason.
#include <gtest/gtest.h>
#include <mpg123.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "content_sources.h"
#include "store/store.h"
#include "support/testdata.h"

namespace mirvel {
namespace {

using namespace content;  // NOLINT: the checks read like the rules they state

// Checks, for each table, that the source loaded without error, that its first column is id and
// that it has rows. Each row needs a positive, unique id, no "#bad" field marker, and text with no
// surrounding spaces.
TEST(ContentSources, EveryTableHasRowsWithUniqueIdsAndText) {
  Problems problems;
  for (const QString& table : kTables) {
    const Source& source = Sources(table);
    // A table that failed to load is reported once and skipped, since its rows cannot be checked.
    if (!source.error.isEmpty()) {
      problems.Add(table, "-", source.error);
      continue;
    }
    if (source.columns.value(0) != "id") problems.Add(table, "-", "first column is not id");
    if (source.rows.empty()) problems.Add(table, "-", "no rows");
    QSet<int> ids;
    // Exercises 11 and 12 hold their text in word1 rather than word.
    const QString text_column = table == "exam11" || table == "exam12" ? "word1" : "word";
    for (const Row& row : source.rows) {
      bool ok = false;
      // toInt leaves ok false for non-numbers and gives 0, so those ids fail here and can also
      // count as repeats of each other.
      const int id = row.id.toInt(&ok);
      if (!ok || id <= 0) problems.Add(table, row.id, "id is not a positive number");
      if (ids.contains(id)) problems.Add(table, row.id, "id repeats");
      ids.insert(id);
      // A "#bad" key among the row's fields marks a row with the wrong number of fields.
      if (row.field.contains("#bad")) problems.Add(table, row.id, "wrong number of fields");
      if (row[text_column].trimmed().isEmpty()) problems.Add(table, row.id, "empty " + text_column);
      // Any leading or trailing whitespace makes the text differ from its trimmed form.
      if (row[text_column] != row[text_column].trimmed())
        problems.Add(table, row.id, "spaces around " + text_column);
    }
  }
  EXPECT_TRUE(problems.empty()) << problems.text();
}

TEST(ContentSources, Exercise2CategoriesAndExtraLetters) {
  static const QStringList kItems = {"x-x",  "xx-",   "xxx",   "x-xx",  "xx-x",   "xxx-",
                                     "xxxx", "xx-xx", "xxx-x", "xxxx-", "x-xxx-"};
  Problems problems;
  for (const Row& row : Sources("exam2").rows) {
    const QString word = row["word"];
    const QString pattern = ConsonantPattern(word);
    // Patterns outside the eleven items all belong to "iné".
    const QString expected = kItems.contains(pattern) ? pattern : QStringLiteral("iné");
    if (row["category"] != expected)
      problems.Add("exam2", row.id, "category " + row["category"] + ", the word is " + expected);
    QSet<QString> letters;
    // The distinct units of the lower-cased word are the letters the word itself puts on buttons.
    for (const QString& u : Units(word.toLower())) letters.insert(u);
    const QString added = row["added"];
    // Ten buttons in all: a word with six distinct units needs at least four extra letters.
    if (added.size() < 10 - letters.size())
      problems.Add("exam2", row.id, "too few extra letters for ten buttons");
    QSet<QChar> seen;
    for (QChar c : added) {
      // An extra letter must be neither one of the word's units nor a character of the word in
      // either case.
      if (letters.contains(QString(c.toLower())) || word.contains(c, Qt::CaseInsensitive))
        problems.Add("exam2", row.id, QStringLiteral("extra letter %1 is in the word").arg(c));
      // Repeats are compared in lower case, so "A" after "a" counts as one.
      if (seen.contains(c.toLower()))
        problems.Add("exam2", row.id, QStringLiteral("extra letter %1 repeats").arg(c));
      seen.insert(c.toLower());
    }
  }
  EXPECT_TRUE(problems.empty()) << problems.text();
}

TEST(ContentSources, Exercise3PatternsAndLookAlikes) {
  Problems problems;
  for (const Row& row : Sources("exam3").rows) {
    // The numeric category must equal the word's length in characters.
    if (row["category"].toInt() != row["word"].size())
      problems.Add("exam3", row.id, "category is not the pattern length");
    const QStringList looks = row["added"].split('/');
    // An empty look-alike left by "a//b" or a trailing '/' is caught, as is one equal to the
    // pattern itself.
    if (row["added"].isEmpty() || looks.contains(row["word"]) || looks.contains(QString()))
      problems.Add("exam3", row.id, "look-alikes empty or equal to the pattern");
  }
  EXPECT_TRUE(problems.empty()) << problems.text();
}

TEST(ContentSources, Exercise4SyllablesJoinToTheWord) {
  Problems problems;
  for (const Row& row : Sources("exam4").rows) {
    const QStringList syllables = row["correct"].split('/');
    // Empty parts are skipped here, so an empty added field counts as zero extras. They are kept
    // in the split above so that an empty syllable can be found.
    const QStringList extra = row["added"].split('/', Qt::SkipEmptyParts);
    if (syllables.join(QString()) != row["word"])
      problems.Add("exam4", row.id, "syllables " + row["correct"] + " do not join to the word");
    if (syllables.contains(QString())) problems.Add("exam4", row.id, "empty syllable");
    // Eight buttons in all: a word of three syllables needs five extra syllables.
    if (syllables.size() + extra.size() != 8)
      problems.Add("exam4", row.id, "syllables and extra syllables do not fill eight buttons");
    for (const QString& s : extra)
      if (syllables.contains(s)) problems.Add("exam4", row.id, "extra syllable " + s + " is in the word");
    if (!QStringList({"1", "2", "3", "4"}).contains(row["category"]))
      problems.Add("exam4", row.id, "category is not 1 to 4");
  }
  EXPECT_TRUE(problems.empty()) << problems.text();
}

TEST(ContentSources, Exercise5GapPositionsPointAtBdp) {
  Problems problems;
  for (const Row& row : Sources("exam5").rows) {
    // pos holds 1-based positions separated by '/', for example "3/7". A word (category 0) has
    // exactly one.
    const QStringList positions = row["pos"].split('/');
    if (row["category"] == "0" && positions.size() != 1)
      problems.Add("exam5", row.id, "a word has one gap position");
    for (const QString& p : positions) {
      const int k = p.toInt();
      // The range check runs before at(), so at(k - 1) stays inside the word.
      if (k < 1 || k > row["word"].size() || !QStringLiteral("bdp").contains(row["word"].at(k - 1)))
        problems.Add("exam5", row.id, "position " + p + " is not b, d or p");
    }
    if (row["dual"] != "0" && row["dual"] != "1") problems.Add("exam5", row.id, "dual is not 0 or 1");
  }
  EXPECT_TRUE(problems.empty()) << problems.text();
}

TEST(ContentSources, Exercise6GapsLieWhereTheFiltersSay) {
  Problems problems;
  for (const Row& row : Sources("exam6").rows) {
    // The text checked is the word up to its first '('.
    const QString text = row["word"].section('(', 0, 0);
    if (row["category"] == "0") {
      const int letter = row["letter"].toInt();
      // Rejects values longer than one character before the index picks d, t or n.
      if (row["letter"].size() != 1 || letter < 0 || letter > 2) {
        problems.Add("exam6", row.id, "letter is not 0, 1 or 2");
        // Skips the rest of the row, including its EXCEP check, since no consonant can be chosen.
        continue;
      }
      const QChar consonant = QStringLiteral("dtn").at(letter);
      const int at = SyllableGap(text, consonant, row["pos"]);
      // A pair is the chosen consonant followed by i, í, y or ý.
      const bool pair = at >= 0 && at + 1 < text.size() && text.at(at) == consonant &&
                        QStringLiteral("iíyý").contains(text.at(at + 1));
      // pos 1 must not put the pair at the start or at the end; pos 2 must put it at the end (at +
      // 2 equal to the length).
      if (!pair) problems.Add("exam6", row.id, "no " + QString(consonant) + "i/y where pos " + row["pos"] + " looks");
      else if (row["pos"] == "1" && (at == 0 || at + 2 == text.size()))
        problems.Add("exam6", row.id, "the first pair is not in the middle");
      else if (row["pos"] == "2" && at + 2 != text.size())
        problems.Add("exam6", row.id, "the last pair is not at the end");
    } else if (row["category"] == "1") {
      QString flags;
      // Builds one flag per consonant in the order d, t, n: a sentence with a gap only after t
      // gives "010".
      for (QChar c : QStringLiteral("dtn")) {
        bool found = false;
        for (int i = 0; i + 1 < text.size(); ++i) found |= text.at(i).toLower() == c && IsGapVowel(text, i + 1);
        flags += found ? '1' : '0';
      }
      if (row["letter"] != flags) problems.Add("exam6", row.id, "flags should be " + flags);
    } else {
      problems.Add("exam6", row.id, "category is not 0 or 1");
    }
    if (row["EXCEP"] != "0" && row["EXCEP"] != "1") problems.Add("exam6", row.id, "EXCEP is not 0 or 1");
  }
  EXPECT_TRUE(problems.empty()) << problems.text();
}

// Exercise 7 puts two gaps into one word when it can choose among several;
// exercise 8 sentences need two gap candidates, exercise 8 words one after
// a soft, hard or neutral consonant; exercise 10 words one after the
// category's consonant, phrases and exercises 9 and 12 a mark before the letter.
TEST(ContentSources, GapExercisesAlwaysFindTheirGaps) {
  Problems problems;
  // Counts gap vowels in each space-separated word. Two words with one gap each fail, one word
  // with two passes, and a row with a single gap passes.
  for (const Row& row : Sources("exam7").rows) {
    const QString text = row["word"].section('(', 0, 0);
    int all = 0;
    bool two_in_a_word = false;
    for (const QString& word : text.split(' ')) {
      int n = 0;
      for (int i = 0; i < word.size(); ++i) n += IsGapVowel(word, i) ? 1 : 0;
      all += n;
      two_in_a_word |= n >= 2;
    }
    if (all == 0) problems.Add("exam7", row.id, "no i/y to fill");
    else if (all >= 2 && !two_in_a_word) problems.Add("exam7", row.id, "no word holds two gaps");
  }
  // Two-letter entries are matched as lower-cased substrings, alongside the one-letter ones.
  static const QStringList kConsonants = {"c", "č", "ž", "š", "dz", "dž", "j", "ch", "g", "h", "k", "l"};
  for (const Row& row : Sources("exam8").rows) {
    const QString text = row["word"].section('(', 0, 0);
    int candidates = 0;
    // Overlapping entries each count: a lower-cased "chi" gives two candidates, after "ch" and
    // after "h".
    for (const QString& e : kConsonants)
      for (int p = 0; p + e.size() < text.size(); ++p)
        if (text.mid(p, e.size()).toLower() == e && IsGapVowel(text, p + static_cast<int>(e.size()))) ++candidates;
    if (row["category"] == "1" && candidates < 2) problems.Add("exam8", row.id, "fewer than two gap candidates");
    if (row["category"] == "0" && candidates < 1) problems.Add("exam8", row.id, "no i/y after c, č, ž, š, j, ch, g, h, k, l");
    if (row["category"] != "0" && row["category"] != "1") problems.Add("exam8", row.id, "category is not 0 or 1");
  }
  // Categories 0 to 7 pick a consonant by index in "bpmvrzsl" (category 5 needs z before i, í, y
  // or ý). Category 8 holds phrases.
  for (const Row& row : Sources("exam10").rows) {
    const int category = row["category"].toInt();
    const QString word = row["word"];
    if (category >= 0 && category < 8) {
      const QChar c = QStringLiteral("bpmvrzsl").at(category);
      bool found = false;
      for (int i = 0; i + 1 < word.size(); ++i)
        found |= word.at(i).toLower() == c && QStringLiteral("iíyý").contains(word.at(i + 1));
      if (!found) problems.Add("exam10", row.id, QStringLiteral("no %1i/%1y").arg(c));
    } else if (category == 8) {
      // The last character is left out, so a final full stop does not count as the phrase's gap
      // mark.
      if (!word.left(word.size() - 1).contains('.')) problems.Add("exam10", row.id, "phrase without a gap mark");
    } else {
      problems.Add("exam10", row.id, "category is not 0 to 8");
    }
  }
  // Counts each '.' that has a character after it and requires that character to be one of
  // letters. A text with no such mark is reported along with the text.
  auto marks = [&](const QString& table, const QString& id, const QString& text, const QString& letters) {
    int n = 0;
    for (int i = 0; i + 1 < text.size(); ++i) {
      if (text.at(i) != '.') continue;
      ++n;
      if (!letters.contains(text.at(i + 1)))
        problems.Add(table, id, QStringLiteral("mark before %1 in '%2'").arg(text.at(i + 1)).arg(text));
    }
    if (n == 0) problems.Add(table, id, "no gap mark in '" + text + "'");
  };
  // Exercise 9 marks come before ä or e.
  for (const Row& row : Sources("exam9").rows) marks("exam9", row.id, row["word"], QStringLiteral("äe"));
  for (const Row& row : Sources("exam12").rows) {
    if (row["category"] != "0" && row["category"] != "1" && row["category"] != "2")
      problems.Add("exam12", row.id, "category is not 0 to 2");
    // Phrases (category 0) fill word1 to word6; the other categories fill only word1.
    const int last = row["category"] == "0" ? 6 : 1;
    for (int k = 1; k <= last; ++k) {
      const QString text = row[QStringLiteral("word%1").arg(k)];
      marks("exam12", row.id, text, QStringLiteral("iíyý"));
      // A phrase hides the letter after its one mark; a sentence ends with its own full stop.
      if (row["category"] != "1" && text.count('.') != 1) problems.Add("exam12", row.id, "'" + text + "' needs one mark");
      // A sentence ending in ".." is refused, so the full stop cannot double as a gap mark.
      if (row["category"] == "1" && (!text.endsWith('.') || text.endsWith(".."))) problems.Add("exam12", row.id, "'" + text + "' does not end with one full stop");
    }
  }
  EXPECT_TRUE(problems.empty()) << problems.text();
}

// Exercise 11 hides the ending of word2, exercise 13 offers fixed question
// words, exercise 16 three different options.
TEST(ContentSources, EndingsQuestionsAndOptionsFitTheirExercises) {
  Problems problems;
  for (const Row& row : Sources("exam11").rows) {
    // Rows of other categories are checked against "ou" too, on top of the category error.
    const QString ending = row["category"] == "0" ? "ov" : "ou";
    if (row["category"] != "0" && row["category"] != "1") problems.Add("exam11", row.id, "category is not 0 or 1");
    if (!row["word2"].endsWith(ending)) problems.Add("exam11", row.id, "word2 does not end with " + ending);
  }
  static const QList<QStringList> kQuestions = {{"kto?", "čo?"},
                                                {"aký?", "aká?", "aké?", "čí?", "čia?", "čie?"},
                                                {"čo robí?", "čo robil?", "čo bude robiť?"}};
  for (const Row& row : Sources("exam13").rows) {
    const int category = row["category"].toInt();
    // The size and range checks run first, so kQuestions is only indexed with 0, 1 or 2.
    if (row["category"].size() != 1 || category < 0 || category > 2 || !kQuestions[category].contains(row["question"]))
      problems.Add("exam13", row.id, "question " + row["question"] + " does not fit category " + row["category"]);
  }
  for (const Row& row : Sources("exam16").rows) {
    // The set merges equal options, so fewer than three members means a repeat.
    const QSet<QString> options = {row["answer1"], row["answer2"], row["answer3"]};
    if (options.size() != 3 || options.contains(QString())) problems.Add("exam16", row.id, "options empty or repeated");
    if (!QStringList({"0", "1", "2"}).contains(row["category"])) problems.Add("exam16", row.id, "category is not 0 to 2");
  }
  for (const Row& row : Sources("exam17").rows) {
    if (!QStringList({"0", "1", "2", "3"}).contains(row["category"])) problems.Add("exam17", row.id, "category is not 0 to 3");
    // A row holds a pair, with exactly one '/', if and only if its category is 3.
    if ((row["category"] == "3") != (row["word"].count('/') == 1)) problems.Add("exam17", row.id, "pairs belong to category 3");
  }
  EXPECT_TRUE(problems.empty()) << problems.text();
}

TEST(ContentSources, LengthPatternsMatchTheSyllables) {
  static const QStringList kExercise15 = {".", "-", "..", "-.", ".-", ".-.", "-..", "..-", "...", "-.-"};
  Problems problems;
  for (const QString& table : {QStringLiteral("exam14"), QStringLiteral("exam15"), QStringLiteral("exam18")}) {
    for (const Row& row : Sources(table).rows) {
      const QString pattern = row["category"];
      // Static, so the expression is compiled once for all rows.
      static const QRegularExpression kMarks(QStringLiteral("^[.-]{1,8}$"));
      if (!kMarks.match(pattern).hasMatch()) {
        problems.Add(table, row.id, "pattern is not made of . and -");
        // A malformed pattern skips the remaining checks of its row.
        continue;
      }
      // Example: pattern ".-" needs a word whose syllables read short, then long.
      if (LengthPattern(row["word"]) != pattern)
        problems.Add(table, row.id, "pattern " + pattern + ", the word reads " + LengthPattern(row["word"]));
      if (table == "exam15" && !kExercise15.contains(pattern))
        problems.Add(table, row.id, "pattern has no button");
      if (table == "exam18") {
        const QStringList syllables = row["added"].split('/');
        // In exercise 18 the '/'-split syllables must join to the word and be as many as the
        // pattern's marks.
        if (syllables.join(QString()) != row["word"] || syllables.size() != pattern.size())
          problems.Add(table, row.id, "syllables do not match the word and its pattern");
        // Each syllable must read as exactly one mark, the one at its position: for ".-", the
        // first must read "." and the second "-".
        for (int i = 0; i < syllables.size() && i < pattern.size(); ++i)
          if (LengthPattern(syllables[i]).size() != 1 || LengthPattern(syllables[i]) != pattern.mid(i, 1))
            problems.Add(table, row.id, "syllable " + syllables[i] + " does not match its mark");
      }
    }
  }
  EXPECT_TRUE(problems.empty()) << problems.text();
}

// Every single item of a task filter selects enough tasks for a run.
TEST(ContentSources, FilterItemsSelectEnoughTasks) {
  // The lower bound for one filter item, the length of a ten-task run.
  constexpr int kMin = 10;
  Problems problems;
  auto need = [&](const QString& table, const QString& item, const std::function<bool(const Row&)>& pred) {
    const int n = CountWhere(Sources(table), pred);
    if (n < kMin) problems.Add(table, "-", QStringLiteral("item %1 selects only %2 tasks").arg(item).arg(n));
  };
  auto is = [](const QString& column, const QString& value) {
    return [column, value](const Row& r) { return r[column] == value; };
  };
  for (const char* item : {"x-x", "xx-", "xxx", "x-xx", "xx-x", "xxx-", "xxxx", "xx-xx", "xxx-x",
                              "xxxx-", "x-xxx-", "iné"})
    need("exam2", item, is("category", item));
  need("exam3", "small letters", [](const Row& r) { return r["category"] == "1" && r["word"] == r["word"].toLower(); });
  need("exam3", "capitals", [](const Row& r) { return r["category"] == "1" && r["word"] == r["word"].toUpper(); });
  for (int k = 2; k <= 5; ++k) need("exam3", QString::number(k), is("category", QString::number(k)));
  for (int g = 1; g <= 4; ++g) need("exam4", QString::number(g), is("category", QString::number(g)));
  for (const QString c : {"0", "1"}) {
    need("exam5", c, is("category", c));
    need("exam5", c + " without voice", [c](const Row& r) { return r["category"] == c && r["dual"] == "0"; });
    need("exam7", c, is("category", c));
    for (const QString e : {"0", "1"})
      need("exam8", c + "/" + e, [c, e](const Row& r) { return r["category"] == c && r["EXCEP"] == e; });
  }
  for (int i = 0; i < 3; ++i) {
    const QString v = QString::number(i);
    need("exam6", "letter " + v, [v](const Row& r) { return r["category"] == "0" && r["letter"] == v; });
    need("exam6", "pos " + v, [v](const Row& r) { return r["category"] == "0" && r["pos"] == v; });
    need("exam6", "sentence flag " + v, [i](const Row& r) { return r["category"] == "1" && r["letter"].mid(i, 1) == "1"; });
    need("exam13", v, is("category", v));
    need("exam16", v, is("category", v));
    need("exam12", v, is("category", v));
  }
  for (const QString e : {"0", "1"})
    need("exam6", "EXCEP " + e, [e](const Row& r) { return r["category"] == "0" && r["EXCEP"] == e; });
  // The range 0 to 8 includes the phrases of category 8.
  for (int i = 0; i <= 8; ++i) need("exam10", QString::number(i), is("category", QString::number(i)));
  // The word list of exercise 10 shows ten other words of the task's category.
  for (int i = 0; i < 8; ++i) {
    QSet<QString> words;
    for (const Row& r : Sources("exam10").rows)
      if (r["category"] == QString::number(i)) words.insert(r["word"]);
    // The task's own word plus ten others makes eleven distinct words.
    if (words.size() < 11)
      problems.Add("exam10", "-", QStringLiteral("category %1 has %2 different words, the word list needs 11").arg(i).arg(words.size()));
  }
  for (int i = 0; i <= 3; ++i) need("exam17", QString::number(i), is("category", QString::number(i)));
  for (int k = 1; k <= 5; ++k) {
    need("exam14", QString::number(k), [k](const Row& r) { return r["category"].size() == k; });
    need("exam18", QString::number(k), [k](const Row& r) { return r["category"].size() == k; });
  }
  need("exam1", "all", [](const Row&) { return true; });
  need("exam9", "all", [](const Row&) { return true; });
  need("exam11", "ov", is("category", "0"));
  need("exam11", "ou", is("category", "1"));
  // Counts rows whose patterns have at most three marks.
  need("exam15", "all", [](const Row& r) { return r["category"].size() <= 3; });
  // Each motivation type 0, 1 and 2 needs at least five words.
  for (const QString t : {"0", "1", "2"})
    if (CountWhere(Sources("motivation"), is("type", t)) < 5)
      problems.Add("motivation", "-", "fewer than five words of type " + t);
  EXPECT_TRUE(problems.empty()) << problems.text();
}

TEST(ContentSources, WordsAreSpelledRight) {
  const QString hunspell = QStandardPaths::findExecutable("hunspell");
  // Skips the test when hunspell or the Slovak dictionary at this path is missing.
  if (hunspell.isEmpty() || !QFile::exists("/usr/share/hunspell/sk_SK.dic"))
    GTEST_SKIP() << "hunspell with the Slovak dictionary is not installed";
  QSet<QString> allowed;
  QFile allow(QStringLiteral(MIRVEL_SPELLING_ALLOW));
  // A missing allow file leaves the list empty. Blank lines and '#' lines are ignored.
  if (allow.open(QIODevice::ReadOnly | QIODevice::Text))
    for (const QString& line : QString::fromUtf8(allow.readAll()).split('\n'))
      if (!line.trimmed().isEmpty() && !line.startsWith('#')) allowed.insert(line.trimmed());
  // Tables of real words and sentences, with the columns holding them.
  const QList<QPair<QString, QStringList>> checked = {
      {"exam1", {"word"}},  {"exam2", {"word"}},  {"exam4", {"word"}},
      {"exam5", {"word"}},  {"exam6", {"word"}},  {"exam7", {"word"}},
      {"exam8", {"word"}},  {"exam11", {"word1", "word2"}}, {"exam13", {"word"}},
      {"exam14", {"word"}}, {"exam16", {"word", "answer1", "answer2", "answer3"}},
      {"exam18", {"word"}}, {"motivation", {"word"}}, {"exam9", {"word"}},
      {"exam10", {"word"}}, {"exam12", {"word1", "word2", "word3", "word4", "word5", "word6"}}};
  // The Unicode option makes \w cover Slovak letters such as ž or ô, so words split only at other
  // characters.
  static const QRegularExpression kSplit(QStringLiteral("[^\\w]+"),
                                         QRegularExpression::UseUnicodePropertiesOption);
  // Map keys are unique, so each word goes to hunspell once, with every place it occurs.
  QMap<QString, QStringList> where;  // word -> "table id"
  for (const auto& [table, columns] : checked)
    for (const Row& row : Sources(table).rows)
      for (const QString& column : columns)
        // Gap marks "." stand inside words; full stops end sentences.
        for (const QString& w : QString(row[column]).remove('.').split(kSplit, Qt::SkipEmptyParts))
          where[w] << table + " id " + row.id;
  QProcess process;
  // -l prints the words of the input that the sk_SK dictionary does not know, and -i names the
  // input encoding.
  process.start(hunspell, {"-d", "sk_SK", "-l", "-i", "UTF-8"});
  ASSERT_TRUE(process.waitForStarted());
  process.write(where.keys().join('\n').toUtf8());
  // Closing the write channel ends hunspell's input, so it can finish.
  process.closeWriteChannel();
  ASSERT_TRUE(process.waitForFinished(60000));
  QStringList bad;
  for (const QString& w : QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
    if (!allowed.contains(w)) bad << w + " (" + where.value(w).join(", ") + ")";
  EXPECT_TRUE(bad.isEmpty()) << "unknown words:\n" << bad.join('\n').toStdString();
}

// samples counts 16-bit values over all channels; peak is the largest absolute value.
struct Decoded {
  bool ok = false;
  long samples = 0;
  int peak = 0;
};

// Uses mpg123's feed mode, allowing only signed 16-bit output at the listed rates in mono or
// stereo. The whole input goes in with the first call, and later calls drain the output 64 KiB at
// a time.
Decoded DecodeMp3(const QByteArray& data) {
  Decoded result;
  // Initialised once per process; a failure leaves every result not ok.
  static const bool initialised = mpg123_init() == MPG123_OK;
  if (!initialised) return result;
  int err = 0;
  mpg123_handle* handle = mpg123_new(nullptr, &err);
  if (handle == nullptr) return result;
  mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  // Clears every output format first, so only those enabled below are allowed.
  mpg123_format_none(handle);
  for (long rate : {8000L, 11025L, 16000L, 22050L, 24000L, 32000L, 44100L, 48000L})
    mpg123_format(handle, rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  if (mpg123_open_feed(handle) == MPG123_OK) {
    std::vector<unsigned char> out(65536);
    const unsigned char* in = reinterpret_cast<const unsigned char*>(data.constData());
    size_t in_size = static_cast<size_t>(data.size());
    for (;;) {
      size_t done = 0;
      const int rc = mpg123_decode(handle, in, in_size, out.data(), out.size(), &done);
      in = nullptr;
      in_size = 0;
      const short* samples = reinterpret_cast<const short*>(out.data());
      // Each sample takes two bytes. Widening to int lets -32768 become 32768 before it is
      // compared.
      for (size_t i = 0; i < done / 2; ++i) result.peak = std::max(result.peak, std::abs(int{samples[i]}));
      result.samples += static_cast<long>(done / 2);
      // NEW_FORMAT announces the stream's format and is followed by another call, as is any call
      // that produced output.
      if (rc == MPG123_NEW_FORMAT || (rc == MPG123_OK && done > 0)) continue;
      // The stream counts as decoded only if at least one sample came out; any other return code
      // leaves ok false.
      if (rc == MPG123_NEED_MORE || rc == MPG123_DONE || rc == MPG123_OK) result.ok = result.samples > 0;
      break;
    }
  }
  mpg123_delete(handle);
  return result;
}

// Opens a store on a temporary data folder and compares each table's row count with its source.
// For each distinct word of the played tables, it then requires a stored recording that is not
// empty, decodes and reaches a peak of at least 1000.
TEST(ContentDatabase, HoldsEverySourceRowAndAnAudibleRecordingOfEveryPlayedWord) {
  test::TempDataFolder folder;
  ASSERT_TRUE(folder.ok());
  QString reason;
  // The lock directory is prepared before Open.
  ASSERT_TRUE(Store::PrepareLockDirectory(folder.path(), &reason)) << reason.toStdString();
  Store store;
  ASSERT_TRUE(store.Open(folder.path(), &reason)) << reason.toStdString();
  Problems problems;
  {
  // The inner scope destroys this query before store.Close, so no query outlives its connection.
  QSqlQuery query(store.ZCData());
  for (const QString& table : kTables) {
    const Source& source = Sources(table);
    if (!query.exec("SELECT COUNT(*) FROM " + table) || !query.next()) {
      problems.Add(table, "-", "table cannot be read");
      continue;
    }
    if (query.value(0).toInt() != static_cast<int>(source.rows.size()))
      problems.Add(table, "-", QStringLiteral("%1 rows in data.fdb, %2 in the source")
                                   .arg(query.value(0).toInt()).arg(source.rows.size()));
  }
  QSet<QString> checked;
  for (const QString& table : kPlayedTables) {
    for (const Row& row : Sources(table).rows) {
      const QString word = row["word"];
      // A word shared by several tables or rows is checked once, and a problem is reported under
      // the first row using it.
      if (checked.contains(word)) continue;
      checked.insert(word);
      // The word is bound to the placeholder rather than pasted into the statement text.
      query.prepare("SELECT sound FROM sounds WHERE sound_name = ?");
      query.bindValue(0, word);
      if (!query.exec() || !query.next()) {
        problems.Add(table, row.id, "no recording of '" + word + "'");
        continue;
      }
      const QByteArray mp3 = query.value(0).toByteArray();
      if (mp3.isEmpty()) {
        problems.Add(table, row.id, "empty recording of '" + word + "'");
        continue;
      }
      const Decoded decoded = DecodeMp3(mp3);
      if (!decoded.ok) problems.Add(table, row.id, "recording of '" + word + "' does not decode");
      else if (decoded.peak < 1000) problems.Add(table, row.id, "recording of '" + word + "' is silent");
    }
  }
  }
  store.Close();
  EXPECT_TRUE(problems.empty()) << problems.text();
}

}  // namespace
}  // namespace mirvel
