#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "engine/ui/exercisepage.h"
#include "exercises/buzzertaps.h"

class QFrame;
class QKeyEvent;
class QLabel;
class QProgressBar;
class QTimer;
class QToolButton;
class QWidget;

namespace mirvel {

class HoldButton;
class RunEngine;
class TForm1;
class WordCanvas;

// Page TS18 of exercise 18 "Určovanie dĺžky slabík bzučiakom" (panel
// PMain8): the word is drawn on I18 without its length marks, and the pupil
// holds the buzzer "Bzučiak" once per syllable, briefly for a short one and
// longer for a long one. While the buzzer is held a bar grows with the time
// held; the release is judged at once (BuzzerTaps), the entry is drawn under
// its syllable (a dot or a line, the teaching mode's rejected one in red) and
// its tone starts. The Space bar held down is the buzzer held down.
class BuzzerPage final : public QObject, public ExercisePage {
  Q_OBJECT
 public:
  BuzzerPage(TForm1* form, RunEngine* engine, QWidget* panel);
  ~BuzzerPage() override;

  bool Handles(int exam) const override { return exam == 18; }
  void PreparePage(int exam) override;
  void PresentTask(int exam) override;
  bool CheckAnswer(int exam) override;
  AnswerControls Answers(int exam) const override;
  QList<QWidget*> HiddenAtStart() const override;
  QList<QWidget*> ReplayButtons() const override;

  // The buzzer pressed and released with the mouse.
  void SBHold18MouseDown();
  void SBHold18MouseUp();
  void SBOK18Click();
  void SBPlay18Click();
  void SBReplay18Click();
  void SBErase18SClick();
  void SBErase18Click();

  // The clock presses are timed by, in milliseconds; tests bring their own.
  void SetClock(BuzzerTaps::Clock clock);
  const BuzzerTaps& Taps() const { return *taps_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Who holds the buzzer: the mouse, the Space bar, or a click (a screen
  // reader's press) that is released at once.
  enum class Source { kNone, kMouse, kKey, kClick };
  void BeginHold(Source source);
  // The press of `source` ends; judged as released at `at` when given.
  void EndHold(Source source, std::optional<qint64> at = std::nullopt);
  // Drops a press without an entry.
  void DropHold();
  void BarTick();
  void ShowBar(bool on);
  void SetBarLong(bool is_long);
  // The entries drawn under the syllables, a rejected last one red.
  void DrawLengthMarks();
  // The buttons as the entries allow.
  void ApplyButtonStates();
  // The word and the entries as text for a screen reader, and in LSolution18.
  void Speak();
  bool Keys(QKeyEvent* key);
  bool KeyReleases(QKeyEvent* key);
  bool Teaching() const;
  int Voice() const;
  bool Silent() const;

  TForm1* form_;
  RunEngine* engine_;
  QWidget* panel_;
  BuzzerTaps::Clock clock_;
  std::unique_ptr<BuzzerTaps> taps_;
  std::function<bool(QKeyEvent*)> keys_;
  std::function<bool(QKeyEvent*)> key_releases_;
  // Grows with every task shown, so that code resumed after a wait can tell
  // its task from a later one.
  quint64 task_serial_ = 0;
  Source source_ = Source::kNone;
  // The task's answer has been judged: its buttons stay off until the next one.
  bool answered_ = false;
  // An entry's tone was started and has not been stopped.
  bool tone_started_ = false;
  bool bar_long_ = false;

  QLabel* info_ = nullptr;  // LInfo18
  QFrame* bevel_ = nullptr;
  WordCanvas* i18_ = nullptr;
  QProgressBar* bar_ = nullptr;       // PBBzzz
  QFrame* centre_ = nullptr;          // BCenter18
  QLabel* short_label_ = nullptr;     // LL18
  QLabel* long_label_ = nullptr;      // LR18
  HoldButton* hold_ = nullptr;        // SBHold18
  QToolButton* ok_ = nullptr;         // SBOK18
  QFrame* aux_ = nullptr;             // the row below
  QToolButton* play_ = nullptr;       // SBPlay18
  QToolButton* replay_ = nullptr;     // SBReplay18
  QToolButton* erase_one_ = nullptr;  // SBErase18S
  QToolButton* erase_all_ = nullptr;  // SBErase18
  QLabel* solution_label_ = nullptr;  // LSolution18
  // Repaints the bar from the time held while the buzzer is down.
  QTimer* bar_timer_ = nullptr;
  // Hides the bar once the entry's tone has sounded.
  QTimer* bar_hide_timer_ = nullptr;
  // A release of the Space bar waits this long for a press that would show
  // it to be the key's auto-repeat, which some X servers send unmarked.
  QTimer* key_release_timer_ = nullptr;
  qint64 key_released_at_ = 0;

  // The task: the word with its marks, as shown, its syllables, its sound file.
  QString solution_;
  QString shown_;
  QString syllables_;
  QString sound_;
};

}  // namespace mirvel
