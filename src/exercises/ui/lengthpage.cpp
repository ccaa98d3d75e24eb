/*
 * Builds and runs four exercise pages on one panel. In 14 the pupil puts length marks back on the
 * vowels of a word drawn on a canvas; in 15 they pick the word's length pattern from three
 * buttons; in 16 they pick one of three shuffled options; in 17 they read a line, optionally
 * through a movable window. The constructor creates every widget hidden, PreparePage shows one
 * exercise's controls, and PresentTask loads a task, passing over unusable ones through the
 * engine. Clicks record a choice and hand over to the engine, and CheckAnswer judges. Each task
 * bumps task_serial_, and code that waits on sound or the buzzer goes on only while that serial
 * and the run are unchanged.
 */
#include "exercises/ui/lengthpage.h"

#include <QComboBox>
#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>

#include "app/runpage.h"
#include "app/tform1.h"
#include "audio/wordsound.h"
#include "engine/taskfilter.h"
#include "engine/texambox.h"
#include "engine/ui/runengine.h"
#include "exercises/lengthmarks.h"
#include "exercises/readingtext.h"
#include "exercises/texthelpers.h"
#include "exercises/ui/pagekit.h"
#include "exercises/ui/wordcanvas.h"
#include "settings/settingspage.h"
#include "store/tasks.h"

namespace mirvel {
namespace {

using pagekit::PixelFont;
using pagekit::SpeedButton;

// Button sizes in pixels: the exercise 14 and 15 buttons are 76 wide, and "Ďalej" and the reading
// help button are 151 wide.
constexpr int kButtonWidth = 76;
constexpr int kButtonHeight = 98;
constexpr int kWideButtonWidth = 151;
constexpr int kOptionWidth = 775;
// The three options of exercise 16 are stacked as 88, 81 and 88 pixels, 257 in all, the height of
// Panel16.
constexpr int kOptionOuterHeight = 88;
constexpr int kOptionMiddleHeight = 81;
constexpr int kOptionMargin = 16;
// Top, height and left edge of the two masks of the reading aid. The left edge at -6 starts the
// left mask just outside the panel.
constexpr int kMaskTop = 96;
constexpr int kMaskHeight = 105;
constexpr int kMaskLeft = -6;
// One unit of the reading window's position per arrow key, and also the scrollbar's single step.
constexpr int kAidKeyStep = 1;
// CBSpeech14 items.
constexpr int kVoiceBefore = 0;
constexpr int kVoiceAfter = 1;
constexpr int kBuzzerBefore = 2;
constexpr int kSilent = 3;
// Green marks the right option of exercise 16 in teaching mode, and red the letters of exercise 17
// that are not blue.
const QColor kRightGreen(0, 128, 0);
const QColor kPureRed(255, 0, 0);

// Turns a UTF-8 literal into a QString, which the accented captions need.
QString U(const char* text) { return QString::fromUtf8(text); }

// The hint above a marked vowel: a grey length mark with a green plus (add
// the mark) or a red cross (remove it).
QPixmap HintPicture(bool remove) {
  QPixmap pixmap(18, 24);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(128, 128, 128), 3, Qt::SolidLine, Qt::RoundCap));
  // The grey diagonal stroke is the length mark. The cross or plus is drawn below it.
  p.drawLine(QPointF(6, 10), QPointF(12, 3));
  if (remove) {
    p.setPen(QPen(QColor(220, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 14), QPointF(14, 22));
    p.drawLine(QPointF(14, 14), QPointF(4, 22));
  } else {
    p.setPen(QPen(QColor(0, 160, 0), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 13), QPointF(9, 23));
    p.drawLine(QPointF(4, 18), QPointF(14, 18));
  }
  return pixmap;
}

// A plain named frame at a fixed geometry. It serves as a container for buttons and as a mask of
// the reading aid.
QFrame* Holder(QWidget* parent, const char* name, const QRect& geometry) {
  auto* f = new QFrame(parent);
  f->setObjectName(QLatin1String(name));
  f->setGeometry(geometry);
  return f;
}

// Without autoFillBackground the Window colour of the palette would not be painted.
void Fill(QWidget* w, const QColor& colour) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, colour);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// True when the key is any of the listed Qt key codes.
bool IsKey(const QKeyEvent* key, std::initializer_list<int> keys) {
  for (const int k : keys)
    if (key->key() == k) return true;
  return false;
}

}  // namespace

