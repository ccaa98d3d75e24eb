#include "exercises/ui/grammarpage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

#include "app/checklistbox.h"
#include "app/tform1.h"
#include "engine/texambox.h"
#include "engine/ui/answerkeys.h"
#include "engine/ui/runengine.h"
#include "exercises/gapfinders.h"
#include "exercises/ui/pagekit.h"
#include "exercises/ui/richtasktext.h"
#include "exercises/ui/spellingkit.h"
#include "settings/settingspage.h"
#include "store/tasks.h"

namespace mirvel {
namespace {

constexpr int kAnswerWidth = 76;
constexpr int kAnswerHeight = 98;
constexpr int kAnswerTop = 260;
constexpr int kWordWidth = 163;
constexpr int kWordHeight = 63;
constexpr int kWordMargin = 8;
// Left edges of SB6a .. SB6d and the panel's width with four buttons, and with two.
constexpr int kFourLefts[4] = {0, 76, 153, 229};
constexpr int kFourWidth = 381;
constexpr int kTwoWidth = 230;

QString U(const char* text) { return QString::fromUtf8(text); }

}  // namespace

GrammarPage::GrammarPage(TForm1* form, RunEngine* engine, QWidget* panel)
    : QObject(panel), form_(form), engine_(engine), panel_(panel) {
  info_ = pagekit::InstructionLabel(panel, QStringLiteral("LInfo6"), 24, 56);
  text_ = new RichTaskText(panel, QStringLiteral("RE6"));
  text_->setGeometry(25, 92, panel->width() - 50, 150);

  answers_ = new QFrame(panel);
  answers_->setObjectName(QStringLiteral("Panel6"));
  const QFont font = pagekit::PixelFont(QStringLiteral("Tahoma"), 29, true);
  const char* names[4] = {"SB6a", "SB6b", "SB6c", "SB6d"};
  const char* captions[4] = {"i", "í", "y", "ý"};
  for (int k = 0; k < 4; ++k) {
    buttons_[k] = pagekit::SpeedButton(answers_, QLatin1String(names[k]), U(captions[k]), kAnswerWidth,
                                       kAnswerHeight, font);
    QToolButton* b = buttons_[k];
    connect(b, &QToolButton::clicked, this, [this, b] { SB6aClick(b); });
  }
  ok_ = pagekit::SpeedButton(answers_, QStringLiteral("SBOK6"), QStringLiteral("OK"), kAnswerWidth, kAnswerHeight, font);
  ok_->setEnabled(false);
  connect(ok_, &QToolButton::clicked, engine_, &RunEngine::SBOK1Click);

  aux_ = pagekit::ReplayAndEraseRow(panel, QStringLiteral("Panel6Aux"), QStringLiteral("SBPlay6"),
                                    QStringLiteral("SBErase6L"), QStringLiteral("Vymazať slabiku"), 380);
  play_ = aux_.play;
  erase_ = aux_.erase;
  connect(play_, &QToolButton::clicked, this, &GrammarPage::SBPlay6Click);
  connect(erase_, &QToolButton::clicked, this, &GrammarPage::SBErase6LClick);

  variants_ = new QFrame(panel);
  variants_->setObjectName(QStringLiteral("PVariants10"));
  variants_->setGeometry((panel->width() - 5 * kWordWidth) / 2, 250, 5 * kWordWidth, 2 * kWordHeight);
  const QFont word_font = pagekit::PixelFont(QStringLiteral("Tahoma"), 20, true);
  for (int k = 0; k < 10; ++k) {
    words_[k] = pagekit::SpeedButton(variants_, QStringLiteral("SBT%1").arg(k + 1), QString(), kWordWidth,
                                     kWordHeight, word_font);
    words_[k]->move((k % 5) * kWordWidth, (k / 5) * kWordHeight);
    QToolButton* b = words_[k];
    connect(b, &QToolButton::clicked, this, [this, b] { SBT1Click(b); });
  }
  variants_->hide();
  SetFourButtonMode(false);
}

AnswerControls GrammarPage::Answers(int /*exam*/) const {
  AnswerControls c;
  for (QToolButton* b : buttons_) c.answers << b;
  // The word list takes the place of the answer buttons while it is shown.
  for (QToolButton* b : words_) c.answers << b;
  c.ok = ok_;
  c.erase_last = erase_;
  c.replay = play_;
  return c;
}

QList<QWidget*> GrammarPage::HiddenAtStart() const { return {variants_}; }

QList<QWidget*> GrammarPage::ReplayButtons() const { return {play_}; }

bool GrammarPage::ComboIndex(const QString& name, int index) const {
  auto* box = form_->Control<QComboBox>(name);
  return box && box->currentIndex() == index;
}

bool GrammarPage::Speech() const {
  return exam_ >= 6 && exam_ <= 8 && !ComboIndex(QStringLiteral("CBSpeech%1").arg(exam_), 1);
}

bool GrammarPage::WordList() const { return exam_ == 10 && engine_->TeachingMode() && !sentences_; }

void GrammarPage::PreparePage(int exam) {
  exam_ = exam;
  pagekit::SetInstructionColour(info_, form_->settingsPage()->SchemeColour(2));
  // 1.
  ShowWordList(false);
  aux_.row->show();
  auto four = [this](const char* name) {
    auto* box = form_->Control<QCheckBox>(QLatin1String(name));
    return box && box->isChecked();
  };
  // 2. - 5.
  switch (exam) {
    case 6:
      info_->setText(U("Doplň v slove chýbajúcu slabiku"));
      SetFourButtonMode(false);
      break;
    case 7:
    case 8:
      info_->setText(U("Doplň v slove chýbajúce písmeno"));
      SetFourButtonMode(four(exam == 7 ? "CHBIIYY7" : "CHBIIYY8"));
      break;
    case 9:
      info_->setText(U("Doplň v slove chýbajúce ä/e"));
      SetFourButtonMode(false);
      pagekit::SetAnswerCaption(buttons_[0], U("ä"));
      pagekit::SetAnswerCaption(buttons_[1], QStringLiteral("e"));
      break;
    default:
      info_->setText(ComboIndex(QStringLiteral("CBType10"), 1) ? U("Doplň v slovnom spojení chýbajúce písmena")
                                                              : U("Doplň v slove chýbajúce písmena"));
      SetFourButtonMode(four("CHBIIYY10"));
      break;
  }
  aux_.ShowReplay(Speech());
  ResetAnswerButtons();
}

void GrammarPage::SetFourButtonMode(bool on) {
  four_buttons_ = on;
  const char* captions[4] = {"i", "í", "y", "ý"};
  for (int k = 0; k < 4; ++k) {
    pagekit::SetCaptionColour(buttons_[k], Qt::black);
    buttons_[k]->setVisible(on || k < 2);
    buttons_[k]->move(kFourLefts[k], 1);
    if (on) pagekit::SetAnswerCaption(buttons_[k], U(captions[k]));
  }
  const int width = on ? kFourWidth : kTwoWidth;
  ok_->move(width - kAnswerWidth, 1);
  answers_->setGeometry((panel_->width() - width) / 2, kAnswerTop, width, kAnswerHeight + 2);
}

// In teaching mode each caption shows in the colour its answer takes in the
// text (i, í, ä, -ov red; y, ý, e, -ou blue), wherever the button stands.
void GrammarPage::ColourAnswerCaptions() {
  const bool teaching = engine_->TeachingMode();
  for (QToolButton* b : buttons_) {
    const int colour = teaching ? AnswerColourIndex(b->text()) : -1;
    pagekit::SetCaptionColour(b, colour < 0 ? QColor(Qt::black) : form_->settingsPage()->SchemeColour(colour));
  }
}

void GrammarPage::ResetAnswerButtons() {
  ColourAnswerCaptions();
  for (QToolButton* b : buttons_) b->setEnabled(true);
}

void GrammarPage::UpdateAnswerCaptions() {
  if (exam_ == 9) return;
  const QStringList captions =
      AnswerCaptions(exam_, four_buttons_, solution_, text_->PlainText(), gap_length_);
  for (int k = 0; k < captions.size() && k < 4; ++k) pagekit::SetAnswerCaption(buttons_[k], captions.at(k));
  ColourAnswerCaptions();
}

void GrammarPage::PresentTask(int exam) {
  exam_ = exam;
  TExamBox* run = engine_->Run();
  const bool teaching = engine_->TeachingMode();
  const RandomInt random = [this](int m) { return engine_->RandomInt(m); };
  GrammarOptions options;
  if (exam == 6) {
    sentences_ = ComboIndex(QStringLiteral("CBType6"), 1);
    options.consonants.clear();
    auto* dtn = form_->Control<CheckListBox>(QStringLiteral("CHLB6dtn"));
    for (int k = 0; k < 3; ++k) {
      if (!dtn || dtn->IsChecked(k)) options.consonants += QStringLiteral("dtn").at(k);
    }
  } else if (exam == 8) {
    sentences_ = ComboIndex(QStringLiteral("CBType8"), 1);
  } else if (exam == 10) {
    sentences_ = ComboIndex(QStringLiteral("CBType10"), 1);
    info_->setText(sentences_ ? U("Doplň v slovnom spojení chýbajúce písmena") : U("Doplň v slove chýbajúce písmena"));
  } else {
    sentences_ = false;
  }
  options.sentences = sentences_;
  // The recordings of 6 to 8 are fetched whatever the speech setting.
  const QString sound = exam <= 8 ? engine_->TempSoundName() : QString();
  LoadedTask t;
  const GapTask g = spellingkit::LoadShowableTask(
      form_, engine_, exam, sound,
      [&](const LoadedTask& l) {
        return GrammarTask(exam, GrammarSource{l.word, l.letter, l.pos, l.category}, options, random);
      },
      &t);
  solution_ = g.solution;
  presented_ = g.presented;
  gap_length_ = g.gap_length;
  run->SetSolution(solution_);
  // Exercise 10: the word list, from the task's category.
  if (exam == 10) {
    ShowWordList(false);
    QStringList list;
    if (WordList()) {
      QStringList category;
      ListCategoryWords(form_->store(), t.category, &category);
      list = DrawWordList(category, solution_, random);
    }
    for (int k = 0; k < 10; ++k) {
      const QString word = k < list.size() ? list.at(k) : QString();
      pagekit::SetAnswerCaption(words_[k], word);
      words_[k]->setFont(pagekit::FittedFont(words_[k]->font(), word, kWordWidth - kWordMargin));
      pagekit::SetCaptionColour(words_[k], Qt::black);
      words_[k]->setEnabled(!word.isEmpty());
    }
  }
  // Common tail.
  spellingkit::ShowTaskText(form_, text_, presented_, teaching);
  UpdateAnswerCaptions();
  run->SetPresented(presented_);
  for (QToolButton* b : buttons_) b->setEnabled(false);
  ResetAnswerButtons();
  ok_->setEnabled(false);
  erase_->setEnabled(!teaching);
  // A task shown without gaps (none of the matching tasks has one) can only be confirmed.
  if (FirstGap(presented_, gap_length_) == 0) {
    for (QToolButton* b : buttons_) b->setEnabled(false);
    ok_->setEnabled(true);
  }
  aux_.ShowReplay(Speech());
  if (Speech()) engine_->PlayWordSound(sound);
}

bool GrammarPage::CheckAnswer(int /*exam*/) {
  for (QToolButton* b : buttons_) b->setEnabled(false);
  ok_->setEnabled(false);
  erase_->setEnabled(false);
  play_->setEnabled(false);
  return text_->PlainText() == solution_;
}

void GrammarPage::SB6aClick(QToolButton* button) {
  if (!form_->Running()) return;
  const QString caption = button->text();
  // 1.
  const int p = FirstGap(text_->PlainText(), gap_length_);
  if (p > 0 && caption.size() == gap_length_) {
    if (engine_->TeachingMode()) {
      // 2.
      if (caption != solution_.mid(p - 1, gap_length_)) {
        button->setEnabled(false);
        return;
      }
      const int colour = AnswerColourIndex(caption);
      text_->FillAnswer(p - 1, caption, colour < 0 ? QColor(Qt::black) : form_->settingsPage()->SchemeColour(colour));
      ResetAnswerButtons();
    } else {
      // 3.
      text_->FillAnswer(p - 1, caption, spellingkit::TaskTextColour(form_, false));
    }
  }
  // 4.
  if (FirstGap(text_->PlainText(), gap_length_) == 0) {
    for (QToolButton* b : buttons_) b->setEnabled(false);
    if (WordList()) {
      info_->setText(U("Nájdi zobrazené slovo v zozname slov"));
      ShowWordList(true);
    } else {
      ok_->setEnabled(true);
    }
  }
  // 5.
  UpdateAnswerCaptions();
}

void GrammarPage::SBErase6LClick() {
  if (!form_->Running() || engine_->TeachingMode()) return;
  spellingkit::ShowTaskText(form_, text_, EraseLastAnswer(text_->PlainText(), presented_, gap_length_), false);
  ok_->setEnabled(false);
  for (QToolButton* b : buttons_) b->setEnabled(true);
  UpdateAnswerCaptions();
}

void GrammarPage::SBPlay6Click() {
  if (!Speech()) return;
  play_->setEnabled(false);
  engine_->PlayWordSound(engine_->CurrentSound());
}

void GrammarPage::SBT1Click(QToolButton* button) {
  if (!form_->Running() || !variants_->isVisible()) return;
  if (button->text() != text_->PlainText()) {
    pagekit::SetCaptionColour(button, QColor(255, 0, 0), true);
    button->setEnabled(false);
    return;
  }
  for (QToolButton* b : words_) b->setEnabled(false);
  ShowWordList(false);
  ok_->setEnabled(true);
  const QString text = text_->PlainText();
  text_->MarkRichRun(0, form_->settingsPage()->SchemeColour(5), text);
  engine_->Keys()->Activate(Answers(exam_));
}

// The word list lies over the answer buttons: one or the other is shown.
void GrammarPage::ShowWordList(bool on) {
  variants_->setVisible(on);
  answers_->setVisible(!on);
  if (on) {
    variants_->raise();
    if (form_->Running()) engine_->Keys()->Activate(Answers(exam_));
  }
}

}  // namespace mirvel
