#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

#include "engine/ui/exercisepage.h"
#include "engine/ui/focusring.h"

class QKeyEvent;
class QTimer;

namespace mirvel {

class TForm1;

// The keyboard of a run, the same on every exercise page. While a task waits
// for its answer: a typed letter or letter group presses the enabled answer
// button that shows it, the digits 1 to 9 press answer buttons by position,
// the arrow keys (and Tab) move a visible focus ring among the answer buttons
// and OK, Space presses the one in focus, Enter is OK, Backspace erases the
// last entry, Delete all of them, F5 or R replays the word. Escape, at any
// time of a run, asks whether to stop it. While a run is going no other key
// reaches the main window, so no key ends a run by accident.
class AnswerKeys final : public QObject {
  Q_OBJECT
 public:
  // stop: what Escape does (the stop question of the run engine).
  AnswerKeys(TForm1* form, std::function<void()> stop);
  ~AnswerKeys() override;

  // The task on screen waits for its answer through these controls; the
  // first enabled answer button takes the focus.
  void Activate(const AnswerControls& controls);
  // The answer is given (or the run ended): keys do nothing but Escape.
  void Deactivate();
  bool Active() const { return active_; }
  FocusRing* Ring() const { return ring_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool HandleKey(QKeyEvent* key);
  void Press(QAbstractButton* button);
  void PressPending();
  void MoveFocus(int step);
  // Up (-1) or down (1) a row of a grid of answers.
  void MoveInGrid(int rows);
  // Keeps the focus on an enabled answer control (OK once nothing else is left).
  void KeepFocus();
  QList<QAbstractButton*> FocusOrder() const;
  QAbstractButton* FocusedControl() const;
  void OnFocusChanged(QWidget* now);

  TForm1* form_;
  std::function<void()> stop_;
  bool active_ = false;
  AnswerControls controls_;
  QString pending_;
  int fallback_ = -1;
  QTimer* pending_timer_ = nullptr;
  QPointer<FocusRing> ring_;
};

}  // namespace mirvel
