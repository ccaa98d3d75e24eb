#include "exercises/ui/buzzerpage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>

#include "app/tform1.h"
#include "audio/soundchannel.h"
#include "audio/wordsound.h"
#include "engine/texambox.h"
#include "engine/ui/runengine.h"
#include "exercises/lengthmarks.h"
#include "exercises/texthelpers.h"
#include "exercises/ui/holdbutton.h"
#include "exercises/ui/pagekit.h"
#include "exercises/ui/wordcanvas.h"
#include "settings/colorscheme.h"
#include "settings/settingspage.h"
#include "store/tasks.h"

namespace mirvel {
namespace {

using pagekit::PixelFont;

// Sizes of the page's controls.
constexpr int kImageWidth = 793;
constexpr int kImageHeight = 107;
constexpr int kBevel = 2;
constexpr int kHoldWidth = 152;
constexpr int kOkWidth = 76;
constexpr int kButtonHeight = 98;
constexpr int kBarWidth = 385;
constexpr int kBarHeight = 25;
// Rows of the panel (850 x 480).
constexpr int kImageTop = 96;
constexpr int kBarTop = 222;
constexpr int kButtonsTop = 262;
constexpr int kAuxTop = 378;
constexpr int kActionWidth = 150;
constexpr int kActionHeight = 63;
constexpr int kLabelGap = 10;
constexpr int kCentreLineWidth = 3;
constexpr int kCentreLineOverhang = 6;
// The marks: 3 px below the text, a strip 10 px high that is cleared first
// (from one pixel above it, where a dot's pen reaches).
constexpr int kMarkGap = 3;
constexpr int kMarkStrip = 10;
constexpr int kPenWidth = 3;
constexpr int kDotRadius = 3;
// The bar follows the time held; repainted about 60 times a second.
constexpr int kBarTickMs = 15;
// An auto-repeated key's release and press come together; a real release is
// judged at its own time once this has passed.
constexpr int kKeyReleaseGraceMs = 8;
// CBSpeech18 items.
constexpr int kVoiceBefore = 0;
constexpr int kVoiceAfter = 1;
constexpr int kSilent = 2;

QString U(const char* text) { return QString::fromUtf8(text); }

bool ValidPattern(const QString& pattern) {
  if (pattern.isEmpty()) return false;
  for (const QChar c : pattern)
    if (c != u'.' && c != u'-') return false;
  return true;
}

QLabel* BarLabel(QWidget* parent, const char* name, const QString& text, Qt::Alignment align) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setFont(PixelFont(QStringLiteral("Tahoma"), 18, true));
  label->setAlignment(align | Qt::AlignVCenter);
  return label;
}

}  // namespace

