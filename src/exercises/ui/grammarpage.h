#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

#include "engine/ui/exercisepage.h"
#include "exercises/ui/pagekit.h"

class QKeyEvent;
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
// exercises 6 to 12.
//
// Exercises 11 to 13 add their aids, each in the place of the answer
// buttons (one thing stands there at a time): in teaching mode exercise 11
// first asks the noun's gender (PTenTa11), exercise 12 with phrases the
// noun's case (PTTT12), exercise 13 the question word (PAux13); exercise 13
// is answered with a part of speech (PSlovD13), judged at the first press.
class GrammarPage final : public QObject, public ExercisePage {
  Q_OBJECT
 public:
  GrammarPage(TForm1* form, RunEngine* engine, QWidget* panel);

  bool Handles(int exam) const override { return exam >= 6 && exam <= 13; }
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
  // The aids: the pressed button's index (SBTenTa11a 0, SB12a 0, SBA13a 0 ..)
  // or, for the parts of speech, its tag.
  void SBTenTa11aClick(int button);
  void SB12aClick(int button);
  void SBA13aClick(int button);
  void SBSD1Click(int tag);

  // Two answer buttons and OK, or four.
  void SetFourButtonMode(bool on);
  // Caption colours of the mode, all four buttons enabled.
  void ResetAnswerButtons();
  // Teaching mode: each caption in the colour of its answer; else black.
  void ColourAnswerCaptions();
  // The captions for the first open gap of the task text.
  void UpdateAnswerCaptions();
  // Lays out and captions the case question of exercise 12 for form a.
  void SetCaseButtons(int form);
  // The teaching colour of a question button of exercise 13.
  QColor QuestionColour(const QString& question) const;

 private:
  bool Speech() const;
  bool ComboIndex(const QString& name, int index) const;
  bool Checked(const char* name) const;
  void SetInfo(const QString& text);
  bool WordList() const;
  void ShowWordList(bool on);
  // Shows one of what stands in the place of the answer buttons (Panel6,
  // PVariants10 or an aid) and hides the others; the keyboard gets the
  // controls of what is shown.
  void ShowInPlace(QWidget* shown);
  void BuildAids();
  void PresentGaps(int exam);
  void Present11();
  void Present12();
  void Present13();
  // The end of PresentTask of exercises 6 to 12: the answer buttons ready.
  void ReadyAnswerButtons();
  bool AidKeys(QKeyEvent* key);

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
  QWidget* gender_ = nullptr;             // PTenTa11
  QToolButton* genders_[2] = {};          // SBTenTa11a, SBTenTa11b
  QWidget* cases_ = nullptr;              // PTTT12
  QToolButton* case_buttons_[4] = {};     // SB12a .. SB12d
  QWidget* parts_ = nullptr;              // PSlovD13
  QToolButton* part_buttons_[3] = {};     // SBSD1 .. SBSD3
  QWidget* questions_ = nullptr;          // PAux13
  QToolButton* question_buttons_[4] = {};  // SBA13a .. SBA13d
  QWidget* in_place_ = nullptr;           // what stands in the answer buttons' place
  std::function<bool(QKeyEvent*)> aid_keys_;

  int exam_ = 6;
  bool four_buttons_ = false;
  bool sentences_ = false;
  int gap_length_ = 1;
  QString solution_;
  QString presented_;
  // Exercise 11: the task's category (its gender); 12: the form asked;
  // 13: the right part of speech, kPartRight or kPartWrong once judged.
  int category_ = 0;
  int form_no_ = 0;
  int part_state_ = 0;
  // Exercise 12: SB6a carries y/ý and SB6b i/í (the tag 2 of SB6a).
  bool swapped_ = false;
  // Exercises 11 and 12: the text with its gap, shown once the aid is answered.
  QString masked_;
  // Exercise 13: the word and the right question button (-1: no aid).
  QString word13_;
  int right_question_ = -1;
};

}  // namespace mirvel
