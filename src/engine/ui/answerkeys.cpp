/*
 * Turns key presses in the main window into answer-button presses and focus moves while a run is
 * going. The constructor installs an application-wide event filter and follows focus changes.
 * eventFilter catches every key press, shortcut override and release aimed at the form's window
 * while it runs and no modal dialog or popup is up, and passes presses to HandleKey. Activate and
 * Deactivate bracket each task: between them controls_ holds the page's AnswerControls and active_
 * is true, and outside them only Escape does anything. A letter that may begin a two-letter unit
 * waits in pending_ with a fallback answer index, which the one-shot timer or the next key
 * presses.
 */
#include "engine/ui/answerkeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>

#include "app/tform1.h"
#include "engine/ui/focusring.h"
#include "exercises/typedanswer.h"

namespace mirvel {
namespace {

// How long the first letter of a two-letter unit (c of ch, d of dz) waits for
// the second before it counts on its own.
constexpr int kUnitWaitMs = 1000;

// A button counts only when it exists, is shown and is enabled; the focus order, focus moves and
// Press all skip the others.
bool Usable(const QAbstractButton* b) { return b && b->isVisible() && b->isEnabled(); }

}  // namespace

AnswerKeys::AnswerKeys(TForm1* form, std::function<void()> stop)
    : QObject(form), form_(form), stop_(std::move(stop)) {
  setObjectName(QStringLiteral("AnswerKeys"));
  // The ring is a child widget of the form, while the timer belongs to this object; the filter
  // sits on the whole application so keys are seen whichever widget of the form has the focus.
  ring_ = new FocusRing(form);
  pending_timer_ = new QTimer(this);
  pending_timer_->setSingleShot(true);
  pending_timer_->setInterval(kUnitWaitMs);
  connect(pending_timer_, &QTimer::timeout, this, &AnswerKeys::PressPending);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
  qApp->installEventFilter(this);
}

AnswerKeys::~AnswerKeys() { qApp->removeEventFilter(this); }

void AnswerKeys::Activate(const AnswerControls& controls) {
  controls_ = controls;
  active_ = true;
  pending_.clear();
  fallback_ = -1;
  pending_timer_->stop();
  // Answer buttons and OK take the focus only while a task waits; Deactivate sets them back to
  // NoFocus.
  for (QAbstractButton* b : controls_.answers)
    if (b) b->setFocusPolicy(Qt::StrongFocus);
  if (controls_.ok) controls_.ok->setFocusPolicy(Qt::StrongFocus);
  QAbstractButton* first = nullptr;
  for (QAbstractButton* b : controls_.answers) {
    if (Usable(b)) {
      first = b;
      break;
    }
  }
  if (!first && Usable(controls_.ok)) first = controls_.ok;
  // A usable first_focus overrides the answer or OK picked above; with nothing usable no control
  // gets the focus and the ring hides.
  if (Usable(controls_.first_focus)) first = controls_.first_focus;
  if (first) first->setFocus(Qt::OtherFocusReason);
  if (ring_) ring_->Follow(first);
}

void AnswerKeys::Deactivate() {
  // Outside a task the answer buttons (under the cover between runs) take no focus.
  for (QAbstractButton* b : controls_.answers)
    if (b) b->setFocusPolicy(Qt::NoFocus);
  if (controls_.ok) controls_.ok->setFocusPolicy(Qt::NoFocus);
  active_ = false;
  pending_.clear();
  fallback_ = -1;
  pending_timer_->stop();
  if (ring_) ring_->Follow(nullptr);
}

QList<QAbstractButton*> AnswerKeys::FocusOrder() const {
  QList<QAbstractButton*> order;
  for (QAbstractButton* b : controls_.answers)
    if (Usable(b)) order << b;
  if (Usable(controls_.ok)) order << controls_.ok;
  return order;
}

QAbstractButton* AnswerKeys::FocusedControl() const {
  // The window's own focus, which it keeps while a dialog has the keyboard.
  auto* focused = qobject_cast<QAbstractButton*>(form_->focusWidget());
  // Only a control of the current focus order counts, so a disabled button or one not listed gives
  // nullptr.
  return FocusOrder().contains(focused) ? focused : nullptr;
}

void AnswerKeys::OnFocusChanged(QWidget* now) {
  if (!active_ || !ring_) return;
  auto* b = qobject_cast<QAbstractButton*>(now);
  ring_->Follow(FocusOrder().contains(b) ? b : nullptr);
}

void AnswerKeys::KeepFocus() {
  // While a usable control keeps the focus only the ring is brought up to date; when inactive
  // nothing moves.
  if (!active_ || FocusedControl()) {
    if (ring_ && active_) ring_->Follow(FocusedControl());
    return;
  }
  // The button in focus was used up: OK when it is the only way on, else the
  // first answer button still enabled.
  const QList<QAbstractButton*> order = FocusOrder();
  QAbstractButton* next = nullptr;
  if (Usable(controls_.ok)) next = controls_.ok;
  if (!next && !order.isEmpty()) next = order.first();
  if (next) next->setFocus(Qt::OtherFocusReason);
  if (ring_) ring_->Follow(next);
}

void AnswerKeys::MoveFocus(int step) {
  const QList<QAbstractButton*> order = FocusOrder();
  if (order.isEmpty()) return;
  const int at = order.indexOf(FocusedControl());
  const int n = static_cast<int>(order.size());
  // Wraps around both ends: with 4 controls, at 0 and step -1, ((-1) % 4 + 4) % 4 = 3, the last
  // one; with nothing in focus it starts at the first.
  const int next = at < 0 ? 0 : ((at + step) % n + n) % n;
  order.at(next)->setFocus(Qt::TabFocusReason);
  if (ring_) ring_->Follow(order.at(next));
}

void AnswerKeys::MoveInGrid(int rows) {
  const QList<QAbstractButton*> order = FocusOrder();
  if (order.isEmpty()) return;
  // cells counts the usable answers; OK, when usable, is the last entry of order, at index cells.
  const int cells = static_cast<int>(order.size()) - (Usable(controls_.ok) ? 1 : 0);
  const int columns = controls_.grid_columns;
  const int at = order.indexOf(FocusedControl());
  int next = 0;
  if (at < 0 || at >= cells) {
    // From OK down to the first row, up to the last one.
    next = rows > 0 ? 0 : std::max(0, (cells - 1) / columns * columns);
  } else {
    // With 7 cells in 3 columns: Down from 1 gives 4; Down from 5 gives 8, past the end, so it
    // goes to OK at 7, or stays at 5 without OK; Up from OK gives (7 - 1) / 3 * 3 = 6, the first
    // cell of the last row.
    next = at + rows * columns;
    if (next < 0 || next >= cells) next = cells < static_cast<int>(order.size()) ? cells : at;
  }
  // Keeps the index inside order even when no answer cell is usable.
  next = std::clamp(next, 0, static_cast<int>(order.size()) - 1);
  order.at(next)->setFocus(Qt::TabFocusReason);
  if (ring_) ring_->Follow(order.at(next));
}

void AnswerKeys::Press(QAbstractButton* button) {
  if (!Usable(button)) return;
  button->click();
  // The click may disable the button (CheckAnswer may do so), so the focus moves on to a control
  // still usable.
  KeepFocus();
}

void AnswerKeys::PressPending() {
  const int index = fallback_;
  // The waiting letter is cleared before its fallback answer is pressed, so it is pressed at most
  // once, by the timer or by the next key.
  pending_.clear();
  fallback_ = -1;
  if (active_ && index >= 0 && index < controls_.answers.size()) Press(controls_.answers.at(index));
}

bool AnswerKeys::eventFilter(QObject* watched, QEvent* event) {
  const bool release = event->type() == QEvent::KeyRelease;
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride && !release) return false;
  // Keys for a dialog or popup, for another window, or sent while no run is going pass through
  // untouched.
  if (!form_->Running() || QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != form_) return false;
  // A release is consumed only when the page's release handler uses it.
  if (release) return active_ && controls_.page_key_releases && controls_.page_key_releases(static_cast<QKeyEvent*>(event));
  // Shortcuts of hidden or covered controls never act during a run.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  // Every key press to the form during a run is consumed, whatever HandleKey does with it.
  HandleKey(static_cast<QKeyEvent*>(event));
  return true;
}