BuzzerPage::BuzzerPage(TForm1* form, RunEngine* engine, QWidget* panel)
    : QObject(panel), form_(form), engine_(engine), panel_(panel) {
  auto timer = std::make_shared<QElapsedTimer>();
  timer->start();
  clock_ = [timer] { return timer->elapsed(); };
  taps_ = std::make_unique<BuzzerTaps>([this] { return clock_(); });

  const int centre = panel->width() / 2;
  info_ = pagekit::InstructionLabel(panel, QStringLiteral("LInfo18"), 30, 60);

  bevel_ = new QFrame(panel);
  bevel_->setObjectName(QStringLiteral("Bevel18"));
  bevel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  bevel_->setLineWidth(kBevel);
  bevel_->setGeometry(centre - kImageWidth / 2 - kBevel, kImageTop - kBevel, kImageWidth + 2 * kBevel,
                      kImageHeight + 2 * kBevel);
  i18_ = new WordCanvas(bevel_, QStringLiteral("I18"), QRect(kBevel, kBevel, kImageWidth, kImageHeight));

  // The bar with its mark and the two words either side.
  bar_ = new QProgressBar(panel);
  bar_->setObjectName(QStringLiteral("PBBzzz"));
  bar_->setRange(0, kBarFull);
  bar_->setValue(0);
  bar_->setTextVisible(false);
  bar_->setGeometry(centre - kBarWidth / 2, kBarTop, kBarWidth, kBarHeight);
  bar_->setAccessibleName(U("Dĺžka stlačenia bzučiaka"));
  const int mark_x = bar_->x() + kBarWidth * kBarMark / kBarFull;
  centre_ = new QFrame(panel);
  centre_->setObjectName(QStringLiteral("BCenter18"));
  centre_->setGeometry(mark_x - kCentreLineWidth / 2, kBarTop - kCentreLineOverhang, kCentreLineWidth,
                       kBarHeight + 2 * kCentreLineOverhang);
  centre_->setAutoFillBackground(true);
  short_label_ = BarLabel(panel, "LL18", U("krátka"), Qt::AlignRight);
  short_label_->setGeometry(0, kBarTop - 4, bar_->x() - kLabelGap, kBarHeight + 8);
  long_label_ = BarLabel(panel, "LR18", U("dlhá"), Qt::AlignLeft);
  const int long_left = bar_->x() + kBarWidth + kLabelGap;
  long_label_->setGeometry(long_left, kBarTop - 4, panel->width() - long_left, kBarHeight + 8);

  // The buzzer and OK side by side.
  const QFont button_font = PixelFont(QStringLiteral("Tahoma"), 29, true);
  hold_ = new HoldButton(panel);
  pagekit::SetUpSpeedButton(hold_, QStringLiteral("SBHold18"), U("Bzučiak"), kHoldWidth, kButtonHeight, button_font);
  hold_->move(centre - (kHoldWidth + kOkWidth) / 2, kButtonsTop);
  hold_->setProperty("tag", 0);
  hold_->setAccessibleDescription(
      U("Podrž medzerník alebo tlačidlo myši: krátko pre krátku slabiku, dlhšie pre dlhú."));
  connect(hold_, &HoldButton::HoldStarted, this, &BuzzerPage::SBHold18MouseDown);
  connect(hold_, &HoldButton::HoldEnded, this, &BuzzerPage::SBHold18MouseUp);
  connect(hold_, &QToolButton::clicked, this, [this] {
    BeginHold(Source::kClick);
    EndHold(Source::kClick);
  });
  ok_ =
      pagekit::SpeedButton(panel, QStringLiteral("SBOK18"), QStringLiteral("OK"), kOkWidth, kButtonHeight, button_font);
  ok_->move(hold_->x() + kHoldWidth, kButtonsTop);
  ok_->setEnabled(false);
  connect(ok_, &QToolButton::clicked, this, &BuzzerPage::SBOK18Click);

  // "Vypočuť znova", "Prehrať zadané slabiky", "Vymazať slabiku", "Vymazať všetko".
  aux_ = new QFrame(panel);
  aux_->setObjectName(QStringLiteral("Panel18Aux"));
  aux_->setGeometry(0, kAuxTop, 4 * kActionWidth, kActionHeight);
  play_ = pagekit::ActionButton(aux_, QStringLiteral("SBPlay18"), U("Vypočuť znova"));
  play_->setEnabled(false);
  replay_ = pagekit::ActionButton(aux_, QStringLiteral("SBReplay18"), U("Prehrať zadané\nslabiky"));
  replay_->setAccessibleName(U("Prehrať zadané slabiky"));
  replay_->setAccessibleDescription(U("kláves P"));
  replay_->setEnabled(false);
  erase_one_ = pagekit::ActionButton(aux_, QStringLiteral("SBErase18S"), U("Vymazať slabiku"));
  erase_all_ = pagekit::ActionButton(aux_, QStringLiteral("SBErase18"), U("Vymazať všetko"));
  pagekit::LayOutButtonRow(aux_, {play_, replay_, erase_one_, erase_all_}, {play_, replay_, erase_one_, erase_all_});
  connect(play_, &QToolButton::clicked, this, &BuzzerPage::SBPlay18Click);
  connect(replay_, &QToolButton::clicked, this, &BuzzerPage::SBReplay18Click);
  connect(erase_one_, &QToolButton::clicked, this, &BuzzerPage::SBErase18SClick);
  connect(erase_all_, &QToolButton::clicked, this, &BuzzerPage::SBErase18Click);

  solution_label_ = new QLabel(QStringLiteral("?"), panel);
  solution_label_->setObjectName(QStringLiteral("LSolution18"));
  solution_label_->setProperty("tag", 0);
  solution_label_->hide();

  bar_timer_ = new QTimer(this);
  bar_timer_->setObjectName(QStringLiteral("TBzzz18"));
  bar_timer_->setInterval(kBarTickMs);
  bar_timer_->setTimerType(Qt::PreciseTimer);
  connect(bar_timer_, &QTimer::timeout, this, &BuzzerPage::BarTick);
  key_release_timer_ = new QTimer(this);
  key_release_timer_->setSingleShot(true);
  key_release_timer_->setInterval(kKeyReleaseGraceMs);
  key_release_timer_->setTimerType(Qt::PreciseTimer);
  connect(key_release_timer_, &QTimer::timeout, this, [this] { EndHold(Source::kKey, key_released_at_); });
  bar_hide_timer_ = new QTimer(this);
  bar_hide_timer_->setSingleShot(true);
  connect(bar_hide_timer_, &QTimer::timeout, this, [this] {
    tone_started_ = false;
    if (!taps_->Held()) ShowBar(false);
  });

  // The word heard after the answer ends in the pause, where the replay
  // button it would switch on has nothing to play.
  connect(engine_->Sound(), &SoundChannel::PlaybackFinished, this, [this] {
    if (answered_) play_->setEnabled(false);
  });
  // A press whose release the window will not get (another window or a
  // dialog took the keyboard and the mouse) is dropped.
  form_->installEventFilter(this);
  connect(engine_, &RunEngine::RunEnded, this, [this] {
    DropHold();
    bar_hide_timer_->stop();
    ShowBar(false);
  });

  for (QWidget* w : HiddenAtStart()) w->hide();
  keys_ = [this](QKeyEvent* key) { return Keys(key); };
  key_releases_ = [this](QKeyEvent* key) { return KeyReleases(key); };
}