LengthPage::LengthPage(TForm1* form, RunEngine* engine, QWidget* panel)
    : QObject(panel), form_(form), engine_(engine), panel_(panel) {
  // Every position is taken from the panel's width at construction, so the controls are centred on
  // that width.
  const int centre = panel->width() / 2;
  info_ = pagekit::InstructionLabel(panel, QStringLiteral("LInfo14"), 30, 60);

  // Exercise 14.
  i14_ = new WordCanvas(panel, QStringLiteral("I14"), QRect(centre - 777 / 2, 96, 777, 145));
  hint_add_ = new QLabel(panel);
  hint_add_->setObjectName(QStringLiteral("IDlzen"));
  hint_add_->setPixmap(HintPicture(false));
  hint_add_->setAccessibleName(U("pridať dĺžeň"));
  hint_add_->hide();
  hint_remove_ = new QLabel(panel);
  hint_remove_->setObjectName(QStringLiteral("IBezDlzen"));
  hint_remove_->setPixmap(HintPicture(true));
  hint_remove_->setAccessibleName(U("odobrať dĺžeň"));
  hint_remove_->hide();
  // The canvas draws the hints from these pixmaps. The labels themselves only carry names and stay
  // hidden.
  i14_->SetHintPictures(hint_add_->pixmap(), hint_remove_->pixmap());
  connect(i14_, &WordCanvas::PointerMoved, this, &LengthPage::I14MouseMove);
  connect(i14_, &WordCanvas::PointerPressed, this, &LengthPage::I14MouseDown);
  // Leaving the canvas removes the mark, but only while OK accepts an answer and a letter is
  // marked.
  connect(i14_, &WordCanvas::PointerLeft, this, [this] {
    if (ok14_->isEnabled() && marked_ >= 0) Redraw14(-1);
  });

  const QFont button_font = PixelFont(QStringLiteral("Tahoma"), 29, true);
  // Panel14 is 78 wide around the centre and holds the 76-wide OK at x 1.
  panel14_ = Holder(panel, "Panel14", QRect(centre - 39, 257, 78, 100));
  ok14_ = SpeedButton(panel14_, QStringLiteral("SBOK14"), QStringLiteral("OK"), kButtonWidth, kButtonHeight,
                      button_font);
  ok14_->move(1, 1);
  ok14_->setEnabled(false);
  // The filter watches the pointer entering OK (see eventFilter).
  ok14_->installEventFilter(this);
  connect(ok14_, &QToolButton::clicked, this, &LengthPage::SBOK14Click);

  panel14aux_ = Holder(panel, "Panel14Aux", QRect(centre - 75, 404, 151, 63));
  play14_ = pagekit::ActionButton(panel14aux_, QStringLiteral("SBPlay14"), U("Vypočuť znova"));
  play14_->setEnabled(false);
  connect(play14_, &QToolButton::clicked, this, &LengthPage::SBPlay14Click);

  // Exercise 15.
  task15_ = pagekit::TaskLabel(panel, QStringLiteral("LZadanie15"), PixelFont(QStringLiteral("Tahoma"), 32), 96, 136);
  task15_->setWordWrap(true);
  panel15_ = Holder(panel, "Panel15", QRect(centre - 153, 257, 306, 100));
  // The three pattern buttons stand at x 1, 77 and 153, and OK follows at 229, filling the
  // 306-wide Panel15.
  for (int k = 0; k < 3; ++k) {
    QToolButton* b = SpeedButton(panel15_, QStringLiteral("SB15%1").arg(QChar(u'a' + k)), QString(), kButtonWidth,
                                 kButtonHeight, button_font);
    b->move(1 + k * kButtonWidth, 1);
    pagekit::SetAnswerCaption(b, QString());
    // The lambda hands over the pressed button, so one handler serves all three.
    connect(b, &QToolButton::clicked, this, [this, b] { SB15aClick(b); });
    options15_[k] = b;
  }
  ok15_ = SpeedButton(panel15_, QStringLiteral("SBOK15"), QStringLiteral("OK"), kButtonWidth, kButtonHeight,
                      button_font);
  ok15_->move(1 + 3 * kButtonWidth, 1);
  ok15_->setEnabled(false);
  connect(ok15_, &QToolButton::clicked, this, &LengthPage::SBOK15Click);

  // Exercise 16.
  task16_ = pagekit::TaskLabel(panel, QStringLiteral("LZadanie16"), PixelFont(QStringLiteral("Tahoma"), 32), 96, 115);
  task16_->setWordWrap(true);
  panel16_ = Holder(panel, "Panel16", QRect(centre - 777 / 2, 215, 777, 257));
  const QFont option_font = PixelFont(QStringLiteral("Tahoma"), 29);
  int y = 0;
  for (int k = 0; k < 3; ++k) {
    // The middle option is shorter than the outer two.
    const int h = k == 1 ? kOptionMiddleHeight : kOptionOuterHeight;
    QToolButton* b = SpeedButton(panel16_, QStringLiteral("SB16%1").arg(QChar(u'a' + k)), QString(), kOptionWidth, h,
                                 option_font);
    b->move(1, y);
    y += h;
    b->setAutoRaise(true);
    pagekit::SetAnswerCaption(b, QString());
    connect(b, &QToolButton::clicked, this, [this, b] { SB16aClick(b); });
    options16_[k] = b;
  }

  // Exercise 17.
  i17_ = new WordCanvas(panel, QStringLiteral("I17"), QRect(1, 96, 847, 145));
  panel17_ = Holder(panel, "Panel17", QRect(centre - 77, 257, 153, 100));
  ok17_ = SpeedButton(panel17_, QStringLiteral("SBOK17"), U("Ďalej"), kWideButtonWidth, kButtonHeight, button_font);
  ok17_->move(1, 1);
  ok17_->setEnabled(false);
  connect(ok17_, &QToolButton::clicked, this, &LengthPage::SBOK17Click);
  help17_ = SpeedButton(panel, QStringLiteral("SBHelp17"), U("Pomôcka pri\nčítaní"), kWideButtonWidth, kButtonHeight,
                        PixelFont(QStringLiteral("Tahoma"), 18, true));
  help17_->setAccessibleName(U("Pomôcka pri čítaní"));
  help17_->move(centre - 76, 362);
  help17_->setCheckable(true);
  connect(help17_, &QToolButton::clicked, this, &LengthPage::SBHelp17Click);
  // srp1_ and srp2_ cover the line to the left and right of the reading window. srp2_ starts at
  // the panel's right edge until SBRead17Change places it.
  srp1_ = Holder(panel, "SRP1", QRect(kMaskLeft, kMaskTop, 6, kMaskHeight));
  srp2_ = Holder(panel, "SRP2", QRect(panel->width(), kMaskTop, 850, kMaskHeight));
  tb17_ = new QSlider(Qt::Horizontal, panel);
  tb17_->setObjectName(QStringLiteral("TB17"));
  tb17_->setGeometry(centre - 75, 233, 150, 24);
  // The slider sets the window's width. The scrollbar below sets its position, limited so that
  // position plus width stays within 100.
  tb17_->setRange(kReadingWindowMin, kReadingWindowMax);
  tb17_->setValue(kReadingWindowStart);
  tb17_->setTickPosition(QSlider::NoTicks);
  // Neither takes focus, so the keyboard stays with OK and Keys17 moves them.
  tb17_->setFocusPolicy(Qt::NoFocus);
  tb17_->setAccessibleName(U("Šírka okienka na čítanie"));
  connect(tb17_, &QSlider::valueChanged, this, &LengthPage::TB17Change);
  read17_ = new QScrollBar(Qt::Horizontal, panel);
  read17_->setObjectName(QStringLiteral("SBRead17"));
  read17_->setGeometry(0, 200, panel->width(), 33);
  read17_->setRange(0, 100 - kReadingWindowStart);
  read17_->setPageStep(kReadingWindowStart);
  read17_->setSingleStep(kAidKeyStep);
  read17_->setFocusPolicy(Qt::NoFocus);
  read17_->setAccessibleName(U("Poloha okienka na čítanie"));
  connect(read17_, &QScrollBar::valueChanged, this, &LengthPage::SBRead17Change);
  // The same list serves the engine and the constructor, so what starts hidden here is what the
  // engine can hide.
  for (QWidget* w : HiddenAtStart()) w->hide();
  // The key handlers are stored once, so that Answers can hand out copies.
  keys14_ = [this](QKeyEvent* key) { return Keys14(key); };
  keys16_ = [this](QKeyEvent* key) { return Keys16(key); };
  keys17_ = [this](QKeyEvent* key) { return Keys17(key); };
}

