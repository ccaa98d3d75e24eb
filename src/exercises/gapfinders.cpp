/*
 * Finds where the spelling exercises 5 to 10 put their gaps and builds the GapTask the page shows.
 * Positions are 1-based throughout: At maps them onto QString's 0-based indices and returns a null
 * character outside the text, so probing beyond either end is harmless. Each task builder finds
 * candidate positions with the finders, picks one or two with DrawGaps or DrawTwoDifferent, and
 * writes underscores into the solution with WithGaps. A task that cannot be shown goes through
 * Unshowable with a reason instead. The answer helpers then read the first gap of the pupil's text
 * to caption, colour and undo answers.
 */
#include "exercises/gapfinders.h"

#include <algorithm>
#include <array>

#include "exercises/texthelpers.h"

namespace mirvel {
namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// 1-based access; a null character outside the text.
QChar At(const QString& text, int p) { return p >= 1 && p <= text.size() ? text.at(p - 1) : QChar(); }

const QString& Vowels() {
  static const QString v = U("iíyý");
  return v;
}

// The table of consonants that exercise 8 puts an i/y vowel after.
const std::array<QString, 18>& ConsonantTable() {
  // Order matters: FindConsonantVowelGap returns a result for the first entry that yields one, and
  // ListConsonantVowelGaps scans only the first twelve, lower-case entries.
  static const std::array<QString, 18> t = {U("c"), U("č"), U("ž"), U("š"), U("dz"), U("dž"), U("j"), U("ch"), U("g"),
                                             U("h"), U("k"), U("l"), U("L"), U("K"), U("C"), U("Š"), U("G"), U("H")};
  return t;
}

// The character at p is the second letter of ch, dz or dž (a two-letter unit
// of the language, never split by a gap).
bool SecondOfUnit(const QString& text, int p) {
  if (p < 2) return false;
  int length = 0;
  // p - 2 is the 0-based index of the character before p. In "dzi" with p = 2, "dz" starts at
  // index 0 with length 2, so the z is a second letter.
  return IsLetterUnitAt(text, p - 2, &length) && length == 2;
}

// The consonant (either case) at p is followed by an open vowel.
bool SyllableAt(const QString& text, int p, QChar consonant) {
  // Comparing toLower lets a capital consonant match a lower-case argument.
  return At(text, p).toLower() == consonant && !SecondOfUnit(text, p) && OpenVowelAt(text, p + 1);
}

QString Replaced(QString text, int p, const QString& gap) {
  // p is 1-based, hence p - 1. Exactly gap.size() characters are replaced by the same number, so
  // the text keeps its length and other positions stay valid.
  text.replace(p - 1, gap.size(), gap);
  return text;
}

// Gaps of the given length at the positions, into the solution.
QString WithGaps(const QString& solution, const QList<int>& positions, int gap_length) {
  QString t = solution;
  for (int p : positions) t = Replaced(t, p, QString(gap_length, u'_'));
  return t;
}

// One position, or two different ones, drawn from the candidates.
QList<int> DrawGaps(const QList<int>& candidates, const RandomInt& random) {
  // With zero or one candidate the task gets that many gaps.
  if (candidates.size() < 2) return candidates;
  const auto [a, b] = DrawTwoDifferent(static_cast<int>(candidates.size()), random);
  return {candidates.at(a), candidates.at(b)};
}

GapTask Shown(const QString& solution, const QList<int>& gaps, int gap_length) {
  GapTask t;
  t.solution = solution;
  t.gap_length = gap_length;
  t.presented = WithGaps(solution, gaps, gap_length);
  return t;
}

}  // namespace

// presented equals solution, and gap_length keeps its default of 1.
GapTask Unshowable(const QString& solution, const QString& problem) {
  GapTask t;
  t.solution = solution;
  t.presented = solution;
  t.problem = problem;
  return t;
}

bool IsIYVowel(QChar c) { return !c.isNull() && Vowels().contains(c); }

bool OpenVowelAt(const QString& text, int p) {
  if (!IsIYVowel(At(text, p))) return false;
  const QChar next = At(text, p + 1);
  // Past the end `next` is null, so a vowel that ends the text counts as open.
  return next != u'a' && next != u'e' && next != u'u';
}

QString SearchText(const QString& word) {
  const int bracket = static_cast<int>(word.indexOf(u'('));
  return bracket < 0 ? word : word.left(bracket);
}

