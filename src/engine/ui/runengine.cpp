/*
 * Drives an exercise run on the main form. The start/stop button starts a run with StartRun,
 * PreparePage and NextTask(kOutcomeNone). Each answer then comes back, through SBOK1Click or the
 * one-second timer, into JudgeAnswer and NextTask. NextTask records the outcome, gives feedback
 * and waits out the pause timer, then either ends the run with StopRun or has the exercise page
 * present the next task and restarts the second timer. Pages are built lazily from registered
 * factories, and run_serial_ lets code that resumes after an event-processing wait notice that its
 * run was replaced. Attach must run first, and every control it looks up may be missing, so each
 * use checks for null.
 */
#include "engine/ui/runengine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

#include <cmath>

#include "app/drawnicons.h"
#include "app/elapsedclock.h"
#include "app/exercisesettingstabs.h"
#include "app/runpage.h"
#include "app/tform1.h"
#include "audio/soundchannel.h"
#include "audio/wordsound.h"
#include "engine/exercisecatalog.h"
#include "engine/marks.h"
#include "engine/settingssummary.h"
#include "engine/taskfilter.h"
#include "engine/texambox.h"
#include "engine/ui/answerkeys.h"
#include "engine/ui/exercisepage.h"
#include "exercises/texthelpers.h"
#include "results/tfresults.h"
#include "settings/settingspage.h"
#include "store/resultstore.h"
#include "store/tasks.h"

