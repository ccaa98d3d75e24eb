/*
 * Turns holds of the buzzer button into short "." and long "-" entries for exercise 18. Start sets
 * up each task, Press records the start time from the injected clock, and Release measures the
 * hold and turns it into an entry through BarPosition and TapEntry. In teaching mode Release
 * rejects an entry that differs from the pattern at its place. Release and the erase calls keep
 * the buzzer, OK and replay flags in step with the entries.
 */
#include "exercises/buzzertaps.h"

#include <QStringList>

#include <algorithm>

namespace mirvel {

// Rounds up: 400 ms gives (12000 + 399) / 400 = 30, a short entry. 401 ms gives 12429 / 400 = 31,
// a long one. About 1334 ms reaches 100, and longer holds are capped there.
int BarPosition(qint64 held_ms) {
  if (held_ms <= 0) return 0;
  // Rounded up, so that the bar is above the mark exactly when the press
  // counts as long.
  const qint64 steps = (held_ms * kBarMark + kLongPressMs - 1) / kLongPressMs;
  return static_cast<int>(std::min<qint64>(steps, kBarFull));
}

QChar TapEntry(qint64 held_ms) { return BarPosition(held_ms) > kBarMark ? QChar(u'-') : QChar(u'.'); }

QString SpokenLengths(const QString& entries) {
  QStringList words;
  for (const QChar c : entries) {
    if (c == u'.') {
      words << QString::fromUtf8("krátka");
    } else if (c == u'-') {
      words << QString::fromUtf8("dlhá");
    }
  }
  return words.join(QStringLiteral(", "));
}

BuzzerTaps::BuzzerTaps(Clock clock) : clock_(std::move(clock)) {}

void BuzzerTaps::Start(const QString& pattern, bool teaching) {
  pattern_ = pattern;
  teaching_ = teaching;
  entries_.clear();
  none_ = true;
  held_ = false;
  marker_ = false;
  last_rejected_ = false;
  hold_enabled_ = true;
  ok_enabled_ = false;
  replay_enabled_ = false;
}

bool BuzzerTaps::Press() {
  if (held_ || !hold_enabled_) return false;
  held_ = true;
  pressed_at_ = clock_();
  return true;
}

qint64 BuzzerTaps::HeldMs() const { return held_ ? std::max<qint64>(0, clock_() - pressed_at_) : 0; }

// The first release, even a rejected one, leaves the "?" state, so a rejected first press leaves
// the entries empty. Once the accepted entries reach the pattern's length, the buzzer turns off
// and OK turns on.
std::optional<BuzzerTaps::Tap> BuzzerTaps::Release(std::optional<qint64> at) {
  if (!held_) return std::nullopt;
  const qint64 held = std::max<qint64>(0, at.value_or(clock_()) - pressed_at_);
  const QChar entry = TapEntry(held);
  held_ = false;
  if (none_) {
    entries_.clear();
    none_ = false;
  }
  entries_ += entry;
  const auto place = entries_.size() - 1;
  const bool wrong = teaching_ && (place >= pattern_.size() || pattern_.at(place) != entry);
  if (wrong) {
    entries_.chop(1);
    rejected_entry_ = entry;
  }
  marker_ = wrong;
  last_rejected_ = wrong;
  if (!wrong && entries_.size() >= pattern_.size()) {
    hold_enabled_ = false;
    ok_enabled_ = true;
  }
  // The entries are never "?" after a press.
  replay_enabled_ = !wrong;
  return Tap{entry, BarPosition(held), wrong};
}

void BuzzerTaps::EraseLast() {
  // After a rejected press, nothing is removed: the rejected entry was never kept, and only its
  // red mark is cleared.
  if (!marker_ && !none_) entries_.chop(1);
  last_rejected_ = false;
  hold_enabled_ = true;
  ok_enabled_ = false;
  if (none_ || entries_.isEmpty()) EraseAll();
  if (teaching_) replay_enabled_ = !none_;
}

void BuzzerTaps::EraseAll() {
  entries_.clear();
  none_ = true;
  last_rejected_ = false;
  hold_enabled_ = true;
  ok_enabled_ = false;
  replay_enabled_ = false;
}

}  // namespace mirvel
