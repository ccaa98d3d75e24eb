/*
 * Builds the tasks of exercises 11 to 13 and answers their teaching aids from plain values,
 * reusing the GapTask type and gap helpers of the i/y exercises. Exercise 11 hides the last
 * -ov/-ou ending. Exercise 12 turns "." markers before i/y letters into one-character gaps, and
 * draws which case form a phrase is asked in from the checked items. Exercise 13 shuffles the
 * question words and advances a task's state as part-of-speech buttons are pressed. Draw clamps
 * every random value into range, so a generator returning out-of-range numbers cannot index past a
 * list.
 */
#include "exercises/grammaraids.h"

#include <algorithm>

#include "exercises/texthelpers.h"

namespace mirvel {
namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// A draw from 0 .. m - 1 that stays there whatever the generator returns.
int Draw(const RandomInt& random, int m) { return std::clamp(random(m), 0, m - 1); }

// An index outside items counts as unchecked.
bool Checked(const QList<bool>& items, int index) { return index >= 0 && index < items.size() && items.at(index); }

// The markers (positions of ".") that stand before a letter a gap may hide.
QList<int> UsableMarkers(const QString& text) {
  QList<int> out;
  for (const QString& field : ListMarkedGaps(text).split(FieldSeparator, Qt::SkipEmptyParts)) {
    const int p = field.toInt();
    // p is the marker's 1-based position, so text.at(p) is the letter after it. The p < size check
    // drops a marker that ends the text.
    if (p < text.size() && IsIYVowel(text.at(p))) out << p;
  }
  return out;
}

bool ContainsIgnoringCase(const QStringList& list, const QString& text) {
  return list.contains(text, Qt::CaseInsensitive);
}

}  // namespace

// Exercise 11 ------------------------------------------------------------

int GenderOf(int category) { return category == 0 ? 0 : 1; }

QString EndingOf(int category) { return category == 0 ? QStringLiteral("ov") : QStringLiteral("ou"); }

GapTask EndingTask(const QString& word2, int category) {
  const QString ending = EndingOf(category);
  // The last occurrence is taken, so an earlier "ov" in the stem stays visible: "xovov" becomes
  // "xov__".
  const int p = static_cast<int>(word2.lastIndexOf(ending));
  if (p < 0) return Unshowable(word2, U("slovo nemá koncovku -%1").arg(ending));
  GapTask t;
  t.solution = word2;
  t.presented = word2;
  t.presented.replace(p, 2, QStringLiteral("__"));
  t.gap_length = 2;
  return t;
}

bool UsesGenderAid(bool teaching, bool aid_off) { return teaching && !aid_off; }

bool GenderAidRight(int button, int category) { return button == GenderOf(category); }

QStringList EndingCaptions(bool swapped) {
  return swapped ? QStringList{QStringLiteral("ou"), QStringLiteral("ov")}
                 : QStringList{QStringLiteral("ov"), QStringLiteral("ou")};
}

// Exercise 12 ------------------------------------------------------------

int DrawPhraseForm(bool teaching, int category, const QList<bool>& items, const RandomInt& random) {
  bool noun_case = false;
  // Only items 0 to 4, the noun cases, count here.
  for (int k = 0; k < kGenericItem; ++k) noun_case = noun_case || Checked(items, k);
  const bool generic = category == kGenericCategory;
  if (teaching) {
    if (generic || !noun_case) return 0;
    int k = 0;
    do {
      k = Draw(random, 5);
    } while (!Checked(items, k));
    // Item 0 gives form 1 or 2; otherwise k = 1 gives 3 and k = 4 gives 6.
    return k == 0 ? 1 + Draw(random, 2) : k + 2;
  }
  // A generic task in testing mode has form 1 when "druhové" is checked, else 0.
  if (generic) return Checked(items, kGenericItem) ? 1 : 0;
  if (!noun_case) return 0;
  int i = 0;
  do {
    i = 1 + Draw(random, 5);
  } while (!Checked(items, i - 1));
  // Here i is item + 1: i = 1 gives form 1 or 2, i = 2 gives 3 and i = 5 gives 6, matching
  // teaching mode.
  return i == 1 ? 1 + Draw(random, 2) : i + 1;
}

GapTask CasePhraseTask(const QString& phrase) {
  const QString solution = RemoveChar(phrase, u'.');
  const QList<int> markers = UsableMarkers(phrase);
  if (markers.isEmpty()) return Unshowable(solution, U("spojenie nemá bodku pred i/y"));
  const int p = static_cast<int>(phrase.indexOf(u'.')) + 1;
  // p is the 1-based position of the first "."; it must be a usable marker.
  if (p != markers.first()) return Unshowable(solution, U("prvá bodka spojenia nestojí pred i/y"));
  QString presented = phrase;
  // The dot and its letter become one "_", which sits where the letter stands once the solution
  // drops the dot.
  presented.replace(p - 1, 2, QStringLiteral("_"));
  GapTask t;
  t.solution = solution;
  // A second marker would leave a "." that the solution does not have.
  t.presented = RemoveChar(presented, u'.');
  t.gap_length = 1;
  return t;
}

QString LastWord(const QString& text) { return text.mid(text.lastIndexOf(u' ') + 1); }