BuzzerPage::~BuzzerPage() = default;

void BuzzerPage::SetClock(BuzzerTaps::Clock clock) { clock_ = std::move(clock); }

QList<QWidget*> BuzzerPage::HiddenAtStart() const { return {bar_, centre_, short_label_, long_label_}; }

QList<QWidget*> BuzzerPage::ReplayButtons() const { return {play_}; }

AnswerControls BuzzerPage::Answers(int /*exam*/) const {
  AnswerControls c;
  c.answers << hold_;
  c.ok = ok_;
  c.erase_last = erase_one_;
  c.erase_all = erase_all_;
  c.replay = play_;
  c.first_focus = hold_;
  c.page_keys = keys_;
  c.page_key_releases = key_releases_;
  return c;
}

bool BuzzerPage::Teaching() const { return engine_->TeachingMode(); }

int BuzzerPage::Voice() const {
  auto* combo = form_->Control<QComboBox>(QStringLiteral("CBSpeech18"));
  return combo ? combo->currentIndex() : kVoiceBefore;
}

bool BuzzerPage::Silent() const {
  auto* box = form_->Control<QCheckBox>(QStringLiteral("CHBNoBzzz18"));
  return box && box->isChecked();
}

void BuzzerPage::PreparePage(int /*exam*/) {
  SettingsPage* settings = form_->settingsPage();
  pagekit::SetInstructionColour(info_, settings->SchemeColour(ColorScheme::kBlue));
  const QString instruction = U("Urči dĺžku slabík slova pomocou bzučiaka");
  info_->setFont(pagekit::FittedFont(PixelFont(QStringLiteral("Tahoma"), 37), instruction, info_->width() - 10));
  info_->setText(instruction);
  const QString text_colour = QStringLiteral("color: %1;").arg(settings->SchemeColour(ColorScheme::kText).name());
  short_label_->setStyleSheet(text_colour);
  long_label_->setStyleSheet(text_colour);
  QPalette line = centre_->palette();
  line.setColor(QPalette::Window, settings->SchemeColour(ColorScheme::kText));
  centre_->setPalette(line);
  bar_long_ = true;
  SetBarLong(false);
  erase_one_->setEnabled(true);
  erase_all_->setEnabled(true);
  engine_->Sound()->OpenOutput();
}

// Presenting a task ------------------------------------------------------------