// The hint labels are not in the list, and play14_ lies within panel14aux_.
QList<QWidget*> LengthPage::HiddenAtStart() const {
  return {panel14_, panel15_, task15_, task16_, panel14aux_, i14_, i17_, panel16_, panel17_, help17_,
          tb17_,    read17_,  srp1_,   srp2_};
}

QList<QWidget*> LengthPage::ReplayButtons() const { return {play14_}; }

// Exercise 15 shares the replay button of 14. Exercise 16 has no OK because an option press
// answers. Exercise 17 offers the help button as its answer control and focuses "Ďalej".
AnswerControls LengthPage::Answers(int exam) const {
  AnswerControls c;
  switch (exam) {
    case 14:
      c.ok = ok14_;
      c.replay = play14_;
      c.page_keys = keys14_;
      break;
    case 15:
      for (QToolButton* b : options15_) c.answers << b;
      c.ok = ok15_;
      c.replay = play14_;
      break;
    case 16:
      for (QToolButton* b : options16_) c.answers << b;
      c.page_keys = keys16_;
      break;
    default:
      c.answers << help17_;
      c.ok = ok17_;
      c.first_focus = ok17_;
      c.page_keys = keys17_;
      break;
  }
  return c;
}

bool LengthPage::Teaching() const { return engine_->TeachingMode(); }

