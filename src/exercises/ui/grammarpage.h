#pragma once

#include <QObject>
#include <QString>

#include "engine/ui/exercisepage.h"
#include "exercises/ui/pagekit.h"

class QLabel;
class QToolButton;
class QWidget;

namespace mirvel {

class RichTaskText;
class RunEngine;
class TForm1;

// Page TS16 of the grammar exercises: a word, phrase or sentence in RE6 with
// one or two gaps ("_" or "__"), filled with the answer buttons SB6a .. SB6d
// (two or four of them, the captions following the gap), confirmed with
// SBOK6. Exercise 10 with words asks in teaching mode, once the word is
// complete, to find it in the word list PVariants10 (SBT1 .. SBT10). Its
// controls live in PMain6. The answer, erase and caption machinery serves
// every exercise of the page.
class GrammarPage final : public QObject, public ExercisePage {
  Q_OBJECT
 public:
  GrammarPage(TForm1* form, RunEngine* engine, QWidget* panel);

  bool Handles(int exam) const override { return exam >= 6 && exam <= 10; }
  void PreparePage(int exam) override;
  void PresentTask(int exam) override;
  bool CheckAnswer(int exam) override;
  AnswerControls Answers(int exam) const override;
  QList<QWidget*> HiddenAtStart() const override;
  QList<QWidget*> ReplayButtons() const override;

  void SB6aClick(QToolButton* button);
  void SBErase6LClick();
  void SBPlay6Click();
  void SBT1Click(QToolButton* button);

  // Two answer buttons and OK, or four.
  void SetFourButtonMode(bool on);
  // Caption colours of the mode, all four buttons enabled.
  void ResetAnswerButtons();
  // Teaching mode: each caption in the colour of its answer; else black.
  void ColourAnswerCaptions();
  // The captions for the first open gap of the task text.
  void UpdateAnswerCaptions();

 private:
  bool Speech() const;
  bool ComboIndex(const QString& name, int index) const;
  bool WordList() const;
  void ShowWordList(bool on);

  TForm1* form_;
  RunEngine* engine_;
  QWidget* panel_;
  QLabel* info_ = nullptr;         // LInfo6
  RichTaskText* text_ = nullptr;   // RE6
  QWidget* answers_ = nullptr;     // Panel6
  QToolButton* buttons_[4] = {};   // SB6a .. SB6d
  QToolButton* ok_ = nullptr;      // SBOK6
  pagekit::ReplayEraseRow aux_;    // Panel6Aux
  QToolButton* play_ = nullptr;    // SBPlay6
  QToolButton* erase_ = nullptr;   // SBErase6L
  QWidget* variants_ = nullptr;    // PVariants10
  QToolButton* words_[10] = {};    // SBT1 .. SBT10

  int exam_ = 6;
  bool four_buttons_ = false;
  bool sentences_ = false;
  int gap_length_ = 1;
  QString solution_;
  QString presented_;
};

}  // namespace mirvel
