#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "exercises/letterunits.h"

namespace mirvel {

// The syllable buttons of the word-from-syllables exercise and the word the
// pupil composes on them.

inline constexpr int kSyllableSlots = 8;
inline constexpr QChar kSyllableJoint = u'-';

// The syllables of a presented word ("ko-za"), as the buttons offer them: a
// word of more than eight keeps its first seven and joins the rest on the
// eighth, so that it can still be composed. An empty word has none.
QStringList WordSyllables(const QString& presented);

// Eight button captions: the syllables in order, then the fields of added
// ("/" or "-" separated) in order, empty where added has too few; then 24
// random swaps.
QStringList OfferSyllableSlots(const QStringList& syllables, const QString& added, const RandomInt& random);

// The answer being composed: which buttons were used, in order.
class ComposedWord final {
 public:
  ComposedWord() = default;
  explicit ComposedWord(QStringList syllables) : syllables_(std::move(syllables)) {}

  // The placed captions joined by "-".
  QString Text() const;
  int Placed() const { return static_cast<int>(slots_.size()); }
  bool Complete() const { return Placed() >= syllables_.size(); }
  // The syllable teaching mode accepts next; empty once complete.
  QString Expected() const { return Complete() ? QString() : syllables_.at(Placed()); }

  void Place(int slot, const QString& caption);
  // The button whose syllable was removed, -1 when nothing was placed.
  int EraseLast();
  void EraseAll();
  const QList<int>& Slots() const { return slots_; }

 private:
  QStringList syllables_;
  QList<int> slots_;
  QStringList captions_;
};

}  // namespace mirvel
