/*
 * Runs exercises 6 to 13 on one panel: filling gaps with i/í/y/ý, ä/e or syllables (6 to 10), the
 * -ov/-ou ending (11), an adjective's i/y (12) and the part of speech (13). PreparePage sets the
 * instruction and the answer row for an exercise, and PresentTask loads a task into text_ and may
 * first put an aid (gender, case or question word) in the answer place. Six overlapping frames
 * share that place, and ShowInPlace keeps exactly one visible; in_place_ records which one, and
 * every click handler checks it before acting. Answers fill gaps in text_, and CheckAnswer
 * compares its plain text with solution_, or, for exercise 13, part_state_ with kPartRight.
 */
#include "exercises/ui/grammarpage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

#include "app/checklistbox.h"
#include "app/tform1.h"
#include "engine/texambox.h"
#include "engine/ui/answerkeys.h"
#include "engine/ui/runengine.h"
#include "exercises/gapfinders.h"
#include "exercises/grammaraids.h"
#include "exercises/texthelpers.h"
#include "exercises/ui/pagekit.h"
#include "exercises/ui/richtasktext.h"
#include "exercises/ui/spellingkit.h"
#include "settings/settingspage.h"
#include "store/tasks.h"

namespace mirvel {
namespace {

// Size of each answer button (SB6a .. SB6d, OK, ten/tá); kAnswerTop is the top of both the answer
// frame and the gender frame, which stand in the same place.
constexpr int kAnswerWidth = 76;
constexpr int kAnswerHeight = 98;
constexpr int kAnswerTop = 260;
// Word-list buttons: five to a row, two rows; the margin is taken off the width when a word's font
// is fitted.
constexpr int kWordWidth = 163;
constexpr int kWordHeight = 63;
constexpr int kWordMargin = 8;
// Left edges of SB6a .. SB6d and the panel's width with four buttons, and with two.
constexpr int kFourLefts[4] = {0, 76, 153, 229};
// OK stands at width - kAnswerWidth: 305 with four answer buttons, 154 with two, just right of the
// last visible answer button.
constexpr int kFourWidth = 381;
constexpr int kTwoWidth = 230;
// The aids of exercises 12 and 13: buttons of 190 x 113 in a row at top 251.
constexpr int kAidWidth = 190;
constexpr int kAidHeight = 113;
constexpr int kAidTop = 251;
constexpr int kAidMargin = 12;
// Teaching colours of the parts of speech (fixed, not from the scheme).
const QColor kNounColour(0, 0, 128);
const QColor kAdjectiveColour(0, 128, 0);
const QColor kVerbColour(255, 128, 0);

// Converts a UTF-8 literal, so that Slovak captions such as "í" or "tá" reach Qt intact.
QString U(const char* text) { return QString::fromUtf8(text); }

// The aid font (Tahoma 21 px bold) at the largest size at which every line
// fits a button, one size for the whole row.
QFont AidFont(const QStringList& lines) {
  // Each line is fitted starting from the font already fitted to the lines before it, so the whole
  // row ends with one shared font.
  QFont font = pagekit::PixelFont(QStringLiteral("Tahoma"), 21, true);
  for (const QString& line : lines) font = pagekit::FittedFont(font, line, kAidWidth - kAidMargin);
  return font;
}

}  // namespace

// The page is parented to the panel and is destroyed with it; SetFourButtonMode comes last because
// it places ok_ and gives answers_ its geometry.
GrammarPage::GrammarPage(TForm1* form, RunEngine* engine, QWidget* panel)
    : QObject(panel), form_(form), engine_(engine), panel_(panel) {
  info_ = pagekit::InstructionLabel(panel, QStringLiteral("LInfo6"), 24, 56);
  text_ = new RichTaskText(panel, QStringLiteral("RE6"));
  // Task text spans the panel width with a 25 px margin on each side.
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
    // Each button passes itself, so one handler reads the caption it was given.
    connect(b, &QToolButton::clicked, this, [this, b] { SB6aClick(b); });
  }
  ok_ = pagekit::SpeedButton(answers_, QStringLiteral("SBOK6"), QStringLiteral("OK"), kAnswerWidth, kAnswerHeight, font);
  // OK stays off until no gap is left (see SB6aClick and ReadyAnswerButtons).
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
  // Centred frame of five columns by two rows of word buttons.
  variants_->setGeometry((panel->width() - 5 * kWordWidth) / 2, 250, 5 * kWordWidth, 2 * kWordHeight);
  const QFont word_font = pagekit::PixelFont(QStringLiteral("Tahoma"), 20, true);
  for (int k = 0; k < 10; ++k) {
    words_[k] = pagekit::SpeedButton(variants_, QStringLiteral("SBT%1").arg(k + 1), QString(), kWordWidth,
                                     kWordHeight, word_font);
    // Button k goes to column k % 5 and row k / 5; k = 7 lands at (326, 63).
    words_[k]->move((k % 5) * kWordWidth, (k / 5) * kWordHeight);
    QToolButton* b = words_[k];
    connect(b, &QToolButton::clicked, this, [this, b] { SBT1Click(b); });
  }
  variants_->hide();
  // The answer row counts as in place from the start, so the first ShowInPlace(answers_) is not
  // seen as a change.
  in_place_ = answers_;
  BuildAids();
  SetFourButtonMode(false);
}