// A missing combo reads as item 0, which for CBSpeech14 is the voice before the word.
int LengthPage::ComboIndex(const char* name) const {
  auto* combo = form_->Control<QComboBox>(QLatin1String(name));
  return combo ? combo->currentIndex() : 0;
}

// A missing check box reads as unchecked.
bool LengthPage::Checked(const char* name) const {
  auto* box = form_->Control<QCheckBox>(QLatin1String(name));
  return box && box->isChecked();
}

// The same non-empty text is not refitted. An empty text is always set, which clears the label.
// The font is fitted to the label's width less 10.
void LengthPage::SetInstruction(const QString& text) {
  if (text == info_->text() && !text.isEmpty()) return;
  info_->setFont(pagekit::FittedFont(PixelFont(QStringLiteral("Tahoma"), 37), text, info_->width() - 10));
  info_->setText(text);
}

// The reading aid is switched off at every preparation. Both masks take scheme colour 0 so that
// they cover the text in the background's colour.
void LengthPage::PreparePage(int exam) {
  exam_ = exam;
  pagekit::SetInstructionColour(info_, form_->settingsPage()->SchemeColour(2));
  ShowReadingAid(false);
  const QColor background = form_->settingsPage()->SchemeColour(0);
  Fill(srp1_, background);
  Fill(srp2_, background);
  switch (exam) {
    case 14: {
      SetInstruction(U("Doplň prípadné dĺžne do slova"));
      i14_->show();
      panel14_->show();
      const int voice = ComboIndex("CBSpeech14");
      // The replay row appears only when something plays before the answer: the word or the
      // buzzer. The button follows its row's visibility.
      panel14aux_->setVisible(voice == kVoiceBefore || voice == kBuzzerBefore);
      play14_->setVisible(panel14aux_->isVisibleTo(panel_));
      break;
    }
    case 15:
      SetInstruction(U("Zaraď slovo do predlohy"));
      panel15_->show();
      task15_->show();
      // For exercise 15 the replay row appears only at item 0 of CBSpeech15.
      panel14aux_->setVisible(ComboIndex("CBSpeech15") == 0);
      play14_->setVisible(panel14aux_->isVisibleTo(panel_));
      break;
    case 16:
      SetInstruction(QString());
      task16_->show();
      panel16_->show();
      break;
    default:
      SetInstruction(U("Správne prečítaj"));
      i17_->show();
      panel17_->show();
      help17_->show();
      break;
  }
}

void LengthPage::PresentTask(int exam) {
  exam_ = exam;
  // A new serial tells any pending wait for sound or buzzer that its task is over.
  ++task_serial_;
  switch (exam) {
    case 14:
      Present14();
      break;
    case 15:
      Present15();
      break;
    case 16:
      Present16();
      break;
    default:
      Present17();
      break;
  }
}

// Exercise 14 -----------------------------------------------------------------

void LengthPage::Present14() {
  TExamBox* run = engine_->Run();
  // 1.
  form_->SetStopFlag(true);
  ok14_->setEnabled(false);
  const int voice = ComboIndex("CBSpeech14");
  // 2. and 3. A row without a word (or without its recording) is not shown.
  LoadedTask t;
  for (;;) {
    // A temporary sound name is asked for only when the word is spoken, before or after. Otherwise
    // LoadTask gets an empty name.
    sound_ = voice == kVoiceBefore || voice == kVoiceAfter ? engine_->TempSoundName() : QString();
    t = LoadTask(form_->store(), 14, run->CurrentTaskId(), sound_);
    // Composed form makes each accented vowel one QChar, as the canvas toggles and compares
    // letters one QChar at a time.
    t.word = t.word.normalized(QString::NormalizationForm_C);
    if (!t.word.isEmpty()) break;
    // When no usable task is left, OK stays disabled.
    if (!engine_->DropUnusableTask()) return;
  }
  solution_ = t.word;
  run->SetSolution(solution_);
  // 4.
  SettingsPage* settings = form_->settingsPage();
  i14_->PrepareCanvas(settings->PSample()->font(), settings->SchemeColour(0), settings->SchemeColour(1));
  // The canvas shows the word without its marks, and the pupil restores them.
  i14_->LayoutWord(StripLengthMarks(solution_));
  Redraw14(-1);
  // The category text is kept as the buzzer pattern for Buzz.
  pattern_ = t.category_text;
  // 5.
  switch (voice) {
    case kVoiceBefore:
      engine_->PlayWordSound(sound_);
      break;
    case kBuzzerBefore:
      play14_->setEnabled(false);
      WaitMs(100);
      // A stop in the wait ends the run before the first tone.
      if (!form_->Running() || engine_->Run() == nullptr || !Buzz()) return;
      play14_->setEnabled(true);
      break;
    case kSilent:
      // With no voice and no buzzer there is nothing to replay.
      play14_->hide();
      break;
    default:
      break;
  }
  // 6. The replay of a word is enabled once the word has played.
  ok14_->setEnabled(true);
}

