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

// Page TS15 of the visual exercise 5 ("Dopĺňanie b/d/p"): a word or a
// sentence in RE5 with one or two of its b, d, p hidden, filled with the
// buttons SB5a .. SB5c. Its controls live in PMain5.
class MirrorPage final : public QObject, public ExercisePage {
  Q_OBJECT
 public:
  MirrorPage(TForm1* form, RunEngine* engine, QWidget* panel);

  bool Handles(int exam) const override { return exam == 5; }
  void PreparePage(int exam) override;
  void PresentTask(int exam) override;
  bool CheckAnswer(int exam) override;
  AnswerControls Answers(int exam) const override;
  QList<QWidget*> ReplayButtons() const override;

  void SB5aClick(QToolButton* button);
  void SBErase5LClick();
  void SBPlay5Click();
  // The three letter buttons black and enabled.
  void ResetMirrorButtons();

 private:
  bool Speech() const;
  QColor LetterColour(const QString& letter) const;

  TForm1* form_;
  RunEngine* engine_;
  QLabel* info_ = nullptr;
  RichTaskText* text_ = nullptr;  // RE5
  QWidget* panel5_ = nullptr;
  QToolButton* letters_[3] = {};
  QToolButton* ok_ = nullptr;
  pagekit::ReplayEraseRow actions_;  // PButtons5
  QToolButton* play_ = nullptr;
  QToolButton* erase_ = nullptr;
  QString presented_;
  QString solution_;
};

}  // namespace mirvel
