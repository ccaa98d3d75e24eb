#pragma once

#include <QFont>
#include <QObject>
#include <QString>

#include "engine/ui/exercisepage.h"
#include "exercises/composedword.h"

class QLabel;
class QToolButton;
class QWidget;

namespace mirvel {

class RunEngine;
class TForm1;

// Page TS14 of the hearing exercise 4 ("Skladanie slova zo slabík"): the word
// is heard and composed from eight syllable buttons SBS1 .. SBS8; LZadanie4
// shows the answer with hyphens. Its controls live in PMain4.
class SyllablePage final : public QObject, public ExercisePage {
  Q_OBJECT
 public:
  SyllablePage(TForm1* form, RunEngine* engine, QWidget* panel);

  bool Handles(int exam) const override { return exam == 4; }
  void PreparePage(int exam) override;
  void PresentTask(int exam) override;
  bool CheckAnswer(int exam) override;
  AnswerControls Answers(int exam) const override;
  QList<QWidget*> ReplayButtons() const override;

  // Handlers.
  void SBS1Click(int slot);
  void SBEraseS4Click();
  void SBErase4Click();
  void SBPlay4Click();

  // Syllable buttons on (OK off) or off (OK on); empty buttons stay off.
  void EnableSyllables(bool on);
  // Every button not yet used rightly black and usable again.
  void ResetSyllables();

 private:
  void ShowAnswer();
  bool Usable(int slot) const;

  TForm1* form_;
  RunEngine* engine_;
  QWidget* panel_;
  QLabel* info_ = nullptr;      // LInfo4
  QLabel* task_ = nullptr;      // LZadanie4
  QWidget* buttons_ = nullptr;  // PSBS4
  QToolButton* syllables_[kSyllableSlots] = {};
  QToolButton* ok_ = nullptr;
  QWidget* actions_ = nullptr;
  QToolButton* play_ = nullptr;
  QToolButton* erase_syllable_ = nullptr;
  QToolButton* erase_word_ = nullptr;

  // LZadanie4's font as the settings give it; a long answer is shown smaller.
  QFont answer_font_;
  QString presented_;
  ComposedWord word_;
  // Buttons used rightly in teaching mode (the tag -1 of a button).
  bool used_[kSyllableSlots] = {};
};

}  // namespace mirvel