// The spoken text names the marked letter only for an index inside the displayed word, so -1 names
// none.
void LengthPage::Redraw14(int marked) {
  marked_ = marked;
  i14_->DrawWord(marked);
  const QString word = i14_->DisplayedWord();
  QString spoken = U("Slovo: ") + word;
  if (marked >= 0 && marked < word.size()) spoken += U(", označené písmeno ") + word.at(marked);
  i14_->SetSpokenText(spoken);
}

// Hovering marks only a vowel that can take or lose a mark. Any other letter, or none, clears the
// mark.
void LengthPage::I14MouseMove(QPoint at) {
  if (!ok14_->isEnabled() || !form_->Running()) return;
  const int i = LetterAt(i14_->Box(), at);
  const bool vowel = i >= 0 && IsToggleableVowel(i14_->DisplayedWord().at(i));
  Redraw14(vowel ? i : -1);
}

// A press outside the letters gives a negative index, which Toggle14 ignores after clearing the
// mark.
void LengthPage::I14MouseDown(QPoint at) {
  if (!ok14_->isEnabled() || !form_->Running()) return;
  Toggle14(LetterAt(i14_->Box(), at));
}

// The mark is cleared first, so a press outside the word still removes it. Afterwards the toggled
// letter stays marked if it was a toggleable vowel before the change.
void LengthPage::Toggle14(int letter) {
  Redraw14(-1);
  if (letter < 0 || letter >= i14_->DisplayedWord().size()) return;
  QString word = i14_->DisplayedWord();
  const QChar c = word.at(letter);
  word[letter] = ToggleLength(c);
  i14_->SetDisplayedWord(word);
  // A wrong OK's underline goes with the first click on its letter.
  if (Teaching()) i14_->ClearUnderline(letter);
  Redraw14(IsToggleableVowel(c) ? letter : -1);
}

// The arrows step through the toggleable vowels and wrap around. For vowels at 1, 3 and 6 with 6
// marked, Right gives (2+1+3)%3 = 0, letter 1. With none marked, Left takes the last vowel. Arrows
// are consumed even when the word has no such vowel.
bool LengthPage::Keys14(QKeyEvent* key) {
  if (!ok14_->isEnabled()) return false;
  const QString word = i14_->DisplayedWord();
  if (IsKey(key, {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})) {
    const int step = IsKey(key, {Qt::Key_Left, Qt::Key_Up}) ? -1 : 1;
    QList<int> vowels;
    for (int i = 0; i < word.size(); ++i)
      if (IsToggleableVowel(word.at(i))) vowels << i;
    if (vowels.isEmpty()) return true;
    int at = vowels.indexOf(marked_);
    if (at < 0) {
      at = step > 0 ? 0 : static_cast<int>(vowels.size()) - 1;
    } else {
      at = (at + step + static_cast<int>(vowels.size())) % static_cast<int>(vowels.size());
    }
    Redraw14(vowels.at(at));
    return true;
  }
  if (key->key() == Qt::Key_Space) {
    if (marked_ >= 0) Toggle14(marked_);
    return true;
  }
  return false;
}

// In teaching mode a wrong word is neither judged nor advanced. Only a right word goes on.
void LengthPage::SBOK14Click() {
  if (!form_->Running() || !ok14_->isEnabled()) return;
  const bool right = i14_->DisplayedWord() == solution_;
  if (!right && Teaching()) {
    // The pupil corrects the word; the underlines show where.
    Redraw14(-1);
    i14_->UnderlineLetters(DifferingLetters(i14_->DisplayedWord(), solution_));
    return;
  }
  // Judged before the word plays after the answer, so that neither the task
  // time nor a time-out runs on while it plays.
  const quint64 task = task_serial_;
  const bool good = engine_->JudgeAnswer();
  AfterAnswerSound();
  // If a new task began or the run stopped while the word played, advancing is left to that.
  if (task != task_serial_ || !form_->Running()) return;
  form_->SetStopFlag(true);
  engine_->NextTask(good ? kOutcomeGood : kOutcomeBad);
}

// Both buttons are disabled first. The word plays only with voice after and a sound name. The
// temporary file is stopped and removed only when the wait ends with the task and run unchanged.
void LengthPage::AfterAnswerSound() {
  play14_->setEnabled(false);
  ok14_->setEnabled(false);
  form_->SetStopFlag(true);
  if (sound_.isEmpty() || ComboIndex("CBSpeech14") != kVoiceAfter) return;
  const quint64 task = task_serial_;
  engine_->PlayWordSound(sound_);
  WaitForPlaybackEnd(*engine_->Sound(), [this, task] { return task == task_serial_ && form_->Running(); });
  if (task != task_serial_ || !form_->Running()) return;
  engine_->StopSound();
  QFile::remove(sound_);
}

