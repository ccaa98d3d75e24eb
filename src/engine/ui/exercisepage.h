#pragma once

#include <QList>

#include <functional>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace mirvel {

// The controls a page answers with, for the keyboard and for screen readers.
// Answer buttons come in page order: the digits 1 to 9 press them by
// position, a typed letter presses the one whose caption it spells, and the
// arrow keys move the focus among them and OK. Any button may be absent.
struct AnswerControls {
  QList<QAbstractButton*> answers;
  QAbstractButton* ok = nullptr;          // Enter ("OK" or "Ďalej")
  QAbstractButton* erase_last = nullptr;  // Backspace
  QAbstractButton* erase_all = nullptr;   // Delete
  QAbstractButton* replay = nullptr;      // F5 or R
  // Above 0 the answers are the cells of a grid, row by row, this many to a
  // row: Up and Down move by a row (past either edge to OK), and neither
  // digits nor letters press a cell.
  int grid_columns = 0;
  // Takes the focus when the task starts (default: the first enabled answer).
  QAbstractButton* first_focus = nullptr;
  // The page's own keys (a marked letter moved by the arrows, a window
  // widened by +), asked before the common ones, Escape excepted; true when
  // the page used the key.
  std::function<bool(QKeyEvent*)> page_keys;
  // The page's own key releases (Space letting go of a button held down
  // with it), asked while the task waits for its answer; true when the page
  // used the key. The key's auto-repeat comes as releases too
  // (QKeyEvent::isAutoRepeat).
  std::function<bool(QKeyEvent*)> page_key_releases;
};

// What the run engine asks of an exercise page. The engine knows nothing of
// the exercises' content; the pages know nothing of counting, timing or
// storing: they read the current task from the engine's run record, show it,
// store its solution there, and report answers through the engine.
class ExercisePage {
 public:
  virtual ~ExercisePage() = default;

  // True for the exercise numbers this page presents.
  virtual bool Handles(int exam) const = 0;
  // The page's own set-up at the start of a run (after the common steps).
  virtual void PreparePage(int exam) = 0;
  // Loads and shows the current task, stores its solution (and what was
  // shown) in the run record and starts the word's recording; never waits.
  virtual void PresentTask(int exam) = 0;
  // True when the answer in its current state is right; may disable the
  // page's answer controls, so that no answer is given twice.
  virtual bool CheckAnswer(int exam) = 0;

  // The answer controls of the task on screen; asked each time a task waits
  // for its answer, so hidden and disabled buttons may be listed.
  virtual AnswerControls Answers(int exam) const = 0;
  // Controls that every run starts with hidden, whatever the exercise; the
  // page shows what its exercise needs in PreparePage.
  virtual QList<QWidget*> HiddenAtStart() const { return {}; }
  // "Vypočuť znova" buttons: disabled at the start of a run and enabled
  // whenever a word's recording has played to its end.
  virtual QList<QWidget*> ReplayButtons() const { return {}; }
};

}  // namespace mirvel
