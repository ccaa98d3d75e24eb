#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include "exercises/letterunits.h"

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

}  // namespace mirvel