void GrammarPage::BuildAids() {
  // Makes a hidden frame wide enough for `buttons` aid buttons plus a 1 px border on each side.
  auto row = [this](const char* name, int buttons, int top, int height) {
    auto* frame = new QFrame(panel_);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(0, top, buttons * kAidWidth + 2, height);
    frame->hide();
    return frame;
  };
  // The gender question stands where SB6a and SB6b stand.
  gender_ = row("PTenTa11", 2, kAnswerTop, kAnswerHeight + 2);
  // Centred with kTwoWidth so that its left edge matches the two-button answer frame, putting ten
  // and tá over SB6a and SB6b.
  gender_->setGeometry((panel_->width() - kTwoWidth) / 2, kAnswerTop, 2 * kAnswerWidth + 2, kAnswerHeight + 2);
  const QFont answer_font = pagekit::PixelFont(QStringLiteral("Tahoma"), 29, true);
  const char* gender_names[2] = {"SBTenTa11a", "SBTenTa11b"};
  const char* gender_captions[2] = {"ten", "tá"};
  for (int k = 0; k < 2; ++k) {
    genders_[k] = pagekit::SpeedButton(gender_, QLatin1String(gender_names[k]), U(gender_captions[k]), kAnswerWidth,
                                       kAnswerHeight, answer_font);
    genders_[k]->move(k * kAnswerWidth, 1);
    connect(genders_[k], &QToolButton::clicked, this, [this, k] { SBTenTa11aClick(k); });
  }

  const QFont aid_font = pagekit::PixelFont(QStringLiteral("Tahoma"), 21, true);
  cases_ = row("PTTT12", 4, kAidTop, kAidHeight + 2);
  questions_ = row("PAux13", 4, kAidTop, kAidHeight + 2);
  parts_ = row("PSlovD13", 3, kAidTop, kAidHeight + 2);
  const char* question_captions[4] = {"kto?", "čo?", "aký?", "čo robí?"};
  for (int k = 0; k < 4; ++k) {
    // Case captions start empty; SetCaseButtons writes them for each task. The names run SB12a ..
    // SB12d.
    case_buttons_[k] = pagekit::SpeedButton(cases_, QStringLiteral("SB12%1").arg(QChar(u'a' + k)), QString(),
                                            kAidWidth, kAidHeight, aid_font);
    case_buttons_[k]->move(k * kAidWidth + 1, 1);
    connect(case_buttons_[k], &QToolButton::clicked, this, [this, k] { SB12aClick(k); });
    question_buttons_[k] = pagekit::SpeedButton(questions_, QStringLiteral("SBA13%1").arg(QChar(u'a' + k)),
                                                U(question_captions[k]), kAidWidth, kAidHeight, aid_font);
    question_buttons_[k]->move(k * kAidWidth + 1, 1);
    question_buttons_[k]->setProperty("tag", k);
    connect(question_buttons_[k], &QToolButton::clicked, this, [this, k] { SBA13aClick(k); });
  }
  const char* part_captions[3] = {"podstatné meno", "prídavné meno", "sloveso"};
  for (int k = 0; k < 3; ++k) {
    part_buttons_[k] = pagekit::SpeedButton(parts_, QStringLiteral("SBSD%1").arg(k + 1), U(part_captions[k]),
                                            kAidWidth, kAidHeight, aid_font);
    part_buttons_[k]->move(k * kAidWidth + 1, 1);
    part_buttons_[k]->setProperty("tag", k);
    connect(part_buttons_[k], &QToolButton::clicked, this, [this, k] { SBSD1Click(k); });
  }
  QStringList parts;
  for (const char* caption : part_captions) parts << U(caption);
  // The part-of-speech captions never change, so their shared font is fitted once here.
  for (QToolButton* b : part_buttons_) b->setFont(AidFont(parts));
  // Initial centring; SetCaseButtons resizes and re-centres cases_ for each task.
  for (QWidget* w : {cases_, questions_, parts_}) w->move((panel_->width() - w->width()) / 2, kAidTop);
  // Kept as a function so that Answers can hand the same Enter handler to the engine for every
  // aid.
  aid_keys_ = [this](QKeyEvent* key) { return AidKeys(key); };
}