int FindSyllableGap(const QString& text, QChar consonant, const QString& pos) {
  int result = 0;
  // Position 1 is only a guess; the check below accepts it only when the word starts with the
  // consonant and an open vowel.
  if (pos == QLatin1String("0")) {
    result = 1;
  } else if (pos == QLatin1String("1") || pos == QLatin1String("2")) {
    const bool last = pos == QLatin1String("2");
    // Each of i, í, y, ý is tried in turn, and any later vowel that qualifies overwrites result.
    // The pair chosen is therefore the one for the last qualifying vowel in that order, not the
    // first or last in the text.
    for (QChar v : Vowels()) {
      const QString pair = QString(consonant) + v;
      const int found = static_cast<int>(last ? text.lastIndexOf(pair) : text.indexOf(pair));
      if (found >= 0 && SyllableAt(text, found + 1, consonant)) result = found + 1;
    }
  }
  // Unlike SyllableAt, this needs the consonant exactly in lower case. Any pos other than "0", "1"
  // or "2" leaves result at 0 and falls through to the search.
  if (result > 0 && SyllableAt(text, result, consonant) && At(text, result) == consonant) return result;
  // The position the task names holds no such syllable: the first one there is.
  for (int p = 1; p < text.size(); ++p) {
    if (At(text, p) == consonant && SyllableAt(text, p, consonant)) return p;
  }
  return 0;
}

QList<int> ListSyllableGaps(const QString& text, QChar consonant) {
  QList<int> out;
  // SyllableAt's toLower also admits capitals here. The last character is never checked, since no
  // vowel could follow it.
  for (int p = 1; p < text.size(); ++p) {
    if (SyllableAt(text, p, consonant)) out << p;
  }
  return out;
}

QList<int> ListVowelGaps(const QString& text) {
  QList<int> out;
  for (int p = 1; p <= text.size(); ++p) {
    if (OpenVowelAt(text, p)) out << p;
  }
  return out;
}

bool SameWord(const QString& text, int p, int q) {
  // Arguments may come in either order.
  if (p > q) std::swap(p, q);
  for (int k = p; k <= q; ++k) {
    // Only a space separates words; punctuation does not.
    if (At(text, k) == u' ') return false;
  }
  return true;
}

int FindConsonantVowelGap(const QString& text) {
  for (const QString& e : ConsonantTable()) {
    int result = 0;
    for (QChar v : Vowels()) {
      // Every occurrence of entry + vowel is tried until one qualifies. As in FindSyllableGap, a
      // later vowel that qualifies overwrites result within the same entry.
      for (int from = 0;;) {
        const int found = static_cast<int>(text.indexOf(e + v, from));
        if (found < 0) break;
        // found is 0-based, so found + 1 is the 1-based start of the consonant; adding its length
        // gives the vowel. For "chyba", "chy" is found at 0 and p = 3.
        const int p = found + 1 + static_cast<int>(e.size());
        // A single letter that ends a two-letter unit (the h of ch) belongs to that unit's entry.
        if (OpenVowelAt(text, p) && !(e.size() == 1 && SecondOfUnit(text, found + 1))) {
          result = p;
          break;
        }
        // Resuming one past the match also finds overlapping occurrences.
        from = found + 1;
      }
    }
    if (result > 0) return result;
  }
  return 0;
}

QList<int> ListConsonantVowelGaps(const QString& text) {
  QList<int> out;
  // Entries 12 to 17 are not scanned; the toLower comparison already matches capitals against the
  // lower-case entries. The h and ž entries also match inside ch and dž, which is why those vowels
  // appear twice.
  for (int k = 0; k < 12; ++k) {
    const QString& e = ConsonantTable().at(k);
    const int n = static_cast<int>(e.size());
    for (int p = 1; p + n <= text.size(); ++p) {
      bool holds = true;
      for (int j = 0; j < n; ++j) holds = holds && At(text, p + j).toLower() == e.at(j);
      if (holds && OpenVowelAt(text, p + n)) out << p + n;
    }
  }
  return out;
}

int FindSelectedGap(const QString& text, QChar consonant) {
  // Every vowel is tried with the lower-case consonant before any is tried with the capital.
  for (QChar c : {consonant, consonant.toUpper()}) {
    for (QChar v : Vowels()) {
      for (int from = 0;;) {
        const int found = static_cast<int>(text.indexOf(QString(c) + v, from));
        if (found < 0) break;
        // found + 1 is the consonant's 1-based position and found + 2 that of the vowel.
        if (OpenVowelAt(text, found + 2) && !SecondOfUnit(text, found + 1)) return found + 1;
        from = found + 1;
      }
    }
  }
  return 0;
}

QChar SelectedConsonant(int category) {
  static const QString letters = QStringLiteral("bpmvrzsl");
  return category >= 0 && category < letters.size() ? letters.at(category) : QChar(u'x');
}

std::pair<int, int> DrawTwoDifferent(int n, const RandomInt& random) {
  // The clamps keep both indices in range whatever random returns. b is drawn from one place fewer
  // and shifted past a: with n = 5 and a = 2, a drawn 2 becomes b = 3, so b never equals a.
  const int a = std::clamp(random(n), 0, n - 1);
  int b = std::clamp(random(n - 1), 0, n - 2);
  if (b >= a) ++b;
  return {a, b};
}

