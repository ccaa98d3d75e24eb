#pragma once

#include <QObject>
#include <QString>

#include <functional>

#include "engine/ui/exercisepage.h"

class QFrame;
class QKeyEvent;
class QLabel;
class QScrollBar;
class QSlider;
class QToolButton;
class QWidget;

namespace mirvel {

class RunEngine;
class TForm1;
class WordCanvas;

// Page TS17 of four exercises that share one panel (PMain7) and one drawing
// surface: 14 "Dopĺňanie dĺžňov do slov" (the word drawn on I14 letter by
// letter, the pupil toggles the length of its vowels by pointer or keys),
// 15 "Zaraďovanie slova podľa predlohy" (the word sorted into one of three
// length patterns), 16 "Rozšírenie slovnej zásoby" (the meaning of a word or
// proverb among three options) and 17 "Čítanie nezmyselných slabík" (lines of
// syllables drawn on I17 to be read, with coloured letters and a movable
// reading window, never judged).
class LengthPage final : public QObject, public ExercisePage {
  Q_OBJECT
 public:
  LengthPage(TForm1* form, RunEngine* engine, QWidget* panel);

  bool Handles(int exam) const override { return exam >= 14 && exam <= 17; }
  void PreparePage(int exam) override;
  void PresentTask(int exam) override;
  bool CheckAnswer(int exam) override;
  AnswerControls Answers(int exam) const override;
  QList<QWidget*> HiddenAtStart() const override;
  QList<QWidget*> ReplayButtons() const override;

  // Exercise 14.
  void I14MouseMove(QPoint at);
  void I14MouseDown(QPoint at);
  void SBOK14Click();
  void SBPlay14Click();
  // The optional playback of the word after the answer.
  void AfterAnswerSound();
  // Exercise 15.
  void SB15aClick(QToolButton* button);
  void SBOK15Click();
  // Exercise 16.
  void SB16aClick(QToolButton* button);
  // Exercise 17.
  void SBOK17Click();
  void SBHelp17Click();
  void TB17Change();
  void SBRead17Change();

  // The reading aid's window start for the line on screen (percent).
  int ReadingAidStart() const { return aid_start_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Present14();
  void Present15();
  void Present16();
  void Present17();
  bool Teaching() const;
  int ComboIndex(const char* name) const;
  bool Checked(const char* name) const;
  void SetInstruction(const QString& text);
  // Exercise 14: the displayed word drawn, letter `marked` marked, and told
  // to a screen reader.
  void Redraw14(int marked);
  void Toggle14(int letter);
  bool Keys14(QKeyEvent* key);
  bool Keys16(QKeyEvent* key);
  bool Keys17(QKeyEvent* key);
  // Sounds the task's pattern; false when the task or the run changed meanwhile.
  bool Buzz();
  void ShowReadingAid(bool on);

  TForm1* form_;
  RunEngine* engine_;
  QWidget* panel_;
  // The page's own keys of exercises 14, 16 and 17 (see Answers).
  std::function<bool(QKeyEvent*)> keys14_;
  std::function<bool(QKeyEvent*)> keys16_;
  std::function<bool(QKeyEvent*)> keys17_;
  int exam_ = 14;
  // Grows with every task shown, so that code resumed after a wait can tell
  // its task from a later one.
  quint64 task_serial_ = 0;

  QLabel* info_ = nullptr;  // LInfo14
  WordCanvas* i14_ = nullptr;
  QFrame* panel14_ = nullptr;
  QToolButton* ok14_ = nullptr;
  QFrame* panel14aux_ = nullptr;
  QToolButton* play14_ = nullptr;
  QLabel* hint_add_ = nullptr;     // IDlzen
  QLabel* hint_remove_ = nullptr;  // IBezDlzen
  QLabel* task15_ = nullptr;       // LZadanie15
  QFrame* panel15_ = nullptr;
  QToolButton* options15_[3] = {};
  QToolButton* ok15_ = nullptr;
  QLabel* task16_ = nullptr;  // LZadanie16
  QFrame* panel16_ = nullptr;
  QToolButton* options16_[3] = {};
  WordCanvas* i17_ = nullptr;
  QFrame* panel17_ = nullptr;
  QToolButton* ok17_ = nullptr;
  QToolButton* help17_ = nullptr;  // SBHelp17
  QSlider* tb17_ = nullptr;
  QScrollBar* read17_ = nullptr;  // SBRead17
  QFrame* srp1_ = nullptr;
  QFrame* srp2_ = nullptr;

  // Exercise 14: the solution, the buzzer pattern, the sound file, the marked letter.
  QString solution_;
  QString pattern_;
  QString sound_;
  int marked_ = -1;
  // Exercises 15 and 16: the right option and the one chosen (none yet: empty).
  QString right_;
  QString chosen_;
  bool has_choice_ = false;
  // Exercise 17.
  int aid_start_ = 0;
  bool row_mode_ = false;
};

}  // namespace mirvel