// Reports the controls of whatever frame is in place; an aid returns only its own buttons and
// Enter handler, with no OK, erase or replay.
AnswerControls GrammarPage::Answers(int /*exam*/) const {
  AnswerControls c;
  // An aid answers with its own buttons; Enter presses the one in focus.
  auto aid = [&c, this](QToolButton* const* buttons, int n) {
    for (int k = 0; k < n; ++k) c.answers << buttons[k];
    c.page_keys = aid_keys_;
    return c;
  };
  if (in_place_ == gender_) return aid(genders_, 2);
  if (in_place_ == cases_) return aid(case_buttons_, 4);
  if (in_place_ == questions_) return aid(question_buttons_, 4);
  if (in_place_ == parts_) return aid(part_buttons_, 3);
  // Both the letter buttons and all ten word buttons are listed, whichever of the two frames is
  // visible.
  for (QToolButton* b : buttons_) c.answers << b;
  // The word list takes the place of the answer buttons while it is shown.
  for (QToolButton* b : words_) c.answers << b;
  c.ok = ok_;
  c.erase_last = erase_;
  c.replay = play_;
  return c;
}

// answers_ is not listed: it is the one frame that is visible at the start.
QList<QWidget*> GrammarPage::HiddenAtStart() const { return {variants_, gender_, cases_, parts_, questions_}; }

QList<QWidget*> GrammarPage::ReplayButtons() const { return {play_}; }

// False when the combo box is missing, so a missing control counts as any index other than 1.
bool GrammarPage::ComboIndex(const QString& name, int index) const {
  auto* box = form_->Control<QComboBox>(name);
  return box && box->currentIndex() == index;
}

// The instruction in its largest size that fits the page's width.
void GrammarPage::SetInfo(const QString& text) {
  // Starts from 37 px Tahoma and fits the text to the label's width less 16 px.
  info_->setFont(pagekit::FittedFont(pagekit::PixelFont(QStringLiteral("Tahoma"), 37), text, info_->width() - 16));
  info_->setText(text);
}

bool GrammarPage::Checked(const char* name) const {
  auto* box = form_->Control<QCheckBox>(QLatin1String(name));
  return box && box->isChecked();
}

// Speech is on for exercises 6 to 8 unless their CBSpeech combo is set to index 1; with the combo
// missing it stays on.
bool GrammarPage::Speech() const {
  return exam_ >= 6 && exam_ <= 8 && !ComboIndex(QStringLiteral("CBSpeech%1").arg(exam_), 1);
}

// Depends on sentences_, which PresentGaps sets; before the first task of exercise 10 it holds the
// value of an earlier task or its default.
bool GrammarPage::WordList() const { return exam_ == 10 && engine_->TeachingMode() && !sentences_; }

