/*
 * Builds and runs the page where a pupil fills the hidden b, d or p of a word or sentence.
 * PresentTask loads a task with gaps, keeps its solution and presented text in solution_ and
 * presented_, and hands both to the run. It then orders the three letter buttons and enables
 * either the letters or OK. Each letter click fills the first gap in the task text. When no gap is
 * left, the letters are switched off and OK is switched on. CheckAnswer locks every control and
 * compares the plain text with solution_.
 */
#include "exercises/ui/mirrorpage.h"

#include <QComboBox>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

#include "app/tform1.h"
#include "engine/texambox.h"
#include "engine/ui/runengine.h"
#include "exercises/gapfinders.h"
#include "exercises/ui/pagekit.h"
#include "exercises/ui/richtasktext.h"
#include "exercises/ui/spellingkit.h"
#include "settings/settingspage.h"

namespace mirvel {
namespace {

constexpr int kLetterWidth = 76;
constexpr int kLetterHeight = 98;
const char kInstruction[] = "Doplň správne b/d/p";
// The six orders of b, d, p that a task may show.
const char* const kOrders[6] = {"bdp", "dbp", "bpd", "pdb", "dpb", "pbd"};

}  // namespace

MirrorPage::MirrorPage(TForm1* form, RunEngine* engine, QWidget* panel)
    : QObject(panel), form_(form), engine_(engine) {
  info_ = pagekit::InstructionLabel(panel, QStringLiteral("LInfo5"), 24, 56);
  info_->setText(QString::fromUtf8(kInstruction));
  text_ = new RichTaskText(panel, QStringLiteral("RE5"));
  text_->setGeometry(25, 92, panel->width() - 50, 150);

  panel5_ = new QFrame(panel);
  panel5_->setObjectName(QStringLiteral("Panel5"));
  // The frame holds three letters and OK: the letters sit at 0, 76 and 152 and end at 228, and OK
  // sits at 316 − 76 = 240, which leaves a 12-pixel gap.
  const int width = 4 * kLetterWidth + 12;
  panel5_->setGeometry((panel->width() - width) / 2, 260, width, kLetterHeight + 2);
  const QFont font = pagekit::PixelFont(QStringLiteral("Tahoma"), 29, true);
  const char* names[3] = {"SB5a", "SB5b", "SB5c"};
  for (int k = 0; k < 3; ++k) {
    letters_[k] = pagekit::SpeedButton(panel5_, QLatin1String(names[k]), QString(QLatin1Char(kOrders[0][k])),
                                       kLetterWidth, kLetterHeight, font);
    letters_[k]->move(k * kLetterWidth, 1);
    QToolButton* b = letters_[k];
    // Each lambda captures its own button, so one handler learns which letter was pressed from
    // that button's caption.
    connect(b, &QToolButton::clicked, this, [this, b] { SB5aClick(b); });
  }
  ok_ = pagekit::SpeedButton(panel5_, QStringLiteral("SBOK5"), QStringLiteral("OK"), kLetterWidth, kLetterHeight, font);
  ok_->move(width - kLetterWidth, 1);
  ok_->setEnabled(false);
  // OK on this page is handled by the run engine, not by this page.
  connect(ok_, &QToolButton::clicked, engine_, &RunEngine::SBOK1Click);

  actions_ = pagekit::ReplayAndEraseRow(panel, QStringLiteral("PButtons5"), QStringLiteral("SBPlay5"),
                                        QStringLiteral("SBErase5L"), QStringLiteral("Vymazať písmeno"), 380);
  play_ = actions_.play;
  erase_ = actions_.erase;
  connect(play_, &QToolButton::clicked, this, &MirrorPage::SBPlay5Click);
  connect(erase_, &QToolButton::clicked, this, &MirrorPage::SBErase5LClick);
}

AnswerControls MirrorPage::Answers(int /*exam*/) const {
  AnswerControls c;
  for (QToolButton* b : letters_) c.answers << b;
  c.ok = ok_;
  c.erase_last = erase_;
  c.replay = play_;
  return c;
}

QList<QWidget*> MirrorPage::ReplayButtons() const { return {play_}; }

bool MirrorPage::Speech() const {
  auto* speech = form_->Control<QComboBox>(QStringLiteral("CBSpeech5"));
  // A missing speech combo box counts as speech on; only index 1 turns it off.
  return !speech || speech->currentIndex() != 1;
}

QColor MirrorPage::LetterColour(const QString& letter) const {
  // Each of b, d and p gets its own scheme colour index, and any other text falls back to index 1.
  int colour = 1;
  if (letter == QLatin1String("b")) colour = 2;
  if (letter == QLatin1String("d")) colour = 4;
  if (letter == QLatin1String("p")) colour = 5;
  return form_->settingsPage()->SchemeColour(colour);
}

void MirrorPage::PreparePage(int /*exam*/) {
  pagekit::SetInstructionColour(info_, form_->settingsPage()->SchemeColour(2));
  actions_.ShowReplay(Speech());
  ResetMirrorButtons();
}

void MirrorPage::ResetMirrorButtons() {
  for (QToolButton* b : letters_) {
    pagekit::SetCaptionColour(b, Qt::black);
    b->setEnabled(true);
  }
}

void MirrorPage::PresentTask(int /*exam*/) {
  TExamBox* run = engine_->Run();
  const bool teaching = engine_->TeachingMode();
  auto* type = form_->Control<QComboBox>(QStringLiteral("CBType5"));
  const bool sentences = type && type->currentIndex() == 1;
  const RandomInt random = [this](int m) { return engine_->RandomInt(m); };
  // 1. and 2.
  const QString sound = engine_->TempSoundName();
  LoadedTask t;
  // The lambda turns the loaded word and gap position into a gap task, as a sentence when CBType5
  // is at index 1.
  const GapTask g = spellingkit::LoadShowableTask(
      form_, engine_, 5, sound, [&](const LoadedTask& l) { return MirrorTask(l.word, l.pos, sentences, random); }, &t);
  solution_ = g.solution;
  presented_ = g.presented;
  run->SetSolution(solution_);
  // 3.
  spellingkit::ShowTaskText(form_, text_, presented_, teaching);
  run->SetPresented(presented_);
  // 4.
  auto* shuffle = form_->Control<QCheckBox>(QStringLiteral("CHBChangePos5"));
  // Unless CHBChangePos5 exists and is checked, the order is always "bdp"; otherwise random(6)
  // picks one of the six rows of kOrders.
  const char* order = kOrders[shuffle && shuffle->isChecked() ? random(6) : 0];
  for (int k = 0; k < 3; ++k) pagekit::SetAnswerCaption(letters_[k], QString(QLatin1Char(order[k])));
  // 5.
  ResetMirrorButtons();
  // A presented text without '_' has nothing to fill, so the letters start disabled and OK starts
  // enabled.
  const bool open = presented_.contains(QLatin1Char('_'));
  for (QToolButton* b : letters_) b->setEnabled(open);
  ok_->setEnabled(!open);
  // Erasing is refused in teaching mode by SBErase5LClick as well, so the button is disabled
  // there.
  erase_->setEnabled(!teaching);
  // 6.
  actions_.ShowReplay(Speech());
  if (Speech()) engine_->PlayWordSound(sound);
}

bool MirrorPage::CheckAnswer(int /*exam*/) {
  // Every control is locked once the answer is judged. The result is exact equality of the whole
  // plain text with solution_.
  ResetMirrorButtons();
  for (QToolButton* b : letters_) b->setEnabled(false);
  ok_->setEnabled(false);
  erase_->setEnabled(false);
  play_->setEnabled(false);
  return text_->PlainText() == solution_;
}

void MirrorPage::SB5aClick(QToolButton* button) {
  if (!form_->Running()) return;
  const QString c = button->text();
  // The gap position is used as 1-based: p of 3 means text index 2 and solution_.mid(2, 1). A
  // value of 0 or less means no gap.
  const int p = FirstGap(text_->PlainText(), 1);
  if (p > 0) {
    if (engine_->TeachingMode()) {
      // In teaching mode a wrong letter stays red even while disabled, so the pupil can't pick it
      // again, and the gap stays open.
      if (c != solution_.mid(p - 1, 1)) {
        pagekit::SetCaptionColour(button, Qt::red, true);
        button->setEnabled(false);
        return;
      }
      text_->FillAnswer(p - 1, c, LetterColour(c));
      // After a right letter, any letters disabled by wrong tries come back black and enabled.
      ResetMirrorButtons();
    } else {
      text_->FillAnswer(p - 1, c, spellingkit::TaskTextColour(form_, false));
    }
  }
  // This check also runs when no gap was found, so OK is offered again after a click on a fully
  // filled text.
  if (!text_->PlainText().contains(QLatin1Char('_'))) {
    for (QToolButton* b : letters_) b->setEnabled(false);
    ok_->setEnabled(true);
  }
}

void MirrorPage::SBErase5LClick() {
  if (!form_->Running() || engine_->TeachingMode()) return;
  // EraseLastAnswer rebuilds the text from the current text and presented_. This reopens a gap, so
  // the letters come back and OK goes off.
  spellingkit::ShowTaskText(form_, text_, EraseLastAnswer(text_->PlainText(), presented_, 1), false);
  for (QToolButton* b : letters_) b->setEnabled(true);
  ok_->setEnabled(false);
}

void MirrorPage::SBPlay5Click() {
  if (!Speech()) return;
  // The replay button is disabled while the word plays and is not enabled again here.
  play_->setEnabled(false);
  engine_->PlayWordSound(engine_->CurrentSound());
}

}  // namespace mirvel