bool AnswerKeys::HandleKey(QKeyEvent* key) {
  const int k = key->key();
  if (k == Qt::Key_Escape) {
    // Escape drops a waiting letter unpressed before the stop question.
    pending_timer_->stop();
    pending_.clear();
    if (stop_) stop_();
    // Answered "Nie": the ring comes back on the control in focus.
    if (active_) KeepFocus();
    return true;
  }
  // Between tasks every other key is swallowed.
  if (!active_) return true;
  // The focus is put back on a usable control before the page's keys and the common ones act on
  // it.
  KeepFocus();
  if (controls_.page_keys && controls_.page_keys(key)) {
    KeepFocus();
    return true;
  }
  switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A waiting letter is pressed before OK, Space, Backspace or Delete acts; F5 and the arrow
      // keys leave it waiting.
      PressPending();
      Press(controls_.ok);
      return true;
    case Qt::Key_Space:
      PressPending();
      Press(FocusedControl());
      return true;
    case Qt::Key_Backspace:
      PressPending();
      Press(controls_.erase_last);
      return true;
    case Qt::Key_Delete:
      PressPending();
      Press(controls_.erase_all);
      return true;
    case Qt::Key_F5:
      Press(controls_.replay);
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (controls_.grid_columns > 0) {
        MoveInGrid(k == Qt::Key_Up ? -1 : 1);
        return true;
      }
      MoveFocus(k == Qt::Key_Up ? -1 : 1);
      return true;
    case Qt::Key_Left:
    case Qt::Key_Backtab:
      MoveFocus(-1);
      return true;
    case Qt::Key_Right:
    case Qt::Key_Tab:
      // Shift+Tab may arrive as Key_Tab with Shift or as Key_Backtab; both move back one.
      MoveFocus(key->modifiers() & Qt::ShiftModifier && k == Qt::Key_Tab ? -1 : 1);
      return true;
    default:
      break;
  }
  // Combinations with Ctrl, Alt or Meta press nothing.
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return true;
  if (controls_.grid_columns > 0) return true;
  const QString text = key->text();
  if (text.size() == 1 && text.at(0) >= QLatin1Char('1') && text.at(0) <= QLatin1Char('9')) {
    PressPending();
    QList<QAbstractButton*> shown;
    for (QAbstractButton* b : controls_.answers)
      if (b && b->isVisible()) shown << b;
    // Digits count visible answers, enabled or not, so 3 means the third shown button; Press
    // ignores it when it is disabled.
    const int index = text.at(0).unicode() - '1';
    if (index < shown.size()) Press(shown.at(index));
    return true;
  }
  QStringList captions;
  // Unusable buttons get an empty caption so no typed text matches them; the & only marks a
  // mnemonic and is left out.
  for (QAbstractButton* b : controls_.answers) captions << (Usable(b) ? b->text().remove(QLatin1Char('&')) : QString());
  const TypedAnswer match = MatchTypedAnswer(pending_, text, captions);
  pending_timer_->stop();
  // The match's pending text and fallback replace the old ones, and the wait starts over for each
  // new letter.
  pending_ = match.pending;
  fallback_ = match.fallback;
  if (!pending_.isEmpty()) pending_timer_->start();
  // The loop walks a copy, so its list stays the same even if a click leads to Activate replacing
  // controls_.
  const QList<QAbstractButton*> answers = controls_.answers;
  for (int index : match.presses) Press(answers.at(index));
  // R replays the word unless a button shows the letter r.
  if (match.presses.isEmpty() && match.pending.isEmpty() && text.compare(QLatin1String("r"), Qt::CaseInsensitive) == 0)
    Press(controls_.replay);
  return true;
}

}  // namespace mirvel
