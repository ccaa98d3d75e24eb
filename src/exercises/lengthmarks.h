#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include "exercises/letterunits.h"
#include "exercises/wordbox.h"

namespace mirvel {

// Vowel length of the length exercises (adding length marks, sorting words by
// their pattern of short and long syllables).

// The twelve vowels a pupil may lengthen or shorten: á é í ó ú ý a e i o u y.
// Capitals, ä and ô are not among them.
bool IsToggleableVowel(QChar c);
// á é í ó ú ý.
bool IsLongVowel(QChar c);
// A long vowel becomes its short partner and a short one its long partner;
// any other character stays as it is.
QChar ToggleLength(QChar c);
// Positions (from 0) of the letters of `shown` that differ from the letter of
// `solution` at the same position; a letter beyond the solution's end differs.
QList<int> DifferingLetters(const QString& shown, const QString& solution);

// The ten syllable patterns ("." short, "-" long) in their table order.
const QStringList& LengthPatterns();
// Position (from 0) of a pattern in the table, letter case ignored; -1 when
// it is none of them.
int LengthPatternIndex(const QString& pattern);
// The three patterns offered for `right`: two others drawn at random and the
// right one, shuffled; a one-syllable word gets ".", "-" and "..". Empty when
// `right` is none of the ten patterns (no right option could be offered).
QStringList DrawPatternOptions(const QString& right, const RandomInt& random);
// 36 swaps of two options drawn at random (they may be the same one).
void ShuffleOptions(QStringList* options, const RandomInt& random);

// The place of an entered length of exercise 18 under its syllable: from the
// syllable's first letter to the end of its last one with its gap.
struct SyllableMark {
  int left = 0;
  int right = 0;
  bool is_long = false;
};
// The marks of `entries` ("." short, anything else long) under a word drawn
// letter by letter (`word`: each letter's x and width, kLetterGap after
// each): entry i under syllable i of `syllables` (fields separated by "/"),
// which takes the word's next letters, as many as it has. A syllable the list
// lacks, or one past the word's end, has no width: its mark sits at the end
// of the last one.
QVector<SyllableMark> PlaceSyllableMarks(const WordBox& word, const QString& syllables, const QString& entries);

}  // namespace mirvel