void GrammarPage::PreparePage(int exam) {
  exam_ = exam;
  // The instruction takes colour 2 of the settings scheme.
  pagekit::SetInstructionColour(info_, form_->settingsPage()->SchemeColour(2));
  // 1.
  ShowInPlace(exam == 13 ? parts_ : answers_);
  aux_.row->setVisible(exam != 13);
  auto four = [this](const char* name) { return Checked(name); };
  switch (exam) {
    case 6:
      SetInfo(U("Doplň v slove chýbajúcu slabiku"));
      SetFourButtonMode(false);
      break;
    case 7:
    case 8:
      SetInfo(U("Doplň v slove chýbajúce písmeno"));
      // The checkbox for exercise 7 or 8 decides between four buttons (i, í, y, ý) and two.
      SetFourButtonMode(four(exam == 7 ? "CHBIIYY7" : "CHBIIYY8"));
      break;
    case 9:
      SetInfo(U("Doplň v slove chýbajúce ä/e"));
      SetFourButtonMode(false);
      // These two captions stay, because UpdateAnswerCaptions returns early for exercise 9.
      pagekit::SetAnswerCaption(buttons_[0], U("ä"));
      pagekit::SetAnswerCaption(buttons_[1], QStringLiteral("e"));
      break;
    case 10:
      SetInfo(ComboIndex(QStringLiteral("CBType10"), 1) ? U("Doplň v slovnom spojení chýbajúce písmena")
                                                              : U("Doplň v slove chýbajúce písmena"));
      SetFourButtonMode(four("CHBIIYY10"));
      break;
    case 11:
      SetInfo(U("Doplň v slove chýbajúce -ov/-ou"));
      // The ten/tá buttons stay off here; Present11 turns them on only in teaching mode.
      for (QToolButton* b : genders_) b->setEnabled(false);
      SetFourButtonMode(false);
      break;
    case 12:
      SetInfo(U("Doplň v prídavnom mene chýbajúce písmeno"));
      SetFourButtonMode(four("CHBIIYY12"));
      break;
    // Reached by exercise 13, and by any exercise number not named above.
    default:
      SetInfo(U("Vyber správny slovný druh pre slovo"));
      SetFourButtonMode(false);
      break;
  }
  aux_.ShowReplay(Speech());
  ResetAnswerButtons();
}

void GrammarPage::SetFourButtonMode(bool on) {
  // In two-button mode SB6c and SB6d are hidden and the captions are left alone; only four-button
  // mode resets them to i, í, y, ý.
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
    // A negative colour index (or any caption outside teaching mode) gives a black caption.
    const int colour = teaching ? AnswerColourIndex(b->text()) : -1;
    pagekit::SetCaptionColour(b, colour < 0 ? QColor(Qt::black) : form_->settingsPage()->SchemeColour(colour));
  }
}

void GrammarPage::ResetAnswerButtons() {
  ColourAnswerCaptions();
  for (QToolButton* b : buttons_) b->setEnabled(true);
}

void GrammarPage::UpdateAnswerCaptions() {
  // Exercises 9 and 11 keep the captions they were given.
  if (exam_ == 9 || exam_ == 11 || exam_ == 13) return;
  // Exercise 12 gets its captions from the adjective helper, which knows about the swapped order;
  // the others get them from the task text and the gap length. At most four captions are used.
  const QStringList captions =
      exam_ == 12 ? AdjectiveCaptions(four_buttons_, swapped_, solution_, text_->PlainText(), presented_)
                  : AnswerCaptions(exam_, four_buttons_, solution_, text_->PlainText(), gap_length_);
  for (int k = 0; k < captions.size() && k < 4; ++k) pagekit::SetAnswerCaption(buttons_[k], captions.at(k));
  ColourAnswerCaptions();
}

void GrammarPage::PresentTask(int exam) {
  exam_ = exam;
  // Exercises 6 to 10 share PresentGaps; 11, 12 and 13 have their own flows.
  switch (exam) {
    case 11:
      Present11();
      break;
    case 12:
      Present12();
      break;
    case 13:
      Present13();
      break;
    default:
      PresentGaps(exam);
      break;
  }
}