void BuzzerPage::PresentTask(int /*exam*/) {
  ++task_serial_;
  answered_ = false;
  TExamBox* run = engine_->Run();
  // 1.
  form_->SetStopFlag(true);
  DropHold();
  bar_hide_timer_->stop();
  tone_started_ = false;
  ShowBar(false);
  // 2.
  SettingsPage* settings = form_->settingsPage();
  i18_->PrepareCanvas(settings->PSample()->font(), settings->SchemeColour(ColorScheme::kBackground),
                      settings->SchemeColour(ColorScheme::kText));
  // 3. - 5. A row without a word, without a pattern of short and long
  // syllables, or (with the voice) without its recording cannot be answered.
  const int voice = Voice();
  LoadedTask t;
  for (;;) {
    sound_ = voice == kSilent ? QString() : engine_->TempSoundName();
    t = LoadTask(form_->store(), 18, run->CurrentTaskId(), sound_);
    t.word = t.word.normalized(QString::NormalizationForm_C).trimmed();
    t.added = t.added.normalized(QString::NormalizationForm_C).trimmed();
    t.category_text = t.category_text.trimmed();
    if (!t.word.isEmpty() && ValidPattern(t.category_text)) break;
    if (!engine_->DropUnusableTask()) return;
  }
  solution_ = t.word;
  syllables_ = t.added;
  run->SetSolution(solution_);
  run->SetPresented(t.category_text);
  taps_->Start(t.category_text, Teaching());
  // 6.
  shown_ = StripLengthMarks(solution_);
  i18_->DrawReadingText(shown_);
  DrawLengthMarks();
  ApplyButtonStates();
  Speak();
  // 7.
  play_->setEnabled(true);
  if (voice == kVoiceBefore && !sound_.isEmpty()) {
    engine_->PlayWordSound(sound_);
  } else {
    play_->setEnabled(false);
  }
}

// The buzzer -------------------------------------------------------------------

void BuzzerPage::SBHold18MouseDown() { BeginHold(Source::kMouse); }

void BuzzerPage::SBHold18MouseUp() { EndHold(Source::kMouse); }

void BuzzerPage::BeginHold(Source source) {
  if (!form_->Running() || answered_ || !hold_->isEnabled() || !hold_->isVisible()) return;
  if (!taps_->Press()) return;
  source_ = source;
  hold_->SetHeld(true);
  hold_->setProperty("tag", 1);
  // The tone of the entry before gives way to this one.
  if (tone_started_) {
    engine_->StopSound();
    tone_started_ = false;
  }
  bar_hide_timer_->stop();
  SetBarLong(false);
  bar_->setValue(0);
  ShowBar(true);
  bar_timer_->start();
}

void BuzzerPage::EndHold(Source source, std::optional<qint64> at) {
  if (source != source_ || !taps_->Held()) return;
  const std::optional<BuzzerTaps::Tap> tap = taps_->Release(at);
  source_ = Source::kNone;
  bar_timer_->stop();
  hold_->SetHeld(false);
  hold_->setProperty("tag", 0);
  if (!tap) return;
  bar_->setValue(tap->bar);
  SetBarLong(tap->bar > kBarMark);
  // 8. The tone first, so that it follows the release at once; a word still
  // playing gives way to it and can be heard again.
  if (!tap->rejected && !Silent()) {
    SoundChannel* sound = engine_->Sound();
    const bool word_cut = sound->IsPlaying() && !tone_started_ && !sound_.isEmpty();
    tone_started_ = StartBuzzerTone(*sound, tap->entry != u'.');
    if (word_cut) play_->setEnabled(true);
  }
  // 4. - 7.
  DrawLengthMarks();
  ApplyButtonStates();
  Speak();
  // 9. The bar stays while the tone sounds.
  if (tone_started_) {
    bar_hide_timer_->start(BuzzerToneMs(tap->entry != u'.') + kBuzzerPauseMs);
  } else {
    ShowBar(false);
  }
}

void BuzzerPage::DropHold() {
  bar_timer_->stop();
  key_release_timer_->stop();
  hold_->Reset();
  hold_->setProperty("tag", 0);
  source_ = Source::kNone;
  if (!taps_->Held()) return;
  taps_->Cancel();
  ShowBar(false);
}

void BuzzerPage::BarTick() {
  if (!taps_->Held()) {
    bar_timer_->stop();
    return;
  }
  if (!form_->Running() || QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
    DropHold();
    return;
  }
  const int bar = taps_->Bar();
  bar_->setValue(bar);
  SetBarLong(bar > kBarMark);
}

