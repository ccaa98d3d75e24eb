/*
 * Splits a presented word into the syllables its buttons offer, keeping at most eight, and builds
 * eight shuffled button captions from them plus filler fields. ComposedWord records the answer as
 * two parallel lists of button slots and captions. Place appends to both lists, and EraseLast and
 * EraseAll trim both together, so Text and Slots always describe the same placements.
 */
#include "exercises/composedword.h"

#include "exercises/texthelpers.h"

namespace mirvel {

QStringList WordSyllables(const QString& presented) {
  if (presented.isEmpty()) return {};
  QStringList parts = presented.split(kSyllableJoint);
  if (parts.size() > kSyllableSlots) {
    // For "a-b-c-d-e-f-g-h-i-j" the parts from index 7 on ("h-i-j") are rejoined with "-" into the
    // eighth part.
    const QString rest = parts.mid(kSyllableSlots - 1).join(kSyllableJoint);
    parts = parts.mid(0, kSyllableSlots - 1);
    parts << rest;
  }
  return parts;
}

QStringList OfferSyllableSlots(const QStringList& syllables, const QString& added, const RandomInt& random) {
  const QString extra = QString(added).replace(FieldSeparator, kSyllableJoint);
  QStringList slots = syllables.mid(0, kSyllableSlots);
  for (int field = 1; slots.size() < kSyllableSlots; ++field) slots << NthField(extra, kSyllableJoint, field);
  // Twenty-four swaps, each of two places drawn by random(8), whose results are used directly as
  // indices.
  for (int s = 0; s < 3 * kSyllableSlots; ++s) slots.swapItemsAt(random(kSyllableSlots), random(kSyllableSlots));
  return slots;
}

QString ComposedWord::Text() const { return captions_.join(kSyllableJoint); }

void ComposedWord::Place(int slot, const QString& caption) {
  slots_ << slot;
  captions_ << caption;
}

int ComposedWord::EraseLast() {
  if (slots_.isEmpty()) return -1;
  captions_.removeLast();
  return slots_.takeLast();
}

void ComposedWord::EraseAll() {
  slots_.clear();
  captions_.clear();
}

}  // namespace mirvel
