// Rules each exercise's tasks rely on, checked on the rows of the sources:
// where a gap may fall, what a text must hold for its settings, what a
// nonsense syllable may be, and which words a first reader must not hold.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include "content_sources.h"

namespace mirvel {
namespace {

using namespace content;  // NOLINT: the checks read like the rules they state

struct Gap {
  int start;   // 0-based
  int length;
};

// The gap positions each exercise may place in a row's text (the text the
// gaps are counted in: markers removed where the row carries markers).
struct GapText {
  QString text;
  std::vector<Gap> gaps;
};

QString BeforeRemark(const QString& text) { return text.section('(', 0, 0); }

// d/t/n (either case) + i, í, y, ý whose vowel does not open ia, ie, iu.
std::vector<Gap> SyllableCandidates(const QString& text, QChar consonant) {
  std::vector<Gap> gaps;
  for (int i = 0; i + 1 < text.size(); ++i)
    if (text.at(i).toLower() == consonant && IsGapVowel(text, i + 1)) gaps.push_back({i, 2});
  return gaps;
}

const QStringList kSoftHardTable = {"c", "č", "ž", "š", "dz", "dž", "j", "ch", "g", "h", "k", "l"};

// i/y after a consonant of the soft, hard and neutral table (either case).
std::vector<Gap> ConsonantVowelCandidates(const QString& text) {
  std::vector<Gap> gaps;
  for (const QString& e : kSoftHardTable)
    for (int p = 0; p + e.size() < text.size(); ++p)
      if (text.mid(p, e.size()).toLower() == e && IsGapVowel(text, p + static_cast<int>(e.size())))
        gaps.push_back({p + static_cast<int>(e.size()), 1});
  return gaps;
}

// The gap of an exercise 8 word: the first consonant of the table (case
// sensitive) followed by i (not opening ia/ie/iu), í, y or ý.
std::vector<Gap> ConsonantVowelWordGap(const QString& text) {
  static const QStringList kTable = {"c", "č", "ž", "š", "dz", "dž", "j", "ch", "g", "h", "k", "l",
                                     "L", "K", "C", "Š", "G", "H"};
  for (const QString& e : kTable) {
    int result = -1;
    int at = static_cast<int>(text.indexOf(e + "i"));
    while (at >= 0 && !IsGapVowel(text, at + static_cast<int>(e.size())))
      at = static_cast<int>(text.indexOf(e + "i", at + 1));
    if (at >= 0) result = at;
    for (const QString v : {"í", "y", "ý"}) {
      const int a = static_cast<int>(text.indexOf(e + v));
      if (a >= 0) result = a;
    }
    if (result >= 0) return {{result + static_cast<int>(e.size()), 1}};
  }
  return {};
}

// Markers "." before a letter: the gaps in the text without its markers.
GapText MarkedGaps(const QString& marked) {
  GapText out;
  for (int i = 0; i < marked.size(); ++i) {
    if (marked.at(i) == '.' && i + 1 < marked.size()) {
      out.gaps.push_back({static_cast<int>(out.text.size()), 1});
      continue;
    }
    out.text += marked.at(i);
  }
  return out;
}

// Every gap the exercises 5 to 10 and 12 can place, per row.
std::vector<std::pair<QString, GapText>> AllGaps(const QString& table) {
  std::vector<std::pair<QString, GapText>> out;
  for (const Row& row : Sources(table).rows) {
    if (table == "exam5") {
      GapText g{row["word"], {}};
      for (const QString& p : row["pos"].split('/')) g.gaps.push_back({p.toInt() - 1, 1});
      out.push_back({row.id, g});
    } else if (table == "exam6") {
      GapText g{BeforeRemark(row["word"]), {}};
      if (row["category"] == "0") {
        const QChar c = QStringLiteral("dtn").at(qBound(0, row["letter"].toInt(), 2));
        const int at = SyllableGap(g.text, c, row["pos"]);
        if (at >= 0) g.gaps.push_back({at, 2});
      } else {
        for (QChar c : QStringLiteral("dtn"))
          for (const Gap& gap : SyllableCandidates(g.text, c)) g.gaps.push_back(gap);
      }
      out.push_back({row.id, g});
    } else if (table == "exam7") {
      GapText g{BeforeRemark(row["word"]), {}};
      for (int i = 0; i < g.text.size(); ++i)
        if (IsGapVowel(g.text, i)) g.gaps.push_back({i, 1});
      out.push_back({row.id, g});
    } else if (table == "exam8") {
      GapText g{BeforeRemark(row["word"]), {}};
      g.gaps = row["category"] == "0" ? ConsonantVowelWordGap(g.text) : ConsonantVowelCandidates(g.text);
      out.push_back({row.id, g});
    } else if (table == "exam9") {
      out.push_back({row.id, MarkedGaps(row["word"])});
    } else if (table == "exam10") {
      if (row["category"] == "8") {
        out.push_back({row.id, MarkedGaps(row["word"])});
        continue;
      }
      GapText g{row["word"], {}};
      const QChar c = QStringLiteral("bpmvrzsl").at(qBound(0, row["category"].toInt(), 7));
      for (const QString& pair : {QString(c) + "i", QString(c) + "í", QString(c) + "y", QString(c) + "ý",
                                  QString(c.toUpper()) + "i", QString(c.toUpper()) + "í",
                                  QString(c.toUpper()) + "y", QString(c.toUpper()) + "ý"}) {
        const int at = static_cast<int>(g.text.indexOf(pair));
        if (at >= 0) {
          g.gaps.push_back({at, 2});
          break;
        }
      }
      out.push_back({row.id, g});
    } else if (table == "exam12") {
      const int last = row["category"] == "0" ? 6 : 1;
      for (int k = 1; k <= last; ++k) out.push_back({row.id, MarkedGaps(row[QStringLiteral("word%1").arg(k)])});
    }
  }
  return out;
}

TEST(ContentRules, NoGapSplitsALetterOrHidesTheIOfADiphthong) {
  Problems problems;
  for (const QString table : {"exam5", "exam6", "exam7", "exam8", "exam9", "exam10", "exam12"}) {
    for (const auto& [id, g] : AllGaps(table)) {
      for (const Gap& gap : g.gaps) {
        if (gap.start < 0 || gap.start + gap.length > g.text.size()) {
          problems.Add(table, id, QStringLiteral("gap at %1 lies outside '%2'").arg(gap.start + 1).arg(g.text));
          continue;
        }
        const QString unit = SplitUnit(g.text, gap.start, gap.length);
        if (!unit.isEmpty())
          problems.Add(table, id, QStringLiteral("the gap '%1' in '%2' splits the letter %3")
                                      .arg(g.text.mid(gap.start, gap.length), g.text, unit));
      }
    }
  }
  EXPECT_TRUE(problems.empty()) << problems.text();
}

TEST(ContentRules, Exercise7TextsHoldTwoIYInOneWord) {
  Problems problems;
  for (const Row& row : Sources("exam7").rows) {
    int best = 0;
    for (const QString& word : BeforeRemark(row["word"]).split(' ')) {
      int n = 0;
      for (int i = 0; i < word.size(); ++i) n += IsGapVowel(word, i) ? 1 : 0;
      best = std::max(best, n);
    }
    if (best < 2)
      problems.Add("exam7", row.id, (row["category"] == "0" ? "the word '" : "no word of '") + row["word"] +
                                        "' holds two i/y");
  }
  EXPECT_TRUE(problems.empty()) << problems.text();
}

// Exercise 6 sentences get gaps for the consonants checked in the settings
// and are selected by their flags: a flag promises a candidate.
TEST(ContentRules, Exercises6And8TextsHoldACandidateForWhatTheyAreSelectedBy) {
  Problems problems;
  for (const Row& row : Sources("exam6").rows) {
    const QString text = BeforeRemark(row["word"]);
    if (row["category"] == "1") {
      if (!row["letter"].contains('1')) problems.Add("exam6", row.id, "the sentence has no d/t/n + i/y");
      for (int k = 0; k < 3 && k < row["letter"].size(); ++k)
        if (row["letter"].at(k) == '1' && SyllableCandidates(text, QStringLiteral("dtn").at(k)).empty())
          problems.Add("exam6", row.id, QStringLiteral("flagged for %1i/%1y without one").arg(QStringLiteral("dtn").at(k)));
    } else if (SyllableGap(text, QStringLiteral("dtn").at(qBound(0, row["letter"].toInt(), 2)), row["pos"]) < 0) {
      problems.Add("exam6", row.id, "no syllable of its consonant where pos looks");
    }
  }
  for (const Row& row : Sources("exam8").rows) {
    const QString text = BeforeRemark(row["word"]);
    // A sentence gets two gaps drawn from its list of candidates, so it needs
    // two entries (a vowel after ch or dž is listed twice).
    const auto gaps = row["category"] == "0" ? ConsonantVowelWordGap(text) : ConsonantVowelCandidates(text);
    const size_t need = row["category"] == "0" ? 1 : 2;
    if (gaps.size() < need)
      problems.Add("exam8", row.id, QStringLiteral("%1 i/y after c, č, ž, š, dz, dž, j, ch, g, h, k, l; needs %2")
                                        .arg(gaps.size()).arg(need));
  }
  EXPECT_TRUE(problems.empty()) << problems.text();
}

// A word of exercise 10 trains its selected word: the gap the exercise
// finds (the category's consonant with the first i, í, y or ý, in that
// order) hides a y or ý.
TEST(ContentRules, Exercise10WordsHideTheYOfTheSelectedWord) {
  Problems problems;
  for (const auto& [id, g] : AllGaps("exam10")) {
    if (g.gaps.empty()) continue;  // phrases and words without a pair are checked elsewhere
    const Gap& gap = g.gaps.front();
    if (gap.length == 2 && !QStringLiteral("yý").contains(g.text.at(gap.start + 1)))
      problems.Add("exam10", id, "the gap of '" + g.text + "' hides " + g.text.mid(gap.start, 2));
  }
  EXPECT_TRUE(problems.empty()) << problems.text();
}

// A part-of-speech task must have one answer only; its question word must
// fit the form shown.
TEST(ContentRules, Exercise13WordsHaveOnePartOfSpeechAndAFittingQuestion) {
  Problems problems;
  auto adjective_question = [](const QString& w) -> QString {
    if (w.endsWith("ova") || w.endsWith("ina")) return "čia?";
    if (w.endsWith("ove") || w.endsWith("ine")) return "čie?";
    if (w.endsWith("ov") || w.endsWith("in")) return "čí?";
    if (w.endsWith("ý") || w.endsWith("y") || w.endsWith("í") || w.endsWith("i")) return "aký?";
    if (w.endsWith("á") || w.endsWith("a") || w.endsWith("ia")) return "aká?";
    if (w.endsWith("é") || w.endsWith("e") || w.endsWith("ie")) return "aké?";
    return QString();
  };
  QMap<QString, QString> category_of;
  for (const Row& row : Sources("exam13").rows) {
    const QString w = row["word"];
    const QString q = row["question"];
    if (category_of.contains(w) && category_of[w] != row["category"])
      problems.Add("exam13", row.id, "'" + w + "' stands in two parts of speech");
    category_of[w] = row["category"];
    if (row["category"] == "1") {
      // Possessives in -ov are also genitive plurals of nouns (bratov).
      if (w.endsWith("ov")) problems.Add("exam13", row.id, "'" + w + "' is also a noun form");
      if (adjective_question(w) != q)
        problems.Add("exam13", row.id, "'" + w + "' answers " + adjective_question(w) + ", not " + q);
    } else if (row["category"] == "2") {
      QString fits;
      if (w.startsWith("bude ")) fits = "čo bude robiť?";
      else if (w.endsWith("l")) fits = "čo robil?";
      else if (!w.contains(' ') && !w.endsWith("ú") && !w.endsWith("ia") && !w.endsWith("la") &&
               !w.endsWith("li") && !w.endsWith("lo") && !w.endsWith("ť"))
        fits = "čo robí?";
      if (fits != q) problems.Add("exam13", row.id, "'" + w + "' does not answer " + q);
    } else if (row["category"] == "0" && q != "kto?" && q != "čo?") {
      problems.Add("exam13", row.id, "a noun answers kto? or čo?, not " + q);
    }
  }
  EXPECT_TRUE(problems.empty()) << problems.text();
}

TEST(ContentRules, Exercise15UsesEveryPatternAsARightAnswer) {
  static const QStringList kPatterns = {".", "-", "..", "-.", ".-", ".-.", "-..", "..-", "...", "-.-"};
  Problems problems;
  for (const QString& p : kPatterns)
    if (CountWhere(Sources("exam15"), [&](const Row& r) { return r["category"] == p; }) == 0)
      problems.Add("exam15", "-", "no word has the pattern " + p);
  EXPECT_TRUE(problems.empty()) << problems.text();
}

TEST(ContentRules, Exercise14WordsMostlyNeedALengthMark) {
  static const QRegularExpression kLong(QStringLiteral("[áéíóúý]"));
  const Source& source = Sources("exam14");
  const int marked = CountWhere(source, [](const Row& r) { return r["word"].contains(kLong); });
  EXPECT_GE(marked * 10, static_cast<int>(source.rows.size()) * 7)
      << marked << " of " << source.rows.size() << " words of exercise 14 need a length mark";
}

// The consonant clusters a Slovak syllable may open with, as far as the
// nonsense syllables use them.
bool PermittedOnset(const QString& onset) {
  static const QSet<QString> kClusters = {
      "bl", "br", "dl", "dr", "fl", "fr", "gl", "gr", "hl", "hr", "chl", "chr", "kl", "kr", "ml", "mr",
      "pl", "pr", "sl", "sr", "tl", "tr", "vl", "vr", "zl", "zr", "čl", "čr", "žl", "žr"};
  if (onset.isEmpty()) return true;
  const QStringList units = Units(onset);
  if (units.size() == 1) return !IsVowel(units[0].at(0));
  return kClusters.contains(onset);
}

// Nonsense syllables: not Slovak words, Slovak onsets and spelling, each
// item once, and pairs that contrast the syllables the reading aid colours.
TEST(ContentRules, Exercise17ItemsAreNonsenseThatSlovakCouldSpell) {
  Problems problems;
  static const QRegularExpression kWordSplit(QStringLiteral("[^\\w]+"), QRegularExpression::UseUnicodePropertiesOption);
  // Columns holding words and sentences (others hold syllables and letters).
  static const QStringList kTextColumns = {"word",    "word1",   "word2",   "word3",   "word4",
                                           "word5",   "word6",   "answer1", "answer2", "answer3"};
  QSet<QString> words;
  for (const QString& table : kTables) {
    if (table == "exam17" || table == "exam3") continue;
    for (const Row& row : Sources(table).rows)
      for (const QString& column : kTextColumns)
        for (const QString& w : QString(row[column]).remove('.').toLower().split(kWordSplit, Qt::SkipEmptyParts))
          words.insert(w);
  }
  QStringList items;
  QMap<QString, QString> id_of;
  QSet<QString> pairs;
  QMap<QChar, int> contrasts;
  static const QRegularExpression kOnset(QStringLiteral("^[^aáäeéiíoóôuúyý]*"));
  static const QRegularExpression kSoftY(QStringLiteral("(c|č|ď|ť|ň|ľ|j|š|ž)[yý]"));
  for (const Row& row : Sources("exam17").rows) {
    const QStringList parts = row["word"].split('/');
    if (row["category"] == "3") {
      QStringList sorted = parts;
      sorted.sort();
      if (parts.size() != 2 || parts[0] == parts[1]) problems.Add("exam17", row.id, "a pair needs two different items");
      if (pairs.contains(sorted.join('/'))) problems.Add("exam17", row.id, "the pair repeats");
      pairs.insert(sorted.join('/'));
      if (parts.size() == 2 && parts[0].size() == parts[1].size())
        for (int i = 0; i + 1 < parts[0].size(); ++i) {
          const QString a = parts[0].mid(i, 2), b = parts[1].mid(i, 2);
          if (a != b && a.at(0) == b.at(0) && QStringLiteral("dtn").contains(a.at(0)) &&
              QSet<QChar>({a.at(1), b.at(1)}) == QSet<QChar>({'i', 'y'}))
            ++contrasts[a.at(0)];
        }
    }
    for (const QString& item : parts) {
      if (row["category"] != "3" && id_of.contains(item)) problems.Add("exam17", row.id, "'" + item + "' repeats");
      id_of.insert(item, row.id);
      items << item;
      if (words.contains(item.toLower())) problems.Add("exam17", row.id, "'" + item + "' is a word of another exercise");
      const QString onset = kOnset.match(item).captured(0);
      if (!PermittedOnset(onset)) problems.Add("exam17", row.id, "no Slovak word opens with '" + onset + "'");
      if (item.contains(kSoftY) || item.contains("dzy") || item.contains("džy"))
        problems.Add("exam17", row.id, "'" + item + "' writes y after a soft consonant");
    }
  }
  for (QChar c : QStringLiteral("dtn"))
    if (contrasts.value(c) < 10)
      problems.Add("exam17", "-", QStringLiteral("only %1 pairs contrast %2i/%2y").arg(contrasts.value(c)).arg(c));
  bool available = false;
  const QSet<QString> unknown = UnknownWords(items, &available);
  if (available)
    for (const QString& item : items)
      if (!unknown.contains(item)) problems.Add("exam17", id_of.value(item), "'" + item + "' is a Slovak word");
  EXPECT_TRUE(problems.empty()) << problems.text();
}

// Words refused for a first reader (death, alcohol, prison, violence,
// pejoratives) are kept, reviewed, in refused-words.txt; no task holds one.
TEST(ContentRules, NoTaskHoldsAWordRefusedForChildren) {
  const QSet<QString> refused = ReadWordList(QStringLiteral(MIRVEL_REFUSED_WORDS));
  ASSERT_FALSE(refused.isEmpty());
  static const QRegularExpression kWordSplit(QStringLiteral("[^\\w]+"), QRegularExpression::UseUnicodePropertiesOption);
  Problems problems;
  for (const QString& table : kTables)
    for (const Row& row : Sources(table).rows)
      for (const QString& column : Sources(table).columns)
        for (const QString& w : QString(row[column]).remove('.').toLower().split(kWordSplit, Qt::SkipEmptyParts))
          if (refused.contains(w)) problems.Add(table, row.id, "'" + w + "' is refused for children");
  EXPECT_TRUE(problems.empty()) << problems.text();
}

// Motivational words speak to a girl and a boy alike: no gendered past
// tense or adjective addressed to the pupil.
TEST(ContentRules, MotivationalWordsFitAGirlAndABoy) {
  static const QRegularExpression kGendered(
      QStringLiteral("\\b(si|bol si|bola si)\\s+\\w+(ý|á|ný|ná)\\b|\\w+(l|la) si\\b"),
      QRegularExpression::UseUnicodePropertiesOption);
  Problems problems;
  for (const Row& row : Sources("motivation").rows)
    if (row["word"].contains(kGendered)) problems.Add("motivation", row.id, "'" + row["word"] + "' fits one gender only");
  EXPECT_TRUE(problems.empty()) << problems.text();
}

}  // namespace
}  // namespace mirvel