void GrammarPage::PresentGaps(int exam) {
  TExamBox* run = engine_->Run();
  const bool teaching = engine_->TeachingMode();
  const RandomInt random = [this](int m) { return engine_->RandomInt(m); };
  GrammarOptions options;
  // Exercise 6 limits the syllables to the consonants checked in CHLB6dtn; with the list missing
  // all three are used. With only the first and third items checked, options.consonants becomes
  // "dn".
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
    SetInfo(sentences_ ? U("Doplň v slovnom spojení chýbajúce písmena") : U("Doplň v slove chýbajúce písmena"));
  } else {
    sentences_ = false;
  }
  options.sentences = sentences_;
  // The recordings of 6 to 8 are fetched whatever the speech setting.
  const QString sound = exam <= 8 ? engine_->TempSoundName() : QString();
  LoadedTask t;
  // The lambda turns each loaded row into a gap task; the row that was used is written to t, and
  // its category serves for the word list below.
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
    // The word list is put away; it appears only after the last gap is filled (SB6aClick).
    ShowWordList(false);
    QStringList list;
    if (WordList()) {
      QStringList category;
      ListCategoryWords(form_->store(), t.category, &category);
      list = DrawWordList(category, solution_, random);
    }
    // Slots left over are blanked and disabled; outside teaching mode, or in sentence mode, all
    // ten stay empty.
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
  run->SetPresented(presented_);
  ReadyAnswerButtons();
  aux_.ShowReplay(Speech());
  // The sound name is fetched for exercises 6 to 8, but played only when speech is on.
  if (Speech()) engine_->PlayWordSound(sound);
}

void GrammarPage::ReadyAnswerButtons() {
  // Captions are set first so that ResetAnswerButtons colours the new captions; it then enables
  // all answer buttons again.
  UpdateAnswerCaptions();
  for (QToolButton* b : buttons_) b->setEnabled(false);
  ResetAnswerButtons();
  ok_->setEnabled(false);
  // Erase works only outside teaching mode, where wrong answers can be filled in; teaching mode
  // rejects them at once.
  erase_->setEnabled(!engine_->TeachingMode());
  // A task shown without gaps (none of the matching tasks has one) can only be confirmed.
  if (FirstGap(presented_, gap_length_) == 0) {
    for (QToolButton* b : buttons_) b->setEnabled(false);
    ok_->setEnabled(true);
  }
}

// The -ov/-ou ending, in teaching mode after the gender aid.
void GrammarPage::Present11() {
  TExamBox* run = engine_->Run();
  const bool teaching = engine_->TeachingMode();
  sentences_ = false;
  ShowInPlace(answers_);
  // 1.
  SetInfo(U("Doplň v slove chýbajúce -ov/-ou"));
  // 2.
  const bool swapped = Checked("CHBChangePos11") && engine_->RandomInt(2) == 0;
  const QStringList endings = EndingCaptions(swapped);
  for (int k = 0; k < 2; ++k) pagekit::SetAnswerCaption(buttons_[k], endings.at(k));
  // 3.
  const bool aid = UsesGenderAid(teaching, Checked("CHBTenTa11"));
  if (teaching) {
    // In teaching mode ten takes scheme colour 3 and tá colour 2.
    pagekit::SetCaptionColour(genders_[0], form_->settingsPage()->SchemeColour(3));
    pagekit::SetCaptionColour(genders_[1], form_->settingsPage()->SchemeColour(2));
    for (QToolButton* b : genders_) b->setEnabled(true);
  }
  // 4.
  LoadedTask t;
  const GapTask g = spellingkit::LoadShowableTask(
      form_, engine_, 11, QString(), [](const LoadedTask& l) { return EndingTask(l.word2, l.category); }, &t);
  category_ = t.category;
  solution_ = g.solution;
  presented_ = g.presented;
  // The masked text is kept so that SBTenTa11aClick can show it once the gender is named.
  masked_ = g.presented;
  // The gap is two letters wide, the length of "ov" or "ou".
  gap_length_ = 2;
  run->SetSolution(solution_);
  // 5. A task with no ending to hide is shown as it is, without the aid.
  const bool ask = aid && g.Showable() && !t.word1.isEmpty();
  // While the gender aid is asked, the text shows word1 in place of the masked word.
  spellingkit::ShowTaskText(form_, text_, ask ? t.word1 : masked_, teaching);
  run->SetPresented(presented_);
  ReadyAnswerButtons();
  aux_.ShowReplay(false);
  if (ask) {
    SetInfo(U("Urči rod slova"));
    // The answer buttons are readied before this, so they are ready the moment the right gender
    // brings them back.
    ShowInPlace(gender_);
  }
}