namespace mirvel {
namespace {

// Period of the task timer: TSekTimer counts these ticks against TaskTime(), so the task time
// limit is in seconds.
constexpr int kSecondInterval = 1000;
// How long the outcome picture stays before TEmoticonTimer puts the neutral picture back.
constexpr int kEmoticonInterval = 2000;
const QColor kIdleColour(0x2E, 0x9E, 0x3E);
const QColor kRunningColour(0xC8, 0x28, 0x28);

// Paints a widget's background; autoFillBackground is needed or the palette's Window colour is not
// drawn. A null widget is ignored, so missing controls need no check at the call sites.
void Fill(QWidget* w, const QColor& colour) {
  if (!w) return;
  QPalette p = w->palette();
  p.setColor(QPalette::Window, colour);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace

// The engine is a QObject child of the form, and the timers and sound channel are children of the
// engine, so Qt deletes them together. The generator is securely seeded, so task draws differ from
// session to session.
RunEngine::RunEngine(TForm1* form) : QObject(form), form_(form), random_(QRandomGenerator::securelySeeded()) {
  setObjectName(QStringLiteral("RunEngine"));
  sound_ = new SoundChannel(this);
  connect(sound_, &SoundChannel::PlaybackFinished, this, &RunEngine::OnPlaybackFinished);

  // tsek_ is started only at the end of NextTask and stopped by JudgeAnswer, StopRun and
  // StopTimers.
  tsek_ = new QTimer(this);
  tsek_->setObjectName(QStringLiteral("TSek"));
  tsek_->setInterval(kSecondInterval);
  connect(tsek_, &QTimer::timeout, this, &RunEngine::TSekTimer);
  // tpause_ only ends the wait after an answer: its timeout clears pause_pending_, and NextTask
  // replaces this 300 ms with the settings' pause before each start.
  tpause_ = new QTimer(this);
  tpause_->setObjectName(QStringLiteral("TPause"));
  tpause_->setInterval(300);
  // The pause lasts what the settings say, not up to 5 % more.
  tpause_->setTimerType(Qt::PreciseTimer);
  connect(tpause_, &QTimer::timeout, this, &RunEngine::TPauseTimer);
  temoticon_ = new QTimer(this);
  temoticon_->setObjectName(QStringLiteral("TEmoticon"));
  temoticon_->setInterval(kEmoticonInterval);
  connect(temoticon_, &QTimer::timeout, this, &RunEngine::TEmoticonTimer);
  // The keys' stop callback goes through SBStartStop1Click, so it asks the same confirmation
  // question as the button and does nothing while no run is going.
  keys_ = new AnswerKeys(form, [this] {
    if (form_->Running()) SBStartStop1Click();
  });
}

RunEngine::~RunEngine() = default;

// Nothing is built here. If two registrations list the same exam, the earlier one is always used,
// because PageFor returns at the first match.
void RunEngine::Register(std::vector<int> exams, PageFactory build) {
  registered_.push_back({std::move(exams), std::move(build), nullptr});
}

void RunEngine::Attach() {
  start_stop_ = form_->Control<QToolButton>(QStringLiteral("SBStartStop1"));
  button_panel_ = form_->Control<QWidget>(QStringLiteral("PButton"));
  start_cover_ = form_->Control<QWidget>(QStringLiteral("PStartKrytka"));
  time_bar_ = form_->Control<QProgressBar>(QStringLiteral("PBTime"));
  mode_ = form_->Control<QLabel>(QStringLiteral("LMode"));
  results_cover_ = form_->Control<QWidget>(QStringLiteral("PResKrytka"));
  last_ = form_->Control<QWidget>(QStringLiteral("LLast"));
  cover_ = form_->Control<QWidget>(QStringLiteral("PKrytka"));
  gcount_ = form_->Control<QProgressBar>(QStringLiteral("GCount"));
  gcount_label_ = form_->Control<QLabel>(QStringLiteral("LGCount"));
  success_ = form_->Control<QProgressBar>(QStringLiteral("GSuccess"));
  mark_ = form_->Control<QLabel>(QStringLiteral("LMark"));
  emoticon_ = form_->Control<QLabel>(QStringLiteral("IEmoticon"));
  edu_ = form_->Control<QComboBox>(QStringLiteral("CBEdu"));
  clock_ = form_->Control<ElapsedClock>(QStringLiteral("Clock"));
  if (!clock_ && form_->runPage()) clock_ = form_->runPage()->Clock();
  pcset_ = form_->Control<QWidget>(QStringLiteral("PCSet"));
  if (start_stop_) connect(start_stop_, &QToolButton::clicked, this, &RunEngine::SBStartStop1Click);
}

// Searches the registrations in order. The first one that lists exam decides the result: if its
// page then refuses the exam, null is returned without trying later entries. A factory that
// returns null leaves the entry unbuilt, so the next call tries it again. A built page enters
// pages_ once.
ExercisePage* RunEngine::PageFor(int exam, bool* built) {
  if (built) *built = false;
  for (RegisteredPage& entry : registered_) {
    if (std::find(entry.exams.begin(), entry.exams.end(), exam) == entry.exams.end()) continue;
    if (!entry.page) {
      entry.page = entry.build();
      if (!entry.page) return nullptr;
      pages_.push_back(entry.page);
      if (built) *built = true;
    }
    return entry.page->Handles(exam) ? entry.page : nullptr;
  }
  return nullptr;
}

void RunEngine::SBStartStop1Click() {
  if (!form_->Running()) {
    // No run starts without a selected exercise whose page exists.
    if (!PageFor(form_->CurrentExam())) {
      form_->AskQuestion(QStringLiteral("CHYBA"), QStringLiteral("Chybné cvičenie!"), true);
      return;
    }
    StartRun();
    PreparePage();
    NextTask(kOutcomeNone);
    return;
  }
  // While the form is closing, the question is skipped. Running() is checked again because the
  // modal question processes events, and the run may have ended meanwhile.
  if (form_->Closing() ||
      form_->AskQuestion(QStringLiteral("OTÁZKA"), QStringLiteral("Chcete prerušiť aktuálne cvičenie?"), false,
                         true)) {
    if (form_->Running()) StopRun(false);
  }
}

bool RunEngine::TimerOn() const {
  auto* timer = form_->Control<QCheckBox>(QStringLiteral("CHBTimer"));
  return timer && timer->isChecked();
}

int RunEngine::TaskTime() const {
  auto* time = form_->Control<QSpinBox>(QStringLiteral("SETaskTime"));
  // Without the spin box the limit is 10 s. A value of 0 becomes 1, so TSekTimer's percentage
  // never divides by zero.
  return time ? std::max(1, time->value()) : 10;
}

int RunEngine::Limit() const {
  auto* limit = form_->Control<QSpinBox>(QStringLiteral("SELimit"));
  // Counts screens, not entries: StartRun multiplies it by the task unit, so a limit of 10 with 4
  // rows per screen gives 40 entries.
  return limit ? limit->value() : 10;
}

void RunEngine::SetButtonRunning(bool running) {
  if (start_stop_) {
    // During a run the keyboard belongs to the exercise page; Escape stops.
    start_stop_->setFocusPolicy(running ? Qt::NoFocus : Qt::TabFocus);
    if (running) start_stop_->clearFocus();
    // After a run the keyboard is back on "Spustiť": Enter starts the next one.
    if (!running && start_stop_->isVisible()) start_stop_->setFocus(Qt::OtherFocusReason);
    start_stop_->setText(running ? QStringLiteral("Zastaviť") : QStringLiteral("Spustiť"));
    start_stop_->setIcon(DrawnIcon(running ? IconKind::Stop : IconKind::Start));
  }
  Fill(button_panel_, running ? kRunningColour : kIdleColour);
}

// Builds a new run record and switches the form to running. run_serial_ is increased first, so any
// wait still pending from an earlier run sees a different serial. Teaching mode, chosen by the
// combo's second item or exam 17, hides the time bar and the scoring.
void RunEngine::StartRun() {
  const int exam = form_->CurrentExam();
  RunPage* page = form_->runPage();
  ++run_serial_;
  // 1.
  form_->store().CountExerciseStart(exam);
  // 2.
  teaching_mode_ = (edu_ && edu_->currentIndex() == 1) || exam == 17;
  // 3.
  if (mode_) mode_->show();
  page->ResetRunDisplay();
  if (results_cover_) results_cover_->hide();
  // 4.
  SetButtonRunning(true);
  // 5.
  if (time_bar_) {
    time_bar_->setValue(0);
    time_bar_->setVisible(!teaching_mode_ && TimerOn());
  }
  // 6.
  form_->PMenu()->hide();
  if (pcset_) pcset_->hide();
  form_->settingsPage()->ApplySchemeToExercisePages();
  if (cover_) cover_->hide();
  if (last_) last_->hide();
  form_->CentreExercisePanels();
  // 7.
  const ControlValues values = page->CurrentControlValues();
  const int limit = Limit();
  const int unit = TaskUnitSize(exam, values);
  run_unit_ = unit;
  const TExam* entry = FindExam(exam);
  run_ = std::make_unique<TExamBox>();
  MarkThresholds thresholds = kDefaultMarkThresholds;
  // Thresholds come from SE1..SE4 one by one; a missing box keeps its default.
  for (int k = 0; k < 4; ++k) {
    if (auto* se = form_->Control<QSpinBox>(QStringLiteral("SE%1").arg(k + 1))) thresholds[k] = se->value();
  }
  run_->SetMarkThresholds(thresholds);
  // The run holds limit × unit entries, for example 10 screens × 4 rows = 40.
  run_->Setup(exam, limit * unit, exam == 3, entry ? entry->group() : QString(), entry ? entry->name() : QString(),
              form_->settingsPage()->RepetitionMode());
  // 8.
  run_->SetSummary(BuildSettingsSummary(exam, values));
  // 9.
  ListTaskIds(form_->store(), exam, BuildTaskFilter(exam, values), &task_ids_);
  // task_ids_ is kept after the draw, because ReplaceCurrentTask picks replacements from this same
  // filtered list.
  run_->DrawTasks(task_ids_, random_, unit);
  // 10. - 12.
  form_->SetRunning(true);
  ShowScoring(!teaching_mode_);
  if (clock_) clock_->Start();
}

// Replay buttons stay disabled until a temporary recording has played, when OnPlaybackFinished
// enables them again.
void RunEngine::PreparePage() {
  // 1.
  DisableReplayButtons();
  // 2.
  const QColor background = form_->settingsPage()->SchemeColour(0);
  for (const char* name : {"RE5", "RE6"}) Fill(form_->Control<QWidget>(QLatin1String(name)), background);
  // 3.
  for (ExercisePage* page : pages_)
    for (QWidget* w : page->HiddenAtStart()) w->hide();
  // 4.
  const int exam = form_->CurrentExam();
  if (ExercisePage* page = PageFor(exam)) page->PreparePage(exam);
}

// Picks from the filtered ids minus tried, preferring ids the run does not hold yet. Example: ids
// 3, 5, 7, run holds 3, tried {5}: fresh = {7}, so 7 is chosen. If tried held 7 as well, 3 would
// be reused. Ids are parsed with toInt, so a non-numeric id becomes 0.
bool RunEngine::ReplaceCurrentTask(const QList<int>& tried) {
  if (!run_) return false;
  QList<int> held;
  for (const TTask& t : run_->Tasks()) held << t.Id;
  QList<int> fresh;
  QList<int> others;
  for (const QString& text : task_ids_) {
    const int id = text.toInt();
    if (tried.contains(id)) continue;
    (held.contains(id) ? others : fresh) << id;
  }
  const QList<int>& pool = fresh.isEmpty() ? others : fresh;
  if (pool.isEmpty()) return false;
  run_->SetCurrentTaskId(pool.at(RandomInt(static_cast<int>(pool.size()))));
  return true;
}

bool RunEngine::DropUnusableTask() {
  if (!run_) return false;
  run_->DropTask();
  // Still within the entries, so the run goes on. Otherwise NextTask finds EntryCount below
  // CurrentIndex and ends the run with StopRun(true).
  if (run_->CurrentIndex() <= run_->EntryCount()) return true;
  NextTask(kOutcomeNone);
  return false;
}

// Called with kOutcomeNone, it skips recording, feedback and the pause and only presents the next
// task. After every wait that processes events, still_running() decides whether to go on.
void RunEngine::NextTask(int outcome) {
  // 1.
  if (!form_->Running() || !run_) return;
  const int exam = run_->Exam();
  // A run stopped inside one of the waits below may be followed by a new run
  // before this call resumes; the serial tells them apart.
  const quint64 serial = run_serial_;
  auto still_running = [this, serial] { return form_->Running() && run_ && run_serial_ == serial; };
  // 2.
  if (outcome >= 0) {
    // Exam 3 skips RecordOutcome here but still updates the mark, the success bar and the
    // feedback.
    if (exam != 3) run_->RecordOutcome(outcome);
    SetMark(run_->MarkText());
    if (success_) success_->setValue(RoundHalfEven(run_->SuccessValue()));
    GiveFeedback(outcome);
    pause_pending_ = true;
    tpause_->setInterval(form_->settingsPage()->PauseInterval());
    tpause_->start();
    // The lambda captures by reference safely, because the wait returns before this call goes on.
    // The loop ends when the pause timer fires or the run ends or is replaced.
    WaitWhile([&] { return pause_pending_ && still_running(); });
  }
  // 4. (before 3, so that a new run's display is left alone)
  if (!still_running()) return;
  // 3.
  tick_count_ = 0;
  if (time_bar_) time_bar_->setValue(0);
  // 5.
  if (run_->EntryCount() < run_->CurrentIndex()) {
    StopRun(true);
    return;
  }
  // 6.
  if (ExercisePage* page = PageFor(exam)) {
    page->PresentTask(exam);
  } else {
    form_->AskQuestion(QStringLiteral("CHYBA"), QStringLiteral("Chybné cvičenie!"), true);
  }
  // 7.
  if (!still_running()) return;
  if (ExercisePage* page = PageFor(exam)) keys_->Activate(page->Answers(exam));
  // 8.
  // Several entries per screen: the run's unit, fixed when it started.
  const auto [position, maximum] = RunProgress(exam, run_unit_, run_->EntryCount(), run_->CurrentIndex());
  if (gcount_) {
    // The range's upper bound is at least 1, so an empty run still gives a valid bar. The label
    // shows the numbers unclamped.
    gcount_->setRange(0, std::max(1, maximum));
    gcount_->setValue(std::clamp(position, 0, std::max(1, maximum)));
  }
  if (gcount_label_) {
    gcount_label_->setText(QStringLiteral("%1/%2").arg(position).arg(maximum));
    gcount_label_->setAccessibleName(QStringLiteral("úloha %1 z %2").arg(position).arg(maximum));
  }
  Q_EMIT TaskPresented();
  // 9.
  run_->StartTaskClock();
  // 10. Only a word of at least half a second is waited for.
  if (!current_sound_.isEmpty() && QFile::exists(current_sound_) && sound_->CurrentFile() == current_sound_ &&
      std::lround(sound_->CurrentLength()) % 60 != 0) {
    WaitForPlaybackEnd(*sound_, still_running);
  }
  // 11.
  if (still_running()) tsek_->start();
}

bool RunEngine::JudgeAnswer() {
  // 1.
  tsek_->stop();
  keys_->Deactivate();
  if (!run_) return false;
  const int exam = run_->Exam();
  // 2.
  if (exam == 3) {
    int rows = 0;
    // For exam 3, the rows counted are those still at -1 or 9, and at least 1 is passed.
    for (const TTask& t : run_->Tasks()) rows += (t.Outcome == -1 || t.Outcome == 9) ? 1 : 0;
    run_->StampRowTimes(std::max(1, rows));
  } else if (exam != 17) {
    run_->StampTaskTime();
  }
  // 3.
  bool right = true;
  // Exam 17 is neither stamped nor checked, so it always counts as right.
  if (exam != 17) {
    if (ExercisePage* page = PageFor(exam)) {
      right = page->CheckAnswer(exam);
    } else {
      form_->AskQuestion(QStringLiteral("CHYBA"), QStringLiteral("Chybné cvičenie!"), true);
      right = false;
    }
  }
  // 4. Exercise 14 may still play its word after the answer.
  if (exam != 14 && !current_sound_.isEmpty()) QFile::remove(current_sound_);
  return right;
}

void RunEngine::SBOK1Click() {
  if (!form_->Running()) return;
  NextTask(JudgeAnswer() ? kOutcomeGood : kOutcomeBad);
}

void RunEngine::TSekTimer() {
  // 1.
  if (!TimerOn() || teaching_mode_ || !form_->Running()) return;
  // 2.
  ++tick_count_;
  const int limit = TaskTime();
  // With a task time of 10 s, each tick adds 10 % and the tenth tick reaches 100 and judges the
  // task.
  if (time_bar_) time_bar_->setValue(static_cast<int>(std::lround(100.0 * tick_count_ / limit)));
  // 3.
  if (tick_count_ >= limit) {
    // The stop flag is the one PlayBuzzerPattern watches, so a pattern still sounding stops after
    // its current tone.
    form_->SetStopFlag(true);
    // A right answer at time-out still counts as good; only a wrong one becomes late.
    NextTask(JudgeAnswer() ? kOutcomeGood : kOutcomeLate);
  }
}

void RunEngine::TPauseTimer() {
  tpause_->stop();
  pause_pending_ = false;
}

// Without a run record, only the running state is cleared. Timers and keys stop first, so no tick
// or key reaches a run being taken down. SetRunning(false) comes before the sound stops, so waits
// in progress see the run as ended.
void RunEngine::StopRun(bool finished) {
  if (!run_) {
    form_->SetRunning(false);
    return;
  }
  // 1.
  tsek_->stop();
  keys_->Deactivate();
  if (clock_) clock_->Stop();
  // 2.
  run_->SetFinished(finished);
  // 3.
  form_->SetRunning(false);
  // 4.
  StopSound();
  DeleteTempSounds();
  current_sound_.clear();
  // 5.
  if (cover_) {
    cover_->show();
    cover_->raise();
  }
  if (mode_) mode_->hide();
  // 6.
  const qint64 total = clock_ ? clock_->TotalSeconds() : 0;
  // Hours, minutes and seconds with two digits each: 3725 s gives "01:02:05".
  const QString duration = QString::asprintf("%.2d:%.2d:%.2d", static_cast<int>(total / 3600),
                                             static_cast<int>(total / 60 % 60), static_cast<int>(total % 60));
  run_->SetDuration(duration);
  // 7.
  int result_id = 0;
  if (teaching_mode_) {
    ShowScoring(true);
  } else if (!abandoning_ || store_abandoned_) {
    ResultStore results(form_->store());
    result_id = results.StoreResult(form_->UserName(), form_->UserId(), run_->ValuesForStoring(form_->UserName()));
    last_stored_id_ = result_id;
  }
  // 8.
  run_.reset();
  // 9.
  if (results_cover_) results_cover_->show();
  form_->settingsPage()->ResetExercisePageColours();
  // 10.
  SetButtonRunning(false);
  if (time_bar_) time_bar_->hide();
  form_->PMenu()->show();
  if (pcset_) pcset_->show();
  if (edu_) edu_->setFocus();
  if (last_) last_->show();
  form_->CentreExercisePanels();
  Q_EMIT RunEnded(finished);
  // 11.
  if (!teaching_mode_ && !abandoning_ && form_->settingsPage()->ResultsDisplay() <= 1)
    ShowResultDialog(finished, result_id, duration);
}

void RunEngine::AbandonRun(bool store) {
  if (!run_ && !form_->Running()) return;
  // The guard clears both flags when the function leaves, even if storing throws inside StopRun.
  struct Reset {
    RunEngine* engine;
    ~Reset() { engine->abandoning_ = engine->store_abandoned_ = false; }
  } reset{this};
  abandoning_ = true;
  // A run is stored only if it was actually running, so a run whose start failed is dropped.
  store_abandoned_ = store && form_->Running();
  StopRun(false);
}

// Builds the summary from the run page's labels. The start cover is raised over the page while the
// modal dialog runs, then hidden only if it was hidden before.
void RunEngine::ShowResultDialog(bool finished, int result_id, const QString& duration) {
  TFResults* dialog = form_->FResults();
  if (!dialog) return;
  auto text = [this](const char* name) {
    auto* l = form_->runPage()->findChild<QLabel*>(QLatin1String(name));
    return l ? l->text() : QString();
  };
  RunSummary summary;
  summary.user = text("LUser");
  summary.exam = text("LExam");
  summary.tasks = text("LGCount");
  summary.mark = text("LMark");
  summary.time = duration;
  summary.completed = finished;
  summary.result_id = result_id;
  // Only a finished run gets a motivation word, looked up by the success bar's value.
  if (finished) summary.motivation = ResultStore(form_->store()).GetMotivationWord(success_ ? success_->value() : 0);
  dialog->Fill(summary);
  const bool covered = start_cover_ && start_cover_->isVisible();
  if (start_cover_) {
    start_cover_->show();
    start_cover_->raise();
  }
  dialog->exec();
  // The cover stays where no task matches.
  if (start_cover_ && !covered) start_cover_->hide();
  form_->runPage()->UpdateTaskCounts();
}

// The success bar and the mark are reset even when scoring is turned on, so a new run starts from
// 0 and "-".
void RunEngine::ShowScoring(bool on) {
  for (const char* name : {"LU2", "LU3", "IU", "Im", "LMark", "GSuccess"}) {
    if (auto* w = form_->runPage()->findChild<QWidget*>(QLatin1String(name))) w->setVisible(on);
  }
  if (success_) success_->setValue(0);
  SetMark(QStringLiteral("-"));
}

void RunEngine::SetMark(const QString& mark) {
  if (!mark_) return;
  mark_->setText(mark);
  mark_->setAccessibleName(QStringLiteral("Známka: ") + mark);
}

void RunEngine::ShowPicture(const QString& path, const QString& meaning) {
  // Nothing is shown when there is no label, no program folder or no such file. The picture is
  // scaled to the label's size.
  if (!emoticon_ || form_->ProgramFolder().isEmpty() || !QFile::exists(path)) return;
  emoticon_->setPixmap(QPixmap(path).scaled(emoticon_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  emoticon_->setAccessibleName(meaning);
  emoticon_->show();
}

void RunEngine::GiveFeedback(int outcome) {
  // 1. and 2.
  ShowPicture(form_->ProgramFolder() + QStringLiteral("Emotikony/smile%1.png").arg(outcome),
              outcome == kOutcomeGood   ? QStringLiteral("dobre")
              : outcome == kOutcomeLate ? QStringLiteral("neskoro")
                                        : QStringLiteral("zle"));
  temoticon_->start();
  // 3.
  if (sound_->IsPlaying()) sound_->Stop(true);
  // 4.
  const char* check = outcome == kOutcomeGood ? "CHBDobre" : outcome == kOutcomeLate ? "CHBNespravne" : "CHBZle";
  const char* edit = outcome == kOutcomeGood ? "EDobre" : outcome == kOutcomeLate ? "ENeskoro" : "EZle";
  auto* box = form_->Control<QCheckBox>(QLatin1String(check));
  auto* file = form_->Control<QLineEdit>(QLatin1String(edit));
  bool started = false;
  // A sound plays only if its checkbox is ticked and its file name is set and exists. Any sound
  // already playing was stopped above, so the channel is free.
  if (box && file && box->isChecked() && !file->text().isEmpty() && QFile::exists(file->text()))
    started = sound_->Play(file->text());
  // 5. A sound of less than half a second is not waited for.
  if (started && std::lround(sound_->CurrentLength()) % 60 != 0)
    WaitForPlaybackEnd(*sound_, [this] { return form_->Running(); });
}

void RunEngine::TEmoticonTimer() {
  // Single-shot: stopped at its first timeout.
  temoticon_->stop();
  ShowPicture(form_->settingsPage()->NeutralPicture(), QStringLiteral("čakám na odpoveď"));
}

QString RunEngine::TempSoundName() {
  // The new name becomes the current sound, so JudgeAnswer and StopRun know which file to delete.
  current_sound_ = mirvel::TempSoundName(form_->DataFolder(), current_sound_, {}, [this](int m) { return RandomInt(m); });
  return current_sound_;
}

void RunEngine::PlayWordSound(const QString& path) {
  if (path.isEmpty()) return;
  sound_->Play(path);
}

void RunEngine::OnPlaybackFinished(const QString& path, bool is_temp_sound) {
  Q_UNUSED(path);
  // Only the end of a temporary recording enables the replay buttons; other sounds leave them
  // alone.
  if (!is_temp_sound) return;
  for (ExercisePage* page : pages_)
    for (QWidget* b : page->ReplayButtons()) b->setEnabled(true);
}

void RunEngine::DisableReplayButtons() {
  for (ExercisePage* page : pages_)
    for (QWidget* b : page->ReplayButtons()) b->setEnabled(false);
}

void RunEngine::DeleteTempSounds() { mirvel::DeleteTempSounds(form_->DataFolder()); }

void RunEngine::StopSound() { sound_->Stop(true); }

void RunEngine::PlayBuzzerPattern(const QString& pattern, const std::function<bool()>& keep_going) {
  // The serial is captured so a pattern stops once its run is stopped or replaced by a new one.
  const quint64 serial = run_serial_;
  mirvel::PlayBuzzerPattern(*sound_, pattern, form_->StopFlagPointer(), [this, serial, keep_going] {
    return form_->Running() && run_ && run_serial_ == serial && (!keep_going || keep_going());
  });
}

void RunEngine::StopTimers() {
  tsek_->stop();
  temoticon_->stop();
}

}  // namespace mirvel