// False when the task changed or the run stopped during the pattern. The callers then leave their
// buttons disabled.
bool LengthPage::Buzz() {
  const quint64 task = task_serial_;
  engine_->PlayBuzzerPattern(pattern_, [this, task] { return task == task_serial_; });
  return task == task_serial_ && form_->Running();
}

// Exercise 15 replays the engine's current sound. Exercise 14 replays its word with voice before,
// or its buzzer pattern while OK accepts an answer, with both buttons off during the pattern.
void LengthPage::SBPlay14Click() {
  if (!form_->Running()) return;
  if (exam_ == 15) {
    play14_->setEnabled(false);
    engine_->PlayWordSound(engine_->CurrentSound());
    return;
  }
  const int voice = ComboIndex("CBSpeech14");
  if (voice == kVoiceBefore) {
    play14_->setEnabled(false);
    engine_->PlayWordSound(sound_);
  } else if (voice == kBuzzerBefore && ok14_->isEnabled()) {
    play14_->setEnabled(false);
    ok14_->setEnabled(false);
    if (!Buzz()) return;
    play14_->setEnabled(true);
    ok14_->setEnabled(true);
  }
}

// Exercise 15 -----------------------------------------------------------------

void LengthPage::Present15() {
  // Options come from DrawPatternOptions with the engine's random numbers. The loop runs until a
  // task has both a word and options.
  TExamBox* run = engine_->Run();
  // 1. A task that is never chosen is never right.
  ok15_->setEnabled(false);
  chosen_.clear();
  has_choice_ = false;
  LoadedTask t;
  QStringList options;
  for (;;) {
    const QString sound = engine_->TempSoundName();
    t = LoadTask(form_->store(), 15, run->CurrentTaskId(), sound);
    // A category outside the ten patterns leaves no right option to offer.
    options = DrawPatternOptions(t.category_text, [this](int m) { return engine_->RandomInt(m); });
    if (!t.word.isEmpty() && !options.isEmpty()) break;
    if (!engine_->DropUnusableTask()) return;
  }
  // 2.
  run->SetSolution(t.word);
  run->SetPresented(t.category_text);
  solution_ = t.word;
  // right_ is the pattern text at the category's index and is compared with the pressed button's
  // caption.
  right_ = LengthPatterns().at(LengthPatternIndex(t.category_text));
  // 3.
  const QString shown = StripLengthMarks(t.word);
  task15_->setFont(pagekit::FittedFont(form_->settingsPage()->PSample()->font(), shown, task15_->width() - 10));
  task15_->setText(shown);
  task15_->setAccessibleName(shown);
  // 4. - 7.
  for (int k = 0; k < 3; ++k) {
    pagekit::SetAnswerCaption(options15_[k], options.at(k));
    options15_[k]->setAccessibleName(U("predloha ") + SpreadLetters(options.at(k)));
    options15_[k]->setEnabled(true);
  }
  if (ComboIndex("CBSpeech15") == 0) engine_->PlayWordSound(engine_->CurrentSound());
}

// In teaching mode a wrong pattern only disables its button. The right one shows the word with its
// marks and disables all three. Outside teaching mode a later press replaces the choice, and OK
// then becomes available.
void LengthPage::SB15aClick(QToolButton* button) {
  if (!form_->Running() || !button->isEnabled()) return;
  const QString pattern = button->text();
  QString word = StripLengthMarks(solution_);
  if (Teaching()) {
    if (pattern != right_) {
      button->setEnabled(false);
      return;
    }
    word = solution_;
    for (QToolButton* b : options15_) b->setEnabled(false);
  }
  chosen_ = pattern;
  has_choice_ = true;
  task15_->setText(word + QLatin1Char('\n') + SpreadLetters(pattern));
  task15_->setAccessibleName(word + U(", predloha ") + SpreadLetters(pattern));
  ok15_->setEnabled(true);
}

void LengthPage::SBOK15Click() {
  if (!form_->Running() || !ok15_->isEnabled()) return;
  // Judging and advancing go through the engine's shared OK handler.
  engine_->SBOK1Click();
}

// Exercise 16 -----------------------------------------------------------------

