#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

#include "exercises/letterunits.h"

namespace mirvel {

// Where the spelling exercises 5 to 10 place their gaps, and what the answer
// buttons offer for a gap. Positions are 1-based. The vowels of the i/y
// exercises are i, í, y and ý in lower case; such a vowel followed by a, e or
// u (the i of ia, ie, iu) is never a gap.

bool IsIYVowel(QChar c);
// The character at p is an i/y vowel that may become a gap.
bool OpenVowelAt(const QString& text, int p);
// The text before its first "(": the part in parentheses gets no gap.
QString SearchText(const QString& word);

// Exercise 6, words: the position of the consonant (d, t or n) of the
// syllable to hide; pos "0" the first letter, "1" the first, "2" the last
// occurrence of the pair; 0 when the word holds no such syllable.
int FindSyllableGap(const QString& text, QChar consonant, const QString& pos);
// Exercise 6, sentences: every consonant (either case) followed by an open vowel.
QList<int> ListSyllableGaps(const QString& text, QChar consonant);
// Exercise 7: every open vowel.
QList<int> ListVowelGaps(const QString& text);
// No space between p and q (both included).
bool SameWord(const QString& text, int p, int q);
// Exercise 8, words: the vowel after the first consonant of the table
// (c, č, ž, š, dz, dž, j, ch, g, h, k, l, then L, K, C, Š, G, H) that is
// followed by an i/y vowel; 0 when none.
int FindConsonantVowelGap(const QString& text);
// Exercise 8, sentences: the vowels after the first twelve consonants of the
// table in either case, listed per consonant in table order (a vowel after
// ch or dž is listed twice).
QList<int> ListConsonantVowelGaps(const QString& text);
// Exercise 10, words: the first consonant + i, í, y, ý (then the capital
// consonant) not split from a two-letter unit (the z of dz); 0 when none.
int FindSelectedGap(const QString& text, QChar consonant);
// The consonant of a category of exercise 10: b p m v r z s l for 0 .. 7,
// "x" for any other.
QChar SelectedConsonant(int category);

// Two different indices below n (n >= 2), uniformly; always ends.
std::pair<int, int> DrawTwoDifferent(int n, const RandomInt& random);

// A task as the page shows it: the complete text and the text with its gaps
// ("_" or "__", as long as the answer that fills them). `problem` says why
// the task cannot be shown as its exercise needs; empty when it can.
struct GapTask {
  QString solution;
  QString presented;
  int gap_length = 1;
  QString problem;
  bool Showable() const { return problem.isEmpty(); }
};
// A task shown whole, without gaps, for the reason given.
GapTask Unshowable(const QString& solution, const QString& problem);

// Exercise 5: the b, d or p at the positions `pos` ("4/12/20") become "_";
// one gap with words, two different ones (one where only one is usable)
// with sentences. A position that is no number, lies outside the word, holds
// no lower-case b, d or p or the d of dz/dž is not used.
GapTask MirrorTask(const QString& word, const QString& pos, bool sentences, const RandomInt& random);

// The fields of a task of exercises 6 to 10 that place its gaps.
struct GrammarSource {
  QString word;
  QString letter;  // exercise 6: "0" d, "1" t, "2" n
  QString pos;     // exercise 6: "0" start, "1" middle, "2" end
  int category = 0;  // exercise 10: the consonant
};
struct GrammarOptions {
  // Exercises 6 and 8 "vety", exercise 10 "slovné spojenia".
  bool sentences = false;
  // Exercise 6 with sentences: the consonants that get gaps, of "dtn".
  QString consonants = QStringLiteral("dtn");
};
GapTask GrammarTask(int exam, const GrammarSource& source, const GrammarOptions& options, const RandomInt& random);

// The gap of the given length that comes first in text; 0 when none.
int FirstGap(const QString& text, int gap_length);
// The answer given last made a gap again: with every gap filled the last gap
// of presented, else its first one (gaps are filled from left to right).
QString EraseLastAnswer(const QString& text, const QString& presented, int gap_length);

// The captions of the answer buttons for the first gap of text; empty when
// no gap is open. Exercise 6: consonant + i/í and consonant + y/ý; exercises
// 7, 8 and 10 with two buttons: the solution's length, with four:
// i, í, y, ý (exercise 10 with words puts the consonant in front); exercise 9:
// ä, e.
QStringList AnswerCaptions(int exam, bool four_buttons, const QString& solution, const QString& text, int gap_length);

// Scheme colour of an answer in teaching mode (i, í, ä, -ov red 3; y, ý, e,
// -ou blue 2); -1 for black.
int AnswerColourIndex(const QString& answer);

// Exercise 10's word list: up to ten words of the category other than the
// task's word, in random order, one of them (at random) replaced by the
// task's word; fewer when the category has fewer.
QStringList DrawWordList(const QStringList& category_words, const QString& task_word, const RandomInt& random);

}  // namespace mirvel
