/*
 * Implements the vowel-length helpers. Two parallel six-letter tables pair each long vowel with
 * its short partner by position, so lookups and toggles share one index. Pattern options are drawn
 * from the ten-entry pattern table and mixed by ShuffleOptions. PlaceSyllableMarks lays out the
 * entered marks by summing letter widths from the word's first letter.
 */
#include "exercises/lengthmarks.h"

#include <algorithm>

#include "exercises/texthelpers.h"

namespace mirvel {
namespace {

constexpr char16_t kLong[] = u"áéíóúý";
constexpr char16_t kShort[] = u"aeiouy";
constexpr int kVowelPairs = 6;
constexpr int kOptionSwaps = 36;

int IndexIn(const char16_t* table, QChar c) {
  for (int i = 0; i < kVowelPairs; ++i)
    if (table[i] == c.unicode()) return i;
  return -1;
}

}  // namespace

bool IsLongVowel(QChar c) { return IndexIn(kLong, c) >= 0; }

bool IsToggleableVowel(QChar c) { return IsLongVowel(c) || IndexIn(kShort, c) >= 0; }

QChar ToggleLength(QChar c) {
  // The same index in both tables gives the partner: é at 1 becomes e, and e becomes é.
  if (const int i = IndexIn(kLong, c); i >= 0) return QChar(kShort[i]);
  if (const int i = IndexIn(kShort, c); i >= 0) return QChar(kLong[i]);
  return c;
}

QList<int> DifferingLetters(const QString& shown, const QString& solution) {
  QList<int> out;
  for (int i = 0; i < shown.size(); ++i)
    if (i >= solution.size() || shown.at(i) != solution.at(i)) out << i;
  return out;
}

const QStringList& LengthPatterns() {
  static const QStringList patterns{QStringLiteral("."),   QStringLiteral("-"),   QStringLiteral(".."),
                                    QStringLiteral("-."),  QStringLiteral(".-"),  QStringLiteral(".-."),
                                    QStringLiteral("-.."), QStringLiteral("..-"), QStringLiteral("..."),
                                    QStringLiteral("-.-")};
  return patterns;
}

int LengthPatternIndex(const QString& pattern) {
  const QStringList& table = LengthPatterns();
  for (int i = 0; i < table.size(); ++i)
    if (table.at(i).compare(pattern, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QStringList DrawPatternOptions(const QString& right, const RandomInt& random) {
  const int k = LengthPatternIndex(right);
  if (k < 0) return {};
  // A one-syllable word is offered only the three shortest patterns.
  const int n = right.size() == 1 ? 3 : static_cast<int>(LengthPatterns().size());
  int q = 0;
  int p = 0;
  // Redraw until the two extra indices differ from each other and from k. With right "-" (k 1, n
  // 3) only 0 and 2 remain, giving ".", ".." and "-" in some order.
  do {
    q = random(n);
    p = random(n);
  } while (q == p || q == k || p == k);
  QStringList options{LengthPatterns().at(q), LengthPatterns().at(p), LengthPatterns().at(k)};
  ShuffleOptions(&options, random);
  return options;
}

void ShuffleOptions(QStringList* options, const RandomInt& random) {
  const int n = static_cast<int>(options->size());
  if (n < 2) return;
  for (int i = 0; i < kOptionSwaps; ++i) options->swapItemsAt(random(n), random(n));
}

QVector<SyllableMark> PlaceSyllableMarks(const WordBox& word, const QString& syllables, const QString& entries) {
  QVector<SyllableMark> marks;
  const int letters = static_cast<int>(std::min(word.x.size(), word.width.size()));
  // Marks start at the first letter's x, or at the box's left edge when there are no letters.
  // Later letters' x values are never read; only widths are summed.
  int x = letters > 0 ? word.x.at(0) : word.left;
  int next = 0;
  for (int i = 0; i < entries.size(); ++i) {
    // Syllable i is field i + 1. A missing field has length 0, so its mark has no width.
    const int length = static_cast<int>(NthField(syllables, FieldSeparator, i + 1).size());
    int right = x;
    // Letters past the word's end add nothing. With widths 10, 12, 8 and syllable lengths 2 and 1,
    // the marks span 22 plus two gaps, then 8 plus one gap.
    for (int k = next; k < next + length && k < letters; ++k) right += word.width.at(k) + kLetterGap;
    next += length;
    marks.append({x, right, entries.at(i) != u'.'});
    x = right;
  }
  return marks;
}

}  // namespace mirvel