void LengthPage::Present16() {
  // answer1 is the right option, so a task without it is passed over.
  TExamBox* run = engine_->Run();
  chosen_.clear();
  has_choice_ = false;
  // 1.
  LoadedTask t;
  for (;;) {
    t = LoadTask(form_->store(), 16, run->CurrentTaskId(), QString());
    if (!t.word.isEmpty() && !t.answer1.isEmpty()) break;
    if (!engine_->DropUnusableTask()) return;
  }
  // 2.
  SetInstruction(t.category_text.trimmed() == QStringLiteral("2") ? U("Vyber správnu možnosť, ktorá vystihuje vetu")
                                                                    : U("Vyber správnu možnosť, ktorá vystihuje slovo"));
  // 3.
  run->SetSolution(t.word);
  run->SetPresented(t.answer1);
  right_ = t.answer1;
  task16_->setText(t.word);
  task16_->setAccessibleName(t.word);
  // 4.
  QStringList options{t.answer1, t.answer2, t.answer3};
  // The shuffle uses the engine's random numbers, so the right option's place varies.
  ShuffleOptions(&options, [this](int m) { return engine_->RandomInt(m); });
  // 5.
  for (int k = 0; k < 3; ++k) {
    QToolButton* b = options16_[k];
    // Each caption's font is fitted to the option width less the margin.
    b->setFont(pagekit::FittedFont(PixelFont(b->font().family(), 29), options.at(k), kOptionWidth - kOptionMargin));
    pagekit::SetAnswerCaption(b, options.at(k));
    // A click reads its option from this property, not from the caption.
    b->setProperty("option", options.at(k));
    pagekit::SetCaptionColour(b, Qt::black);
    b->setEnabled(true);
  }
}

// An option press answers at once, with no OK. In teaching mode a wrong option is only disabled,
// and the right one turns green before going on.
void LengthPage::SB16aClick(QToolButton* button) {
  if (!form_->Running() || !button->isEnabled()) return;
  chosen_ = button->property("option").toString();
  has_choice_ = true;
  if (Teaching()) {
    if (chosen_ != right_) {
      button->setEnabled(false);
      return;
    }
    pagekit::SetCaptionColour(button, kRightGreen, true);
  }
  engine_->SBOK1Click();
}

// Enter presses the focused enabled option. Enter is consumed even when no option has focus.
bool LengthPage::Keys16(QKeyEvent* key) {
  if (!IsKey(key, {Qt::Key_Return, Qt::Key_Enter})) return false;
  for (QToolButton* b : options16_) {
    if (b->hasFocus() && b->isEnabled()) {
      b->click();
      break;
    }
  }
  return true;
}

// Judging ---------------------------------------------------------------------

bool LengthPage::CheckAnswer(int exam) {
  switch (exam) {
    case 14:
      play14_->setEnabled(false);
      ok14_->setEnabled(false);
      return i14_->DisplayedWord() == solution_;
    case 15:
      ok15_->setEnabled(false);
      for (QToolButton* b : options15_) b->setEnabled(false);
      return has_choice_ && chosen_ == right_;
    case 16:
      for (QToolButton* b : options16_) b->setEnabled(false);
      return has_choice_ && chosen_ == right_;
    default:
      return true;
  }
}

// Exercise 17 -----------------------------------------------------------------

void LengthPage::Present17() {
  TExamBox* run = engine_->Run();
  const int difficulty = ComboIndex("CBType17");
  // Pairs and row mode exist only at the medium difficulty.
  const bool pairs = difficulty == kReadingMedium && Checked("CHBDual17");
  row_mode_ = difficulty == kReadingMedium && Checked("CHBRow17");
  const int row_size = TaskUnitSize(17, form_->runPage()->CurrentControlValues());
  SettingsPage* settings = form_->settingsPage();
  i17_->PrepareCanvas(settings->PSample()->font(), settings->SchemeColour(0), settings->SchemeColour(1));
  QString line;
  for (;;) {
    // Up to row_size entries are gathered into one line, stopping past the last entry.
    for (int k = 0; k < row_size && run->CurrentIndex() <= run->EntryCount(); ++k) {
      const QString word = LoadTask(form_->store(), 17, run->CurrentTaskId(), QString()).word.trimmed();
      run->SetSolution(word);
      if (pairs) {
        // A pair entry holds two fields, shown in random order. Either one may be empty.
        const QString first = NthField(word, FieldSeparator, 1).trimmed();
        const QString second = NthField(word, FieldSeparator, 2).trimmed();
        const bool swap = engine_->RandomInt(2) == 1;
        const QString a = swap ? second : first;
        const QString b = swap ? first : second;
        if (!a.isEmpty()) line += a + QLatin1Char(' ');
        if (!b.isEmpty()) line += b + QLatin1Char(' ');
        // Entries read into the line are skipped here. A single entry outside row mode is skipped
        // by SBOK17Click.
        if (row_size > 1) run->SkipTask();
      } else if (row_mode_) {
        if (!word.isEmpty()) line += word + QLatin1Char(' ');
        run->SkipTask();
      } else {
        line += word;
      }
    }
    line = line.trimmed();
    if (!line.isEmpty()) break;
    // An empty text has nothing to read: it is passed over.
    if (row_size == 1) {
      if (!engine_->DropUnusableTask()) return;
    } else if (run->CurrentIndex() > run->EntryCount()) {
      engine_->NextTask(kOutcomeNone);
      return;
    }
  }
  // The letters are coloured in teaching mode, the mode this exercise always
  // runs in and shows.
  QVector<QColor> colours;
  if (Teaching()) {
    // Blue letters take scheme colour 2 and the rest pure red. Outside teaching mode no colours
    // are passed.
    for (const ReadingColour c : ReadingColours(line, difficulty))
      colours << (c == ReadingColour::kBlue ? settings->SchemeColour(2) : kPureRed);
  }
  // The drawing returns the x where the text starts, and the aid window's start is derived from
  // it.
  const int x0 = i17_->DrawReadingText(line, colours);
  i17_->SetSpokenText(line);
  aid_start_ = mirvel::ReadingAidStart(x0, i17_->width());
  // The window is moved to the start only while the aid is on, but the masks are placed in both
  // cases.
  if (help17_->isChecked()) read17_->setValue(aid_start_);
  SBRead17Change();
  ok17_->setEnabled(true);
}