void BuzzerPage::ShowBar(bool on) {
  for (QWidget* w : HiddenAtStart()) w->setVisible(on);
  if (on) centre_->raise();
  if (!on) bar_->setValue(0);
}

void BuzzerPage::SetBarLong(bool is_long) {
  if (is_long == bar_long_) return;
  bar_long_ = is_long;
  // Past the mark the bar turns from the scheme's blue to its green.
  QPalette p = bar_->palette();
  p.setColor(QPalette::Highlight,
             form_->settingsPage()->SchemeColour(is_long ? ColorScheme::kGreen : ColorScheme::kBlue));
  bar_->setPalette(p);
}

// The marks --------------------------------------------------------------------

void BuzzerPage::DrawLengthMarks() {
  QImage& picture = i18_->Picture();
  if (picture.isNull()) return;
  const WordBox& word = i18_->ReadingBox();
  const int y = word.bottom + kMarkGap;
  const QColor background = i18_->Background();
  QPainter p(&picture);
  p.fillRect(QRect(0, y - 1, picture.width(), kMarkStrip + 1), background);
  const QString drawn = taps_->Drawn();
  if (drawn != QStringLiteral("?")) {
    const QVector<SyllableMark> marks = PlaceSyllableMarks(word, syllables_, drawn);
    const QColor red = form_->settingsPage()->SchemeColour(ColorScheme::kRed);
    for (int i = 0; i < marks.size(); ++i) {
      const SyllableMark& m = marks.at(i);
      const bool wrong = taps_->LastRejected() && i == marks.size() - 1;
      const QColor colour = wrong ? red : i18_->TextColour();
      p.setPen(QPen(colour, kPenWidth));
      // A dot, filled: the pen's ring around a background brush would leave a hole.
      p.setBrush(colour);
      if (m.is_long) {
        p.drawLine(m.left + 2, y + 3, m.right - 2, y + 3);
      } else {
        const int middle = (m.left + m.right) / 2;
        p.drawEllipse(QRect(middle - kDotRadius, y, 2 * kDotRadius, 2 * kDotRadius));
      }
    }
  }
  p.end();
  i18_->Refresh();
}

void BuzzerPage::ApplyButtonStates() {
  if (answered_) return;
  const bool had_focus = hold_->hasFocus();
  ok_->setEnabled(taps_->OkEnabled());
  replay_->setEnabled(taps_->ReplayEnabled());
  hold_->setEnabled(taps_->HoldEnabled());
  // The keyboard moves on to OK when the last syllable is in.
  if (had_focus && !hold_->isEnabled() && ok_->isEnabled()) ok_->setFocus(Qt::OtherFocusReason);
}

void BuzzerPage::Speak() {
  const QString entries = taps_->Entries();
  solution_label_->setText(entries);
  solution_label_->setProperty("tag", taps_->RejectionMarker() ? 1 : 0);
  QString text = U("Slovo: ") + shown_;
  const QString lengths = SpokenLengths(entries);
  text += U(". Zadané slabiky: ") + (lengths.isEmpty() ? U("žiadne") : lengths);
  if (taps_->LastRejected()) text += U(". Nesprávne: ") + SpokenLengths(taps_->Drawn().right(1));
  i18_->SetSpokenText(text);
}

// Replay, erasing, OK ----------------------------------------------------------

void BuzzerPage::SBReplay18Click() {
  if (!form_->Running() || answered_ || !replay_->isEnabled()) return;
  DropHold();
  // 1. - 2.
  const bool ok_on = ok_->isEnabled();
  const bool play_on = play_->isEnabled();
  const bool hold_on = hold_->isEnabled();
  for (QToolButton* b : {ok_, play_, replay_, erase_all_, static_cast<QToolButton*>(hold_), erase_one_})
    b->setEnabled(false);
  tone_started_ = false;
  // 3. Sounds also with "bez zvuku slabík".
  const quint64 task = task_serial_;
  engine_->PlayBuzzerPattern(taps_->Entries(), [this, task] { return task == task_serial_; });
  if (task != task_serial_ || !form_->Running() || answered_) return;
  // 4.
  erase_all_->setEnabled(true);
  erase_one_->setEnabled(true);
  ok_->setEnabled(ok_on);
  play_->setEnabled(play_on);
  hold_->setEnabled(hold_on);
  replay_->setEnabled(true);
}