GapTask MirrorTask(const QString& word, const QString& pos, bool sentences, const RandomInt& random) {
  QList<int> usable;
  for (const QString& field : pos.split(FieldSeparator)) {
    bool ok = false;
    // A field that is not a number leaves ok false. A position outside the word makes At return
    // null, which is no letter.
    const int p = field.trimmed().toInt(&ok);
    const QChar c = At(word, p);
    const bool letter = c == u'b' || c == u'd' || c == u'p';
    if (ok && letter && !(c == u'd' && (At(word, p + 1) == u'z' || At(word, p + 1) == U("ž").at(0))) &&
        !usable.contains(p))
      usable << p;
    // With words only the first usable field counts.
    if (!sentences && !usable.isEmpty()) break;
  }
  if (usable.isEmpty()) return Unshowable(word, U("pos neukazuje na malé b, d ani p"));
  return Shown(word, sentences ? DrawGaps(usable, random) : QList<int>{usable.first()}, 1);
}

GapTask GrammarTask(int exam, const GrammarSource& source, const GrammarOptions& options, const RandomInt& random) {
  const QString& word = source.word;
  // search is a prefix of word, so positions found in it are also valid positions in word.
  const QString search = SearchText(word);
  switch (exam) {
    case 6: {
      if (!options.sentences) {
        const int letter = source.letter.trimmed().toInt();
        // A letter that is not a number reads as 0 (d). A larger number such as "5" is clamped to
        // 2 (n).
        const QChar consonant = QStringLiteral("dtn").at(std::clamp(letter, 0, 2));
        const int p = FindSyllableGap(search, consonant, source.pos.trimmed());
        if (p == 0) return Unshowable(word, U("slovo nemá slabiku %1i/%1y").arg(consonant));
        // The gap of length 2 covers the consonant and its vowel.
        return Shown(word, {p}, 2);
      }
      QList<int> candidates;
      // Candidates of all enabled consonants are pooled, so DrawGaps picks among them as one list.
      for (QChar c : QStringLiteral("dtn")) {
        if (options.consonants.contains(c)) candidates += ListSyllableGaps(search, c);
      }
      if (candidates.isEmpty()) return Unshowable(word, U("veta nemá slabiku di/dy, ti/ty ani ni/ny"));
      return Shown(word, DrawGaps(candidates, random), 2);
    }
    case 7: {
      const QList<int> candidates = ListVowelGaps(search);
      if (candidates.isEmpty()) return Unshowable(word, U("text nemá i/y"));
      QList<std::pair<int, int>> pairs;
      // Only pairs of open vowels in the same word are kept, so both gaps fall in one word.
      for (int a = 0; a < candidates.size(); ++a)
        for (int b = a + 1; b < candidates.size(); ++b)
          if (SameWord(search, candidates.at(a), candidates.at(b))) pairs.append({candidates.at(a), candidates.at(b)});
      // No word with two of them: the one gap there is.
      if (pairs.isEmpty()) return Shown(word, {candidates.at(random(static_cast<int>(candidates.size())))}, 1);
      // The clamp keeps the index valid whatever random returns.
      const auto [p, q] = pairs.at(std::clamp(random(static_cast<int>(pairs.size())), 0, int(pairs.size()) - 1));
      return Shown(word, {p, q}, 1);
    }
    case 8: {
      if (!options.sentences) {
        const int p = FindConsonantVowelGap(search);
        if (p == 0) return Unshowable(word, U("slovo nemá i/y po obojakej spoluhláske"));
        return Shown(word, {p}, 1);
      }
      const QList<int> candidates = ListConsonantVowelGaps(search);
      if (candidates.isEmpty()) return Unshowable(word, U("veta nemá i/y po obojakej spoluhláske"));
      return Shown(word, DrawGaps(candidates, random), 1);
    }
    case 9: {
      // indexOf gives -1 without a ".", so marker becomes 0; otherwise marker is the dot's 1-based
      // position.
      const int marker = static_cast<int>(word.indexOf(u'.')) + 1;
      const QChar letter = At(word, marker + 1);
      if (marker == 0 || (letter != U("ä").at(0) && letter != u'e'))
        return Unshowable(RemoveChar(word, u'.'), U("bodka nestojí pred ä ani e"));
      QString solution = word;
      // Removing the dot moves the letter after it onto the marker's position. For "ab.ec" marker
      // = 3, the solution is "abec", and the gap at 3 hides the e.
      solution.remove(marker - 1, 1);
      return Shown(solution, {marker}, 1);
    }
    case 10: {
      if (!options.sentences) {
        const QChar consonant = SelectedConsonant(source.category);
        const int p = FindSelectedGap(word, consonant);
        if (p == 0) return Unshowable(word, U("slovo nemá %1i/%1y").arg(consonant));
        return Shown(word, {p}, 2);
      }
      QString text = word;
      // Spaces are doubled before the markers are read, so the solution keeps the doubled spaces.
      text.replace(u' ', QStringLiteral("  "));
      QList<int> markers;
      for (const QString& field : ListMarkedGaps(text).split(FieldSeparator, Qt::SkipEmptyParts)) {
        const int p = field.toInt();
        // p is the marker's 1-based position, so p + 1 is the letter after it.
        if (OpenVowelAt(text, p + 1)) markers << p;
      }
      // The solution has no markers: each chosen one's letter moves one place left per marker before it.
      const QList<int> chosen = DrawGaps(markers, random);
      QList<int> gaps;
      // With markers at 3 and 8, choosing 8 counts two dots in text.left(8), so the gap lands at 8
      // - 2 + 1 = 7, the letter's place once both dots are gone.
      for (int p : chosen) gaps << p - CountChar(text.left(p), u'.') + 1;
      const QString solution = RemoveChar(text, u'.');
      if (markers.isEmpty()) return Unshowable(solution, U("spojenie nemá bodku pred i/y"));
      return Shown(solution, gaps, 1);
    }
    default:
      // Exercise 5 is built by MirrorTask, not here.
      return Unshowable(word, U("cvičenie nemá medzery"));
  }
}