// The adjective's i/y in a phrase, in teaching mode after the case aid,
// or in a sentence.
void GrammarPage::Present12() {
  TExamBox* run = engine_->Run();
  const bool teaching = engine_->TeachingMode();
  const RandomInt random = [this](int m) { return engine_->RandomInt(m); };
  // 1.
  ShowInPlace(answers_);
  sentences_ = ComboIndex(QStringLiteral("CBType12"), 1);
  QList<bool> items;
  // With the checklist missing, items stays empty and the choice of form is left to
  // DrawPhraseForm.
  if (auto* list = form_->Control<CheckListBox>(QStringLiteral("CHLBPM12"))) {
    for (int k = 0; k < kCaseItems; ++k) items << list->IsChecked(k);
  }
  // 2. - 4. A phrase that no checked item fits, or whose marker is missing,
  // is skipped like any task that cannot be shown.
  int form = 0;
  LoadedTask t;
  const GapTask g = spellingkit::LoadShowableTask(
      form_, engine_, 12, QString(),
      [&](const LoadedTask& l) {
        if (sentences_) return AdjectiveSentenceTask(l.word1, random);
        // Form 0 means no checked item fits the task; forms 1 to 6 pick word1 .. word6 as the
        // phrase.
        form = DrawPhraseForm(teaching, l.category, items, random);
        const QString phrases[6] = {l.word1, l.word2, l.word3, l.word4, l.word5, l.word6};
        // The task is reported as unshowable with word1, stripped of '.', as its text, so the
        // loader skips it.
        if (form == 0) return Unshowable(RemoveChar(l.word1, u'.'), U("žiadna zaškrtnutá položka nepasuje k úlohe"));
        return CasePhraseTask(phrases[form - 1]);
      },
      &t);
  // Kept for SB12aClick, which needs the form to find the right case button.
  form_no_ = form;
  solution_ = g.solution;
  presented_ = g.presented;
  masked_ = g.presented;
  gap_length_ = 1;
  run->SetSolution(solution_);
  const bool ask = !sentences_ && teaching && g.Showable() && form > 0;
  if (sentences_) {
    SetInfo(U("Doplň v prídavnom mene chýbajúce písmená"));
  } else if (ask) {
    SetInfo(U("Urči správny pád podstatného mena"));
  } else {
    SetInfo(U("Doplň v prídavnom mene chýbajúce písmeno"));
  }
  // While the case is asked, only the last word of the masked phrase is shown.
  spellingkit::ShowTaskText(form_, text_, ask ? LastWord(masked_) : masked_, teaching);
  run->SetPresented(presented_);
  // 5.
  swapped_ = !sentences_ && Checked("CHBChangePos12") && teaching && engine_->RandomInt(2) == 0;
  buttons_[0]->setProperty("tag", swapped_ ? 2 : 1);
  ReadyAnswerButtons();
  aux_.ShowReplay(false);
  if (ask) {
    // The case buttons are built for this form before the row is brought into place.
    SetCaseButtons(form);
    ShowInPlace(cases_);
  }
}

// The part of speech, in teaching mode after the question word.
void GrammarPage::Present13() {
  TExamBox* run = engine_->Run();
  const bool teaching = engine_->TeachingMode();
  sentences_ = false;
  // 1. A task of no known part of speech is skipped where another is left.
  LoadedTask t;
  const GapTask g = spellingkit::LoadShowableTask(
      form_, engine_, 13, QString(),
      [](const LoadedTask& l) {
        GapTask word;
        word.solution = word.presented = l.word;
        if (!KnownPartOfSpeech(l.category)) word.problem = U("neznámy slovný druh");
        return word;
      },
      &t);
  word13_ = t.word;
  solution_ = presented_ = t.word;
  run->SetSolution(word13_);
  spellingkit::ShowTaskText(form_, text_, word13_, teaching);
  // part_state_ starts as the task's category; PressPartOfSpeech moves it on, and CheckAnswer
  // wants kPartRight.
  part_state_ = t.category;
  // 2.
  const QColor part_colours[3] = {kNounColour, kAdjectiveColour, kVerbColour};
  for (int k = 0; k < 3; ++k) {
    part_buttons_[k]->setEnabled(false);
    // Outside teaching mode every part caption is black.
    pagekit::SetCaptionColour(part_buttons_[k], teaching ? part_colours[k] : QColor(Qt::black));
    part_buttons_[k]->setEnabled(true);
  }
  ShowInPlace(parts_);
  // -1 means no question aid; outside teaching mode the page stops here with the part row in
  // place.
  right_question_ = -1;
  // 3.
  if (!teaching) return;
  const QStringList slots = QuestionSlots(t.question, [this](int m) { return engine_->RandomInt(m); });
  // 4. A question that matches no question word leaves no right button: no aid then.
  right_question_ = RightQuestionButton(slots, t.question);
  if (right_question_ < 0) return;
  for (int k = 0; k < 4; ++k) {
    QToolButton* b = question_buttons_[k];
    b->setEnabled(false);
    // Every question button gets the same font, fitted to all four slot captions.
    b->setFont(AidFont(slots));
    pagekit::SetAnswerCaption(b, slots.at(k));
    pagekit::SetCaptionColour(b, QuestionColour(slots.at(k)));
    b->setEnabled(true);
  }
  ShowInPlace(questions_);
}