void BuzzerPage::SBErase18SClick() {
  if (!form_->Running() || answered_) return;
  taps_->EraseLast();
  DrawLengthMarks();
  ApplyButtonStates();
  Speak();
}

void BuzzerPage::SBErase18Click() {
  if (!form_->Running() || answered_) return;
  taps_->EraseAll();
  DrawLengthMarks();
  ApplyButtonStates();
  Speak();
}

void BuzzerPage::SBPlay18Click() {
  if (!form_->Running() || answered_ || sound_.isEmpty()) return;
  play_->setEnabled(false);
  tone_started_ = false;
  engine_->PlayWordSound(sound_);
}

void BuzzerPage::SBOK18Click() {
  if (!form_->Running() || answered_ || !ok_->isEnabled()) return;
  DropHold();
  const quint64 task = task_serial_;
  // 1. The word with its marks in place of the one shown, the entries below.
  if (Teaching()) {
    const WordBox& line = i18_->ReadingBox();
    QPainter p(&i18_->Picture());
    p.fillRect(QRect(0, line.top, i18_->width(), line.bottom - line.top), i18_->Background());
    p.end();
    shown_ = solution_;
    i18_->DrawReadingText(solution_);
    DrawLengthMarks();
    Speak();
  }
  // 2.
  play_->setEnabled(false);
  replay_->setEnabled(false);
  ok_->setEnabled(false);
  form_->SetStopFlag(true);
  // 3. The word after the answer starts before the answer is judged: the
  // recording is read when it starts (the judging deletes its file), and the
  // judging stops the task time, so that no time-out comes while it plays.
  const bool word_after = !sound_.isEmpty() && Voice() == kVoiceAfter && QFile::exists(sound_);
  if (word_after) engine_->PlayWordSound(sound_);
  const bool good = engine_->JudgeAnswer();
  if (word_after) {
    WaitForPlaybackEnd(*engine_->Sound(), [this, task] { return task == task_serial_ && form_->Running(); });
    if (task != task_serial_ || !form_->Running()) return;
    QFile::remove(sound_);
  }
  // 4.
  form_->SetStopFlag(true);
  engine_->NextTask(good ? kOutcomeGood : kOutcomeBad);
}

bool BuzzerPage::CheckAnswer(int /*exam*/) {
  // Also on a time-out: a press still held is dropped and nothing more is
  // entered for this task.
  DropHold();
  bar_hide_timer_->stop();
  ShowBar(false);
  answered_ = true;
  hold_->setEnabled(false);
  ok_->setEnabled(false);
  replay_->setEnabled(false);
  return taps_->Right();
}

// Keyboard --------------------------------------------------------------------

bool BuzzerPage::Keys(QKeyEvent* key) {
  if (key->key() == Qt::Key_Space) {
    // The key's auto-repeat neither ends the press nor starts another, also
    // where its release and press come unmarked.
    if (key->isAutoRepeat()) return true;
    if (key_release_timer_->isActive()) {
      key_release_timer_->stop();
      return true;
    }
    BeginHold(Source::kKey);
    return true;
  }
  const QString text = key->text();
  if (text.compare(QLatin1String("p"), Qt::CaseInsensitive) == 0) {
    if (replay_->isEnabled()) replay_->click();
    return true;
  }
  // No other letter or digit presses the buzzer; R replays the word.
  if (text.size() == 1 && text.at(0).isLetterOrNumber() && text.compare(QLatin1String("r"), Qt::CaseInsensitive) != 0)
    return true;
  return false;
}

bool BuzzerPage::KeyReleases(QKeyEvent* key) {
  if (key->key() != Qt::Key_Space) return false;
  if (key->isAutoRepeat() || source_ != Source::kKey || !taps_->Held()) return true;
  key_released_at_ = clock_();
  key_release_timer_->start();
  return true;
}

bool BuzzerPage::eventFilter(QObject* watched, QEvent* event) {
  // A dialog over the window (the stop question) or another window in front
  // takes the release of the key or the button.
  if (watched == form_ && (event->type() == QEvent::WindowDeactivate || event->type() == QEvent::WindowBlocked))
    DropHold();
  return QObject::eventFilter(watched, event);
}

}  // namespace mirvel