int FirstGap(const QString& text, int gap_length) {
  // indexOf's -1 when no gap is found becomes 0.
  return static_cast<int>(text.indexOf(QString(gap_length, u'_'))) + 1;
}

QString EraseLastAnswer(const QString& text, const QString& presented, int gap_length) {
  const QString gap(gap_length, u'_');
  int p = static_cast<int>(presented.indexOf(gap));
  // When text has no "_" left, every gap is filled, so the last gap of presented is reopened.
  if (!text.contains(u'_')) p = static_cast<int>(presented.lastIndexOf(gap));
  // A gap that would run past the end of text leaves text unchanged.
  if (p < 0 || p + gap_length > text.size()) return text;
  return Replaced(text, p + 1, gap);
}

QStringList AnswerCaptions(int exam, bool four_buttons, const QString& solution, const QString& text, int gap_length) {
  if (exam == 9) return {U("ä"), QStringLiteral("e")};
  const int p = FirstGap(text, gap_length);
  if (p == 0) return {};
  // For a two-character gap, the solution's consonant at the gap prefixes each caption.
  const QString prefix = gap_length == 2 ? QString(At(solution, p)) : QString();
  // The vowel is the gap's last character in the solution.
  const QChar vowel = At(solution, p + gap_length - 1);
  // Exercise 6 always gets two buttons.
  if (four_buttons && exam != 6) return {prefix + u'i', prefix + U("í"), prefix + u'y', prefix + U("ý")};
  return {prefix + ILetterFor(vowel), prefix + YLetterFor(vowel)};
}

int AnswerColourIndex(const QString& answer) {
  int colour = -1;
  const struct {
    const char* part;
    int colour;
  } tests[] = {{"ov", 3}, {"ou", 2}, {"i", 3}, {"í", 3}, {"y", 2}, {"ý", 2}, {"ä", 3}, {"e", 2}};
  // Every test is applied and a later match overrides an earlier one. "dy" matches only "y" and
  // gets 2, while an answer containing both i and y takes y's colour.
  for (const auto& t : tests) {
    if (answer.contains(U(t.part))) colour = t.colour;
  }
  return colour;
}

QStringList DrawWordList(const QStringList& category_words, const QString& task_word, const RandomInt& random) {
  QList<int> eligible;
  for (int i = 0; i < category_words.size(); ++i) {
    // Every copy of the task's word is excluded.
    if (category_words.at(i) != task_word) eligible << i;
  }
  QStringList out;
  // takeAt removes each drawn index, so no word is drawn twice.
  while (out.size() < 10 && !eligible.isEmpty()) {
    const int k = std::clamp(random(static_cast<int>(eligible.size())), 0, int(eligible.size()) - 1);
    out << category_words.at(eligible.takeAt(k));
  }
  if (out.size() == 10) {
    // A full list of ten has one word overwritten, so it stays at ten. A shorter list gets the
    // task's word inserted at one of its n places.
    out[std::clamp(random(10), 0, 9)] = task_word;
  } else {
    const int n = static_cast<int>(out.size()) + 1;
    out.insert(std::clamp(random(n), 0, n - 1), task_word);
  }
  return out;
}

}  // namespace mirvel