QColor GrammarPage::QuestionColour(const QString& question) const {
  switch (QuestionPart(question)) {
    case kNoun:
      return kNounColour;
    case kAdjective:
      return kAdjectiveColour;
    case kVerb:
      return kVerbColour;
    default:
      // A question that belongs to none of the three parts takes scheme colour 1.
      return form_->settingsPage()->SchemeColour(1);
  }
}

// The case question: two buttons for form 1 or 2, else four.
void GrammarPage::SetCaseButtons(int form) {
  const CaseQuestion q = CaseButtons(form);
  QStringList lines;
  for (const QStringList& caption : q.captions) lines += caption;
  const QFont font = AidFont(lines);
  for (int k = 0; k < 4; ++k) {
    QToolButton* b = case_buttons_[k];
    const bool shown = k < q.buttons;
    b->setVisible(shown);
    b->setFont(font);
    // A caption's lines are joined with newlines on the button, and a screen reader is given its
    // spoken form; hidden buttons lose both.
    b->setText(shown ? q.captions.at(k).join(u'\n') : QString());
    b->setAccessibleName(shown ? SpokenCaption(q.captions.at(k)) : QString());
    if (shown) pagekit::SetCaptionColour(b, form_->settingsPage()->SchemeColour(q.colours.at(k)));
    b->setEnabled(true);
  }
  // With two buttons the frame is 382 px wide; it is then re-centred on the panel.
  cases_->resize(q.buttons * kAidWidth + 2, cases_->height());
  cases_->move((panel_->width() - cases_->width()) / 2, kAidTop);
}

bool GrammarPage::CheckAnswer(int exam) {
  // The part of speech was already decided by SBSD1Click; here the row is switched off and its
  // state judged.
  if (exam == 13) {
    for (QToolButton* b : part_buttons_) b->setEnabled(false);
    return part_state_ == kPartRight;
  }
  // Every control is switched off, so nothing more can change the judged text.
  for (QToolButton* b : buttons_) b->setEnabled(false);
  ok_->setEnabled(false);
  erase_->setEnabled(false);
  play_->setEnabled(false);
  return text_->PlainText() == solution_;
}

// The gender aid of exercise 11.
void GrammarPage::SBTenTa11aClick(int button) {
  // Ignored unless a run is on and the gender row is in place. A wrong gender only disables its
  // own button, so the other one remains.
  if (!form_->Running() || in_place_ != gender_) return;
  if (!GenderAidRight(button, category_)) {
    genders_[button]->setEnabled(false);
    return;
  }
  SetInfo(U("Doplň v slove chýbajúce -ov/-ou"));
  // The right gender swaps word1 for the masked word and brings back the answer buttons.
  spellingkit::ShowTaskText(form_, text_, masked_, engine_->TeachingMode());
  ShowInPlace(answers_);
}

// The case aid of exercise 12.
void GrammarPage::SB12aClick(int button) {
  if (!form_->Running() || in_place_ != cases_) return;
  // A wrong case only disables its own button; the right one shows the masked phrase and captions
  // fitted to it.
  if (button != RightCaseButton(form_no_)) {
    case_buttons_[button]->setEnabled(false);
    return;
  }
  SetInfo(U("Doplň v prídavnom mene chýbajúce písmeno"));
  spellingkit::ShowTaskText(form_, text_, masked_, engine_->TeachingMode());
  UpdateAnswerCaptions();
  ShowInPlace(answers_);
}