// Reading has no right or wrong answer, so the task ends with no outcome.
void LengthPage::SBOK17Click() {
  if (!form_->Running() || !ok17_->isEnabled()) return;
  ok17_->setEnabled(false);
  if (!row_mode_) engine_->Run()->SkipTask();
  engine_->NextTask(kOutcomeNone);
}

// The masks are raised over the canvas, then the scrollbar and slider over the masks.
void LengthPage::ShowReadingAid(bool on) {
  help17_->setChecked(on);
  for (QWidget* w : {static_cast<QWidget*>(tb17_), static_cast<QWidget*>(read17_), static_cast<QWidget*>(srp1_),
                     static_cast<QWidget*>(srp2_)})
    w->setVisible(on);
  if (on) {
    srp1_->raise();
    srp2_->raise();
    read17_->raise();
    tb17_->raise();
  }
}

// Switching the aid puts the window back at the line's start and reapplies its width.
void LengthPage::SBHelp17Click() {
  ShowReadingAid(help17_->isChecked());
  read17_->setValue(aid_start_);
  TB17Change();
  // The keyboard stays on "Ďalej": Space reads on, the arrows move the window.
  if (ok17_->isEnabled() && ok17_->isVisible()) ok17_->setFocus(Qt::OtherFocusReason);
}

void LengthPage::TB17Change() {
  const int page = tb17_->value();
  // The window never reaches past the line's right end.
  const QSignalBlocker block(read17_);
  read17_->setPageStep(page);
  read17_->setMaximum(100 - page);
  SBRead17Change();
}

// PlaceReadingMasks gives the left mask's width and the right mask's left edge. The right mask
// keeps its width.
void LengthPage::SBRead17Change() {
  const ReadingMasks m = PlaceReadingMasks(i17_->width(), read17_->value(), read17_->pageStep());
  srp1_->setGeometry(kMaskLeft, kMaskTop, m.left_width, kMaskHeight);
  srp2_->setGeometry(m.right_left, kMaskTop, srp2_->width(), kMaskHeight);
}

// Space presses "Ďalej", which does nothing while it is disabled. The other keys act only while
// the aid is shown.
bool LengthPage::Keys17(QKeyEvent* key) {
  if (key->key() == Qt::Key_Space) {
    ok17_->click();
    return true;
  }
  if (!help17_->isChecked()) return false;
  const QString text = key->text();
  if (IsKey(key, {Qt::Key_Left, Qt::Key_Right})) {
    read17_->setValue(read17_->value() + (key->key() == Qt::Key_Left ? -kAidKeyStep : kAidKeyStep));
    return true;
  }
  // Equal stands for the plus key pressed without Shift. The slider keeps the width within its
  // range.
  if (IsKey(key, {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Equal}) || text == QStringLiteral("+") ||
      text == QStringLiteral("-")) {
    const bool wider = key->key() != Qt::Key_Minus && text != QStringLiteral("-");
    tb17_->setValue(tb17_->value() + (wider ? 1 : -1));
    return true;
  }
  return false;
}

bool LengthPage::eventFilter(QObject* watched, QEvent* event) {
  // The pointer over OK takes the mark off the word.
  if (watched == ok14_ && event->type() == QEvent::Enter && ok14_->isEnabled() && form_->Running() && marked_ >= 0)
    Redraw14(-1);
  // The event always goes on to the default handling.
  return QObject::eventFilter(watched, event);
}

}  // namespace mirvel
