/*
 * Builds and runs the page where a heard word is put together from syllable buttons. The
 * constructor lays out the instruction, the answer label, the syllable buttons with OK, and the
 * replay and erase row. PresentTask loads a task, keeps its correct form with syllable joints as
 * presented_, and fills the buttons from OfferSyllableSlots. Clicks place syllables into word_,
 * which ShowAnswer copies into the label, and CheckAnswer compares that label with presented_. In
 * teaching mode only the expected next syllable is accepted; in testing mode any syllable is
 * placed and can be erased.
 */
#include "exercises/ui/syllablepage.h"

#include <QFrame>
#include <QLabel>
#include <QToolButton>

#include "app/tform1.h"
#include "engine/texambox.h"
#include "engine/ui/runengine.h"
#include "exercises/texthelpers.h"
#include "exercises/ui/pagekit.h"
#include "settings/settingspage.h"
#include "store/tasks.h"

namespace mirvel {
namespace {

// Sizes in pixels: the syllable buttons sit in one row, with OK at the row's right end.
constexpr int kSyllableWidth = 95;
constexpr int kSyllableHeight = 98;
constexpr int kOkWidth = 78;
constexpr int kRowWidth = 839;
constexpr int kRowHeight = 100;
constexpr int kCaptionMargin = 8;
constexpr int kAnswerMargin = 50;
const char kInstruction[] = "Vyskladaj zo slabík vypočuté slovo";

}  // namespace

SyllablePage::SyllablePage(TForm1* form, RunEngine* engine, QWidget* panel)
    : QObject(panel), form_(form), engine_(engine), panel_(panel) {
  info_ = pagekit::InstructionLabel(panel, QStringLiteral("LInfo4"), 24, 56);
  info_->setText(QString::fromUtf8(kInstruction));

  auto* bevel = new QFrame(panel);
  bevel->setObjectName(QStringLiteral("Bevel4"));
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  bevel->setGeometry(40, 100, panel->width() - 80, 130);
  task_ = pagekit::TaskLabel(panel, QStringLiteral("LZadanie4"),
                             pagekit::PixelFont(QStringLiteral("Times New Roman"), 48), 102, 126);
  task_->setProperty("tag", 0);
  answer_font_ = task_->font();

  buttons_ = new QFrame(panel);
  buttons_->setObjectName(QStringLiteral("PSBS4"));
  // The button row is centred horizontally on the panel, 250 pixels from its top.
  buttons_->setGeometry((panel->width() - kRowWidth) / 2, 250, kRowWidth, kRowHeight);
  const QFont font = pagekit::PixelFont(QStringLiteral("Tahoma"), 29, true);
  for (int k = 0; k < kSyllableSlots; ++k) {
    syllables_[k] = pagekit::SpeedButton(buttons_, QStringLiteral("SBS%1").arg(k + 1), QString(), kSyllableWidth,
                                         kSyllableHeight, font);
    // The buttons touch with no gap: slot k starts at x = k * 95, so slot 3 starts at 285.
    syllables_[k]->move(k * kSyllableWidth, 1);
    syllables_[k]->setProperty("tag", 0);
    // Each lambda captures its own slot index, so a single handler serves every button.
    connect(syllables_[k], &QToolButton::clicked, this, [this, k] { SBS1Click(k); });
  }
  ok_ = pagekit::SpeedButton(buttons_, QStringLiteral("SBOK4"), QStringLiteral("OK"), kOkWidth, kSyllableHeight, font);
  ok_->move(kRowWidth - kOkWidth, 1);
  ok_->setEnabled(false);
  // OK is handled by the engine, not by this page.
  connect(ok_, &QToolButton::clicked, engine_, &RunEngine::SBOK1Click);

  actions_ = new QFrame(panel);
  actions_->setObjectName(QStringLiteral("PButtons4"));
  actions_->setGeometry(0, 380, 450, 63);
  play_ = pagekit::ActionButton(actions_, QStringLiteral("SBPlay4"), QStringLiteral("Vypočuť znova"));
  erase_syllable_ = pagekit::ActionButton(actions_, QStringLiteral("SBEraseS4"), QStringLiteral("Vymazať slabiku"));
  erase_word_ = pagekit::ActionButton(actions_, QStringLiteral("SBErase4"), QStringLiteral("Vymazať slovo"));
  const QList<QToolButton*> row{play_, erase_syllable_, erase_word_};
  pagekit::LayOutButtonRow(actions_, row, row);
  play_->setEnabled(false);
  connect(play_, &QToolButton::clicked, this, &SyllablePage::SBPlay4Click);
  connect(erase_syllable_, &QToolButton::clicked, this, &SyllablePage::SBEraseS4Click);
  connect(erase_word_, &QToolButton::clicked, this, &SyllablePage::SBErase4Click);
  // Puts word_'s current text into the label before any task is shown.
  ShowAnswer();
}

AnswerControls SyllablePage::Answers(int /*exam*/) const {
  AnswerControls c;
  for (QToolButton* b : syllables_) c.answers << b;
  c.ok = ok_;
  c.erase_last = erase_syllable_;
  c.erase_all = erase_word_;
  c.replay = play_;
  return c;
}

QList<QWidget*> SyllablePage::ReplayButtons() const { return {play_}; }

void SyllablePage::PreparePage(int /*exam*/) {
  pagekit::SetInstructionColour(info_, form_->settingsPage()->SchemeColour(2));
  info_->setText(QString::fromUtf8(kInstruction));
  for (int k = 0; k < kSyllableSlots; ++k) used_[k] = false;
  answer_font_ = task_->font();
  // A font set in pixels has no point size (-1), so 36 points is used, giving FittedFont a size to
  // shrink from.
  answer_font_.setPointSize(answer_font_.pointSize() > 0 ? answer_font_.pointSize() : 36);
  // A fresh ComposedWord drops any syllables left from the previous run before the label and
  // buttons are refreshed.
  word_ = ComposedWord();
  ShowAnswer();
  ResetSyllables();
}

// A slot is usable when it has a caption and was not already placed rightly in teaching mode;
// buttons with no caption stay disabled.
bool SyllablePage::Usable(int slot) const { return !used_[slot] && !syllables_[slot]->text().isEmpty(); }

void SyllablePage::ShowAnswer() {
  task_->setText(word_.Text());
  // The label width less a 50-pixel margin on each side is the room FittedFont has; setFont runs
  // only when the fitted font differs from the current one.
  const QFont font = pagekit::FittedFont(answer_font_, word_.Text(), task_->width() - 2 * kAnswerMargin);
  if (font != task_->font()) task_->setFont(font);
  // The label's tag holds how many syllables are placed.
  task_->setProperty("tag", word_.Placed());
  task_->setAccessibleName(word_.Placed() == 0 ? QStringLiteral("Zatiaľ žiadna slabika")
                                               : QStringLiteral("Vyskladané: %1").arg(word_.Text()));
}

void SyllablePage::EnableSyllables(bool on) {
  for (int k = 0; k < kSyllableSlots; ++k) syllables_[k]->setEnabled(on && Usable(k));
  // OK is always the opposite of the syllable buttons: off while syllables are being chosen, on
  // once the choosing ends.
  ok_->setEnabled(!on);
}

void SyllablePage::ResetSyllables() {
  for (int k = 0; k < kSyllableSlots; ++k) {
    // Rightly used buttons keep their disabled state; all the others get black captions again,
    // which clears a teaching-mode red.
    if (used_[k]) continue;
    pagekit::SetCaptionColour(syllables_[k], Qt::black);
    syllables_[k]->setEnabled(Usable(k));
  }
}

void SyllablePage::PresentTask(int /*exam*/) {
  TExamBox* run = engine_->Run();
  const bool teaching = engine_->TeachingMode();
  // 1.
  const QString sound = engine_->TempSoundName();
  const LoadedTask t = LoadTask(form_->store(), 4, run->CurrentTaskId(), sound);
  // 2.
  presented_ = QString(t.correct).replace(FieldSeparator, kSyllableJoint);
  run->SetSolution(t.word);
  run->SetPresented(presented_);
  // 3. and 4. - 6.
  const QStringList syllables = WordSyllables(presented_);
  word_ = ComposedWord(syllables);
  ShowAnswer();
  // The captions are the word's syllables plus the task's added ones, arranged using the engine's
  // random numbers; slots.at(k) is read for every slot below, so the list needs one entry per
  // slot.
  const QStringList slots = OfferSyllableSlots(syllables, t.added, [this](int m) { return engine_->RandomInt(m); });
  // 7.
  for (int k = 0; k < kSyllableSlots; ++k) {
    used_[k] = false;
    QToolButton* b = syllables_[k];
    pagekit::SetAnswerCaption(b, slots.at(k));
    // Each caption is fitted to the button width less an 8-pixel margin, starting again from the
    // 29-pixel bold font, so a shrunken font from an earlier long caption is not carried over.
    b->setFont(pagekit::FittedFont(pagekit::PixelFont(b->font().family(), 29, true), slots.at(k),
                                   kSyllableWidth - kCaptionMargin));
    b->setProperty("tag", 0);
  }
  ResetSyllables();
  // EnableSyllables(true) also turns OK off.
  EnableSyllables(true);
  // A task without syllables (no word to compose) can only be confirmed.
  if (syllables.isEmpty()) EnableSyllables(false);
  // 8.
  erase_word_->setEnabled(!teaching);
  erase_syllable_->setEnabled(!teaching);
  // 9.
  engine_->PlayWordSound(sound);
}

bool SyllablePage::CheckAnswer(int /*exam*/) {
  for (QToolButton* b : syllables_) b->setEnabled(false);
  ok_->setEnabled(false);
  erase_syllable_->setEnabled(false);
  erase_word_->setEnabled(false);
  play_->setEnabled(false);
  // The answer is right only when the label shows exactly the presented form, joints included.
  return task_->text() == presented_;
}

void SyllablePage::SBS1Click(int slot) {
  // Clicks count only while the form is running; a slot out of range is ignored.
  if (!form_->Running() || slot < 0 || slot >= kSyllableSlots) return;
  QToolButton* b = syllables_[slot];
  const QString c = b->text();
  // Testing mode: any syllable is placed with no check, its button is disabled and OK is enabled.
  if (!engine_->TeachingMode()) {
    b->setEnabled(false);
    word_.Place(slot, c);
    ShowAnswer();
    ok_->setEnabled(true);
    return;
  }
  // Teaching mode: a wrong syllable turns red and is disabled but not placed; the ResetSyllables
  // call after the next right syllable makes it black and usable again.
  if (c != word_.Expected()) {
    pagekit::SetCaptionColour(b, Qt::red, true);
    b->setEnabled(false);
    return;
  }
  word_.Place(slot, c);
  ShowAnswer();
  used_[slot] = true;
  b->setProperty("tag", -1);
  b->setEnabled(false);
  ResetSyllables();
  // Once the word is complete, EnableSyllables(false) turns the syllables off and OK on.
  if (word_.Complete()) {
    EnableSyllables(false);
    erase_word_->setEnabled(false);
    erase_syllable_->setEnabled(false);
  }
}

void SyllablePage::SBEraseS4Click() {
  if (!form_->Running() || engine_->TeachingMode()) return;
  // EraseLast gives the slot of the syllable it removed; a negative slot re-enables no button, and
  // OK stays on only while some syllable is placed.
  const int slot = word_.EraseLast();
  if (slot >= 0) syllables_[slot]->setEnabled(true);
  ShowAnswer();
  ok_->setEnabled(word_.Placed() > 0);
}

void SyllablePage::SBErase4Click() {
  if (!form_->Running() || engine_->TeachingMode()) return;
  word_.EraseAll();
  ShowAnswer();
  // Every button with a caption is enabled again, which also turns OK off.
  EnableSyllables(true);
}

void SyllablePage::SBPlay4Click() {
  // The button is disabled before the word plays again.
  play_->setEnabled(false);
  engine_->PlayWordSound(engine_->CurrentSound());
}

}  // namespace mirvel
