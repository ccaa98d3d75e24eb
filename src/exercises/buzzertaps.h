#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace mirvel {

// How long a press must be held for its bar to pass the mark: 400 ms. The
// bar runs from 0 to 100 and a press whose bar ends above 30 is a long
// syllable. The bar follows the time held, not a count of passes of a loop,
// so the threshold is the same on every computer; 0.4 s keeps a short
// syllable's tap (about 0.1 s to 0.3 s) well apart from a long one's hold.
inline constexpr int kLongPressMs = 400;
inline constexpr int kBarMark = 30;
inline constexpr int kBarFull = 100;

// The bar after held_ms of holding: in proportion to the time, 30 at
// kLongPressMs, full (100) from 4/3 s on; 0 for no time or less.
int BarPosition(qint64 held_ms);
// The entry of a press held for held_ms: "-" when its bar ends above the
// mark (held longer than kLongPressMs), "." otherwise.
QChar TapEntry(qint64 held_ms);
// Entries read out: ".-" -> "krátka, dlhá"; "?" or nothing -> empty.
QString SpokenLengths(const QString& entries);

// The answer of exercise 18 as the pupil taps it on the buzzer: the hold of
// the button, the entries judged on release, the teaching mode's rejection
// of a wrong length, and which of the page's buttons may be used. The clock
// is injected, so
// that a test decides how long a press was held.
class BuzzerTaps final {
 public:
  // Milliseconds since any fixed moment, never going back.
  using Clock = std::function<qint64()>;
  explicit BuzzerTaps(Clock clock);

  // A new task: its pattern ("." short, "-" long syllable, one per
  // syllable), no entries ("?"), the buzzer on, OK and the replay off.
  void Start(const QString& pattern, bool teaching);

  // A press begins now. False (nothing begins) while a press is held or
  // while the buzzer is off (as many entries as syllables).
  bool Press();
  bool Held() const { return held_; }
  // Time held so far and the bar's position now; 0 when not held.
  qint64 HeldMs() const;
  int Bar() const { return BarPosition(HeldMs()); }

  struct Tap {
    QChar entry;
    // The bar's position at the release.
    int bar = 0;
    // Teaching mode only: the entry is not the pattern's at its place; it
    // is drawn red and then taken out again.
    bool rejected = false;
  };
  // The press ends now (or at `at`, a time of the clock after the press) and
  // is judged at once; nothing when no press is held.
  std::optional<Tap> Release(std::optional<qint64> at = std::nullopt);
  // The press is dropped without an entry (the task ended, the window lost
  // the keyboard or a dialog opened while it was held).
  void Cancel() { held_ = false; }

  // "Vymazať slabiku": the last entry goes, unless the last press was
  // rejected (that entry is not among them; the press only clears its red
  // mark). No entries left: as EraseAll.
  void EraseLast();
  // "Vymazať všetko": back to "?".
  void EraseAll();

  // The entered lengths: "?" before the first entry, else the accepted
  // entries ("" after a rejected first press).
  QString Entries() const { return none_ ? QStringLiteral("?") : entries_; }
  // The entries to draw: the accepted ones and, right after a rejected
  // press, that press's entry at the end (drawn red).
  QString Drawn() const { return last_rejected_ ? entries_ + rejected_entry_ : Entries(); }
  bool LastRejected() const { return last_rejected_; }
  // The rejection marker: set by a rejected press, cleared only by the next
  // accepted one.
  bool RejectionMarker() const { return marker_; }
  const QString& Pattern() const { return pattern_; }
  bool Teaching() const { return teaching_; }

  // The buttons' states: the buzzer, OK, "Prehrať zadané slabiky".
  bool HoldEnabled() const { return hold_enabled_; }
  bool OkEnabled() const { return ok_enabled_; }
  bool ReplayEnabled() const { return replay_enabled_; }

  // CheckAnswer: the entries are the pattern exactly.
  bool Right() const { return !none_ && entries_ == pattern_; }

 private:
  Clock clock_;
  QString pattern_;
  bool teaching_ = false;
  QString entries_;
  bool none_ = true;
  bool held_ = false;
  qint64 pressed_at_ = 0;
  bool marker_ = false;
  bool last_rejected_ = false;
  QChar rejected_entry_;
  bool hold_enabled_ = true;
  bool ok_enabled_ = false;
  bool replay_enabled_ = false;
};

}  // namespace mirvel