GapTask AdjectiveSentenceTask(const QString& sentence, const RandomInt& random) {
  QString s = sentence;
  s.replace(u' ', QStringLiteral("  "));
  // The sentence's own full stop goes with the markers, and one is appended so both texts end
  // alike.
  const QString solution = RemoveChar(s, u'.') + u'.';
  const QList<int> markers = UsableMarkers(s);
  if (markers.isEmpty()) return Unshowable(solution, U("veta nemá bodku pred i/y"));
  QList<int> taken = {markers.first()};
  if (markers.size() >= 2) {
    const auto [a, b] = DrawTwoDifferent(static_cast<int>(markers.size()), random);
    taken = {markers.at(a), markers.at(b)};
  }
  // Each taken marker with its letter becomes "__", the markers go, and
  // "__" becomes the one-character gap where the solution has the letter.
  QString t = s;
  // "__" keeps the text's length, so the next taken marker's position is still valid.
  for (int p : taken) t.replace(p - 1, 2, QStringLiteral("__"));
  t = RemoveChar(t, u'.') + u'.';
  t.replace(QStringLiteral("__"), QStringLiteral("_"));
  GapTask g;
  g.solution = solution;
  g.presented = t;
  g.gap_length = 1;
  return g;
}

CaseQuestion CaseButtons(int form) {
  CaseQuestion q;
  // An unknown form falls back to button 0.
  q.right = std::max(0, RightCaseButton(form));
  if (form == 1 || form == 2) {
    q.buttons = 2;
    q.captions = {{U("ten - jeden"), QString(), U("1. pád jednotné číslo")},
                  {U("tí - viacerí"), QString(), U("1. pád množné číslo")}};
    q.colours = {2, 3};
    return q;
  }
  q.buttons = 4;
  q.captions = {{U("tých"), U("2. alebo 4. pád")},
                {U("tým"), U("3. pád")},
                {U("o tých"), U("5. pád")},
                {U("s tými"), U("6. pád")}};
  q.colours = {2, 2, 2, 2};
  return q;
}

int RightCaseButton(int form) {
  switch (form) {
    case 1:
    case 3:
      return 0;
    case 2:
    case 4:
      return 1;
    case 5:
      return 2;
    case 6:
      return 3;
    default:
      return -1;
  }
}

QString SpokenCaption(const QStringList& lines) {
  QStringList shown;
  for (const QString& line : lines)
    if (!line.trimmed().isEmpty()) shown << line.trimmed();
  return shown.join(QStringLiteral(", "));
}

QStringList AdjectiveCaptions(bool four_buttons, bool swapped, const QString& solution, const QString& text,
                              const QString& presented) {
  int p = FirstGap(text, 1);
  // While the case question hides the gap, text has none and presented is used instead.
  if (p == 0) p = FirstGap(presented, 1);
  if (p == 0) return {};
  if (four_buttons) return {U("i"), U("í"), U("y"), U("ý")};
  // A gap past the end of the solution gives a null vowel.
  const QChar vowel = p <= solution.size() ? solution.at(p - 1) : QChar();
  const QString i = ILetterFor(vowel);
  const QString y = YLetterFor(vowel);
  return swapped ? QStringList{y, i} : QStringList{i, y};
}

// Exercise 13 ------------------------------------------------------------

const QStringList& NounQuestions() {
  static const QStringList q = {U("kto?"), U("čo?")};
  return q;
}

const QStringList& AdjectiveQuestions() {
  static const QStringList q = {U("aký?"), U("aká?"), U("aké?"), U("čí?"), U("čia?"), U("čie?")};
  return q;
}

const QStringList& VerbQuestions() {
  static const QStringList q = {U("čo robí?"), U("čo robil?"), U("čo bude robiť?")};
  return q;
}

int QuestionPart(const QString& question) {
  // Verb questions are checked first, then adjective questions; noun questions must match exactly,
  // case included.
  if (ContainsIgnoringCase(VerbQuestions(), question)) return kVerb;
  if (ContainsIgnoringCase(AdjectiveQuestions(), question)) return kAdjective;
  if (NounQuestions().contains(question)) return kNoun;
  return -1;
}

QStringList QuestionSlots(const QString& question, const RandomInt& random) {
  auto pick = [&](const QStringList& table) {
    // The task's own question is kept as written when its table holds it, ignoring case; otherwise
    // a random entry of the table is used.
    return ContainsIgnoringCase(table, question) ? question : table.at(Draw(random, static_cast<int>(table.size())));
  };
  QStringList slots = NounQuestions();
  slots << pick(AdjectiveQuestions());
  slots << pick(VerbQuestions());
  // Forty-eight swaps of two places drawn from the four slots.
  for (int k = 0; k < 48; ++k) slots.swapItemsAt(Draw(random, 4), Draw(random, 4));
  return slots;
}

int RightQuestionButton(const QStringList& slots, const QString& question) {
  // pick places the question itself, so an exact match finds it whenever it came from an adjective
  // or verb table.
  return static_cast<int>(slots.lastIndexOf(question));
}

int PressPartOfSpeech(int state, int tag, bool teaching) {
  // A judged task keeps its state, so later presses change nothing.
  if (state == kPartRight || state == kPartWrong) return state;
  // No button is right for a task of an unknown part: judged wrong at once.
  if (!KnownPartOfSpeech(state)) return kPartWrong;
  if (tag == state) return kPartRight;
  // In testing mode a wrong press judges the task; in teaching mode the state stays so the pupil
  // can try again.
  return teaching ? state : kPartWrong;
}

bool KnownPartOfSpeech(int category) { return category >= kNoun && category <= kVerb; }

}  // namespace mirvel