// The question-word aid of exercise 13.
void GrammarPage::SBA13aClick(int button) {
  if (!form_->Running() || in_place_ != questions_) return;
  if (button != right_question_) {
    question_buttons_[button]->setEnabled(false);
    return;
  }
  // The right question word is shown after the word, as "word - question", and the part row
  // returns.
  spellingkit::ShowTaskText(form_, text_, word13_ + QStringLiteral(" - ") + question_buttons_[button]->text(),
                            engine_->TeachingMode());
  ShowInPlace(parts_);
}

// A part of speech: judged at once, but for a wrong one in teaching mode.
void GrammarPage::SBSD1Click(int tag) {
  if (!form_->Running() || in_place_ != parts_ || !part_buttons_[tag]->isEnabled()) return;
  const int state = PressPartOfSpeech(part_state_, tag, engine_->TeachingMode());
  // An unchanged state means a wrong press in teaching mode: only that button goes off. Any other
  // result is sent to the engine's OK handler at once.
  if (state == part_state_) {
    part_buttons_[tag]->setEnabled(false);
    return;
  }
  part_state_ = state;
  engine_->SBOK1Click();
}

bool GrammarPage::AidKeys(QKeyEvent* key) {
  // Only Enter or Return is handled; it returns true even when no focused button was clicked, so
  // the key is used up either way.
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
  for (QAbstractButton* b : Answers(exam_).answers) {
    if (form_->focusWidget() == b && b->isVisible() && b->isEnabled()) {
      b->click();
      break;
    }
  }
  return true;
}

void GrammarPage::SB6aClick(QToolButton* button) {
  if (!form_->Running() || in_place_ != answers_) return;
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
      // The right answer re-enables every button, including those disabled by wrong tries at this
      // gap.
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
      SetInfo(U("Nájdi zobrazené slovo v zozname slov"));
      ShowWordList(true);
    } else {
      ok_->setEnabled(true);
    }
  }
  // 5.
  UpdateAnswerCaptions();
}

void GrammarPage::SBErase6LClick() {
  // Erasing is refused in teaching mode. EraseLastAnswer rebuilds the text from the presented one,
  // reopening the last filled gap.
  if (!form_->Running() || engine_->TeachingMode()) return;
  spellingkit::ShowTaskText(form_, text_, EraseLastAnswer(text_->PlainText(), presented_, gap_length_), false);
  ok_->setEnabled(false);
  for (QToolButton* b : buttons_) b->setEnabled(true);
  UpdateAnswerCaptions();
}

void GrammarPage::SBPlay6Click() {
  if (!Speech()) return;
  // The replay button is disabled once it is pressed.
  play_->setEnabled(false);
  engine_->PlayWordSound(engine_->CurrentSound());
}

void GrammarPage::SBT1Click(QToolButton* button) {
  if (!form_->Running() || !variants_->isVisible()) return;
  // The word must equal the whole plain text of the filled task; a wrong one turns red and is
  // disabled.
  if (button->text() != text_->PlainText()) {
    pagekit::SetCaptionColour(button, QColor(255, 0, 0), true);
    button->setEnabled(false);
    return;
  }
  for (QToolButton* b : words_) b->setEnabled(false);
  ShowWordList(false);
  ok_->setEnabled(true);
  const QString text = text_->PlainText();
  // The right word marks the whole text in scheme colour 5, and the engine's keys are handed the
  // letter controls again.
  text_->MarkRichRun(0, form_->settingsPage()->SchemeColour(5), text);
  engine_->Keys()->Activate(Answers(exam_));
}

// The word list lies over the answer buttons: one or the other is shown.
void GrammarPage::ShowWordList(bool on) { ShowInPlace(on ? variants_ : answers_); }

void GrammarPage::ShowInPlace(QWidget* shown) {
  const bool changed = in_place_ != shown;
  in_place_ = shown;
  // The frames overlap, so exactly one is visible, and raise() puts it on top.
  for (QWidget* w : {answers_, variants_, gender_, cases_, parts_, questions_}) w->setVisible(w == shown);
  shown->raise();
  // A task already waiting for its answer gets the new controls (at the
  // start of a task the engine hands them over itself).
  if (changed && form_->Running() && engine_->Keys()->Active()) engine_->Keys()->Activate(Answers(exam_));
}

}  // namespace mirvel
