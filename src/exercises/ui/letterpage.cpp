/*
 * Builds the controls of the letter page once, then serves two exercises: PreparePage sets the
 * instruction and layout, PresentTask loads a word and fills the ten letter buttons, the click
 * handlers fill or erase the '_' gaps in the task label, and CheckAnswer locks input and compares
 * the label with the stored solution. State is shared between steps through solution_, presented_
 * and exam_, and through integer "tag" properties on PControl1 and the erase-word button.
 * PresentTask must run before any click handler, because the handlers read the label and solution
 * it sets.
 */
#include "exercises/ui/letterpage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>

#include "app/checklistbox.h"
#include "app/tform1.h"
#include "engine/texambox.h"
#include "engine/ui/runengine.h"
#include "exercises/letterunits.h"
#include "exercises/texthelpers.h"
#include "exercises/ui/pagekit.h"
#include "settings/settingspage.h"
#include "store/tasks.h"

namespace mirvel {
namespace {

// Sizes in pixels; ten letter buttons plus the OK button at 76 each take 836 of the 839-wide
// control row.
constexpr int kLetterWidth = 76;
constexpr int kLetterHeight = 98;
constexpr int kControlWidth = 839;
constexpr int kEraseWidth = 150;
constexpr int kPageWidth = 848;

using pagekit::PixelFont;
using pagekit::SpeedButton;

}  // namespace

LetterPage::LetterPage(TForm1* form, RunEngine* engine, QWidget* panel)
    : QObject(panel), form_(form), engine_(engine), panel_(panel) {
  info_ = pagekit::InstructionLabel(panel, QStringLiteral("LInfo1"), 24, 56);

  task_ = pagekit::TaskLabel(panel, QStringLiteral("LZadanie1"), PixelFont(QStringLiteral("Times New Roman"), 64),
                             100, 130);
  task_->setText(QStringLiteral("_"));

  control_ = new QFrame(panel);
  control_->setObjectName(QStringLiteral("PControl1"));
  control_->setGeometry(5, 250, kControlWidth, 100);
  const QFont letter_font = PixelFont(QStringLiteral("Tahoma"), 29, true);
  // Each lambda captures its own button, so SB1Click knows which letter was pressed.
  for (int k = 0; k < 10; ++k) {
    letters_[k] =
        SpeedButton(control_, QStringLiteral("SB%1").arg(k + 1), QString(), kLetterWidth, kLetterHeight, letter_font);
    pagekit::SetAnswerCaption(letters_[k], QString());
    QToolButton* b = letters_[k];
    connect(b, &QToolButton::clicked, this, [this, b] { SB1Click(b); });
  }
  ok_ = SpeedButton(control_, QStringLiteral("SBOK1"), QStringLiteral("OK"), kLetterWidth, kLetterHeight, letter_font);
  ok_->setEnabled(false);
  // OK goes straight to the run engine, which is expected to call CheckAnswer.
  connect(ok_, &QToolButton::clicked, engine_, &RunEngine::SBOK1Click);

  buttons_ = new QFrame(panel);
  buttons_->setObjectName(QStringLiteral("PButtons1"));
  buttons_->setGeometry(0, 380, 3 * kEraseWidth, 63);
  play_ = pagekit::ActionButton(buttons_, QStringLiteral("SBPlay1"), QStringLiteral("Vypočuť znova"));
  erase_letter_ = pagekit::ActionButton(buttons_, QStringLiteral("SBErase1L"), QStringLiteral("Vymazať písmeno"));
  erase_word_ = pagekit::ActionButton(buttons_, QStringLiteral("SBErase1"), QStringLiteral("Vymazať slovo"));
  play_->setEnabled(false);
  connect(play_, &QToolButton::clicked, this, &LetterPage::SBPlay1Click);
  connect(erase_letter_, &QToolButton::clicked, this, &LetterPage::SBErase1LClick);
  connect(erase_word_, &QToolButton::clicked, this, &LetterPage::SBErase1Click);
  // Starts with all ten buttons laid out; PreparePage and PresentWord lay them out again later.
  LayOutButtons(10);
}

bool LetterPage::Teaching() const { return engine_->TeachingMode(); }

bool LetterPage::Checked(const char* name) const {
  auto* box = form_->Control<QCheckBox>(QLatin1String(name));
  return box && box->isChecked();
}

AnswerControls LetterPage::Answers(int exam) const {
  AnswerControls c;
  for (QToolButton* b : letters_) c.answers << b;
  c.ok = ok_;
  c.erase_last = erase_letter_;
  // Erasing the whole word is offered only in exercise 2.
  c.erase_all = exam == 2 ? erase_word_ : nullptr;
  c.replay = play_;
  return c;
}

QList<QWidget*> LetterPage::ReplayButtons() const { return {play_}; }

void LetterPage::PreparePage(int exam) {
  pagekit::SetInstructionColour(info_, form_->settingsPage()->SchemeColour(2));
  exam_ = exam;
  // Ten buttons by default; in exercise 1 the SECount1 spin box decides, while exercise 2 recounts
  // per word in PresentWord.
  int n = 10;
  const QList<QToolButton*> row{play_, erase_letter_, erase_word_};
  if (exam == 1) {
    info_->setText(QStringLiteral("Doplň hlásku do slova"));
    if (auto* count = form_->Control<QSpinBox>(QStringLiteral("SECount1"))) n = count->value();
    // Exercise 1 shows only replay and erase-letter; the erase-word button stays out of the row.
    pagekit::LayOutButtonRow(buttons_, row, {play_, erase_letter_});
  } else {
    info_->setText(QStringLiteral("Poskladaj z hlások slovo"));
    pagekit::LayOutButtonRow(buttons_, row, row);
  }
  control_->setProperty("tag", n);
  ResetLetters();
  LayOutButtons(n);
}

void LetterPage::LayOutButtons(int n) {
  // After the clamp n is at least 3, so the visibility test shows exactly buttons 0 to n-1. For n
  // = 5: width = 839 - 5*76 = 459, the row is shifted right by 5*76/2 + 5 = 195 plus half of any
  // extra panel width, and OK sits at 459 - 77 = 382, just after the fifth button, which ends at
  // 380.
  n = std::clamp(n, 3, 10);
  for (int k = 0; k < 10; ++k) {
    letters_[k]->move(k * kLetterWidth, 1);
    letters_[k]->setVisible(k < 3 || k < n);
  }
  const int width = kControlWidth - (10 - n) * kLetterWidth;
  control_->setGeometry((10 - n) * kLetterWidth / 2 + 5 + (panel_->width() - kPageWidth) / 2, control_->y(), width,
                        control_->height());
  ok_->move(width - kLetterWidth - 1, 1);
}

void LetterPage::EnableLetters(bool on) {
  for (QToolButton* b : letters_) b->setEnabled(on);
  // OK is enabled exactly when the letters are off, that is, once no gap is left.
  ok_->setEnabled(!on);
}

void LetterPage::ResetLetters() {
  for (QToolButton* b : letters_) {
    pagekit::SetCaptionColour(b, Qt::black);
    b->setEnabled(true);
  }
}

void LetterPage::PresentTask(int exam) {
  exam_ = exam;
  if (exam == 1) {
    PresentLetter();
  } else {
    PresentWord();
  }
}

void LetterPage::PresentLetter() {
  TExamBox* run = engine_->Run();
  // 1.
  const bool silent = Teaching() && Checked("CHBNoSound1");
  play_->setVisible(!silent);
  // 2.
  const QString sound = engine_->TempSoundName();
  const LoadedTask t = LoadTask(form_->store(), 1, run->CurrentTaskId(), sound);
  const QString w = t.word;
  solution_ = w;
  run->SetSolution(w);
  const RandomInt random = [this](int m) { return engine_->RandomInt(m); };
  // 3. One item at least is always checked; without any the first letter is hidden.
  int kind = 0;
  if (auto* list = form_->Control<CheckListBox>(QStringLiteral("CHLB1")); list && list->CheckedCount() > 0) {
    do {
      kind = random(3);
    } while (!list->IsChecked(kind));
  }
  // 4. and 5.
  const int g = ChooseGapPosition(w, kind, random);
  erase_letter_->setProperty("tag", g);
  // 6. and 7.
  int m = 3;
  if (auto* count = form_->Control<QSpinBox>(QStringLiteral("SECount1"))) m = count->value();
  // The loop below reads ten entries, so the offered slots must number at least ten.
  const QStringList slots = OfferLetterSlots(LetterUnitAt(w, g), m, SlovakAlphabet(), random);
  // 8.
  presented_ = w.isEmpty() ? QStringLiteral("_") : PresentWithGap(w, g);
  task_->setText(presented_);
  run->SetPresented(presented_);
  // 9.
  for (int k = 0; k < 10; ++k) pagekit::SetAnswerCaption(letters_[k], slots.at(k));
  EnableLetters(true);
  // In teaching mode a wrong letter is rejected in SB1Click, so erasing stays off.
  erase_letter_->setEnabled(!Teaching());
  // 10.
  if (!silent) engine_->PlayWordSound(sound);
}

void LetterPage::PresentWord() {
  TExamBox* run = engine_->Run();
  // 1.
  const bool silent = Teaching() && Checked("CHBNoSound2");
  play_->setVisible(!silent);
  // 2.
  const QString sound = engine_->TempSoundName();
  const LoadedTask t = LoadTask(form_->store(), 2, run->CurrentTaskId(), sound);
  const QString w = t.word;
  solution_ = w;
  // 3. - 6.
  bool always_ten = false;
  // Index 1 of CBCount2 means always ten buttons; otherwise only as many as there are distinct
  // slots.
  if (auto* count = form_->Control<QComboBox>(QStringLiteral("CBCount2"))) always_ten = count->currentIndex() == 1;
  int distinct = 0;
  const QStringList slots =
      OfferWordSlots(w, t.added, always_ten, [this](int m) { return engine_->RandomInt(m); }, &distinct);
  const int n = always_ten ? 10 : distinct;
  control_->setProperty("tag", n);
  LayOutButtons(n);
  // 7.
  const int units = std::max<int>(1, static_cast<int>(SplitLetterUnits(w).size()));
  erase_word_->setProperty("tag", units);
  task_->setText(GapsText(units));
  // 8.
  for (int k = 0; k < 10; ++k) pagekit::SetAnswerCaption(letters_[k], slots.at(k));
  run->SetSolution(w);
  EnableLetters(true);
  erase_word_->setEnabled(!Teaching());
  erase_letter_->setEnabled(!Teaching());
  // 9.
  if (!silent) engine_->PlayWordSound(sound);
}

bool LetterPage::CheckAnswer(int exam) {
  for (QToolButton* b : letters_) b->setEnabled(false);
  ok_->setEnabled(false);
  erase_letter_->setEnabled(false);
  play_->setEnabled(false);
  if (exam == 2) erase_word_->setEnabled(false);
  // Spaces in the label are ignored, so only the filled units are compared with the word.
  return RemoveChar(task_->text(), u' ') == solution_;
}

void LetterPage::SB1Click(QToolButton* button) {
  // Clicks count only while a run is active and a gap remains.
  if (!form_->Running()) return;
  const QString t = task_->text();
  const QString c = button->text();
  if (!t.contains(QLatin1Char('_'))) return;
  // In test mode any letter fills the first gap. In teaching mode a wrong letter turns red and is
  // disabled, while a right one fills the gap and restores all buttons.
  if (!Teaching()) {
    task_->setText(FillFirstGap(t, c));
  } else if (c != ExpectedUnit(solution_, t, exam_ == 2)) {
    pagekit::SetCaptionColour(button, Qt::red, true);
    button->setEnabled(false);
    return;
  } else {
    task_->setText(FillFirstGap(t, c));
    ResetLetters();
  }
  AfterLetter();
}

void LetterPage::AfterLetter() {
  // Filling the last gap turns the letters off and OK on.
  if (!task_->text().contains(QLatin1Char('_'))) EnableLetters(false);
}

void LetterPage::SBErase1LClick() {
  if (!form_->Running()) return;
  // Exercise 1 has a single gap, so erasing just restores the presented text.
  if (exam_ == 1) {
    task_->setText(presented_);
    if (Teaching()) ResetLetters();
    EnableLetters(true);
    return;
  }
  const QString t = task_->text();
  const bool gap_open = t.contains(QLatin1Char('_'));
  task_->setText(EraseLastUnit(t));
  if (Teaching()) ResetLetters();
  // With no gap open the letters were off, so erasing a unit switches them back on.
  if (!gap_open) EnableLetters(true);
}

void LetterPage::SBErase1Click() {
  if (!form_->Running()) return;
  // Rebuilds as many blanks as PresentWord counted for the current word.
  task_->setText(GapsText(erase_word_->property("tag").toInt()));
  if (Teaching()) ResetLetters();
  EnableLetters(true);
}

void LetterPage::SBPlay1Click() {
  play_->setEnabled(false);
  engine_->PlayWordSound(engine_->CurrentSound());
}

}  // namespace mirvel
