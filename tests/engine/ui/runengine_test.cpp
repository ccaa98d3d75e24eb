/*
 * Drives the letter exercises through the run page's widgets and the RunEngine signals, then
 * checks labels, widget visibility, the columns of the stored result and leftover temporary
 * sounds. Each test picks an exercise and a task count, may watch the results dialog, starts the
 * run and answers tasks through the fixture helpers. A question box is modal, so its button click
 * is armed with ClickInModal before the action that opens it. Timing tests wait on the real event
 * loop with qWaitFor and qWait, so the sound playback and the task timer run for real.
 */
#include "engine/ui/runengine.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "audio/soundchannel.h"
#include "engine/texambox.h"
#include "exercises/letterunits.h"
#include "store/resultstore.h"
#include "support/testdata.h"
#include "engine/ui/runfixture.h"
#include "users/mainwindowfixture.h"

namespace mirvel {
namespace {

using RunTest = test::LetterRunFixture;
using test::U;

// Ten right answers must end the run on its own. The progress label read at each TaskPresented
// must go from 1/10 to 10/10, and the run must end with mark "1*", 100% success and one stored
// result.
TEST_F(RunTest, TestingRunWithEveryAnswerRightIsFinishedAndStored) {
  Choose(1, 10);
  QStringList progress;
  QObject::connect(form_->Engine(), &RunEngine::TaskPresented, form_.get(),
          [&] { progress << Get<QLabel>("LGCount")->text(); });
  WatchResultDialog();
  Start();
  EXPECT_TRUE(Get<QWidget>("PMenu")->isHidden());
  EXPECT_TRUE(Get<QWidget>("PCSet")->isHidden());
  EXPECT_EQ(Get<QToolButton>("SBStartStop1")->text(), U("Zastaviť"));
  // The Running guard keeps AnswerRight from acting on a page whose run has already ended.
  for (int i = 0; i < 10 && form_->Running(); ++i) AnswerRight();

  QStringList expected;
  for (int i = 1; i <= 10; ++i) expected << QStringLiteral("%1/10").arg(i);
  EXPECT_EQ(progress, expected);
  EXPECT_FALSE(form_->Running());
  ASSERT_TRUE(shown_->open);
  EXPECT_EQ(shown_->correct, U("Riadne ukončené."));
  EXPECT_FALSE(shown_->motivation.isEmpty());
  EXPECT_NE(shown_->motivation, QStringLiteral("-"));
  EXPECT_EQ(Get<QLabel>("LMark")->text(), QStringLiteral("1*"));
  EXPECT_EQ(Get<QProgressBar>("GSuccess")->value(), 100);

  EXPECT_EQ(ResultStore(form_->store()).CountResults(), 1);
  EXPECT_EQ(StoredInt("good"), 10);
  EXPECT_EQ(StoredInt("correct"), 1);
  const QString report = folder_.File(QStringLiteral("report.html"));
  // The report is built from the id the engine stored last. A size over 1000 bytes shows it holds
  // real content and is more than an empty shell.
  ASSERT_TRUE(ResultStore(form_->store()).SaveResultReport(QString::number(form_->Engine()->LastStoredId()), report));
  EXPECT_GT(QFileInfo(report).size(), 1000);
  // Every temporary sound must be removed once the run ends. The failure message lists any that
  // are left.
  EXPECT_TRUE(TempSounds().isEmpty()) << TempSounds().join(QLatin1Char(' ')).toStdString();
  EXPECT_FALSE(Get<QWidget>("PMenu")->isHidden());
  EXPECT_EQ(Get<QToolButton>("SBStartStop1")->text(), U("Spustiť"));
}

// With a 3 s task time the bar ticks once per second: 1/3 gives 33, 2/3 gives 67 and 3/3 gives
// 100, for each of the two tasks. The sound plays when a task is shown but has stopped by the
// first tick, so the task time starts only after the word.
TEST_F(RunTest, TimerRunsAfterTheWordAndJudgesLateOrGood) {
  Choose(1, 2);
  Get<QCheckBox>("CHBTimer")->setChecked(true);
  Get<QSpinBox>("SETaskTime")->setValue(3);
  QList<int> bar;
  QList<bool> playing_at_first_tick;
  QList<bool> playing_when_shown;
  auto* time_bar = Get<QProgressBar>("PBTime");
  QObject::connect(time_bar, &QProgressBar::valueChanged, form_.get(), [&](int v) {
    // Zero is skipped because it is the bar's reset between tasks, not a tick.
    if (v == 0) return;
    bar << v;
    if (v == 33) playing_at_first_tick << form_->Engine()->Sound()->IsPlaying();
  });
  int presented = 0;
  QObject::connect(form_->Engine(), &RunEngine::TaskPresented, form_.get(), [&] {
    ++presented;
    playing_when_shown << form_->Engine()->Sound()->IsPlaying();
  });
  WatchResultDialog();
  Start();
  EXPECT_TRUE(time_bar->isVisible());
  // First task left alone: late. Second task filled in but not confirmed: good.
  ASSERT_TRUE(QTest::qWaitFor([&] { return presented == 2; }, 15000));
  // The letters are filled in but never confirmed, so the timeout judges this task good, not late.
  FillRight();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form_->Running(); }, 15000));
  EXPECT_EQ(bar, (QList<int>{33, 67, 100, 33, 67, 100}));
  EXPECT_EQ(playing_when_shown, (QList<bool>{true, true}));
  EXPECT_EQ(playing_at_first_tick, (QList<bool>{false, false}));
  EXPECT_EQ(StoredInt("late"), 1);
  EXPECT_EQ(StoredInt("good"), 1);
  EXPECT_EQ(StoredInt("bad"), 0);
}

TEST_F(RunTest, StoppingDuringThePauseShowsNoFurtherTask) {
  Choose(1, 5);
  Get<QComboBox>("CBProcess")->setCurrentIndex(2);  // two seconds
  int presented = 0;
  QObject::connect(form_->Engine(), &RunEngine::TaskPresented, form_.get(), [&] { ++presented; });
  Start();
  ASSERT_EQ(presented, 1);
  // This fires while the engine sits in its pause after the answer below. It arms "yes" on the
  // stop question, then presses stop.
  QTimer::singleShot(300, form_.get(), [this] {
    ASSERT_TRUE(form_->Engine()->PausePending());
    test::ClickInModal(QStringLiteral("TFQuestion"), QStringLiteral("SBA"));
    WatchResultDialog();
    Get<QToolButton>("SBStartStop1")->click();
  });
  AnswerRight();
  EXPECT_FALSE(form_->Running());
  EXPECT_EQ(presented, 1);
  ASSERT_TRUE(shown_ && shown_->open);
  EXPECT_EQ(shown_->correct, U("Prerušené!"));
  EXPECT_EQ(shown_->motivation, QStringLiteral("-"));
  // The interrupted run is stored with correct 0 but keeps its one good answer.
  EXPECT_EQ(StoredInt("correct"), 0);
  EXPECT_EQ(StoredInt("good"), 1);
  // The pause runs out harmlessly afterwards.
  QTest::qWait(2100);
  EXPECT_EQ(presented, 1);
  EXPECT_FALSE(form_->Running());
}

TEST_F(RunTest, StopQuestionAnsweredNoLetsTheRunGoOn) {
  Choose(1, 2);
  Start();
  // "No" is armed for the stop question, so pressing stop must leave the run going with nothing
  // stored.
  test::ClickInModal(QStringLiteral("TFQuestion"), QStringLiteral("SBN"));
  Get<QToolButton>("SBStartStop1")->click();
  EXPECT_TRUE(form_->Running());
  EXPECT_EQ(ResultStore(form_->store()).CountResults(), 0);
}

TEST_F(RunTest, TeachingModeCorrectsWrongLettersAndStoresNothing) {
  Choose(1, 2);
  // Index 1 selects the mode tested here. The timer box is ticked on purpose to show the time bar
  // stays hidden anyway.
  Get<QComboBox>("CBEdu")->setCurrentIndex(1);
  Get<QCheckBox>("CHBTimer")->setChecked(true);
  WatchResultDialog();
  Start();
  EXPECT_FALSE(Get<QWidget>("PBTime")->isVisible());
  EXPECT_FALSE(Get<QWidget>("GSuccess")->isVisible());
  EXPECT_FALSE(Get<QWidget>("LMark")->isVisible());
  EXPECT_FALSE(Get<QWidget>("SBErase1L")->isEnabled());
  for (int task = 0; task < 2; ++task) {
    const QString before = Task();
    QToolButton* wrong = WrongLetter();
    ASSERT_NE(wrong, nullptr);
    // A wrong letter does not enter the task: its button is disabled and its text turns red.
    wrong->click();
    EXPECT_EQ(Task(), before);
    EXPECT_FALSE(wrong->isEnabled());
    EXPECT_EQ(wrong->palette().color(QPalette::ButtonText), QColor(Qt::red));
    EXPECT_FALSE(Get<QWidget>("SBOK1")->isEnabled());
    FillRight();
    // After the right letters are filled in, the active text colour is black again, while the
    // disabled palette stays apart from black.
    EXPECT_EQ(wrong->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::black));
    EXPECT_NE(wrong->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(Qt::black));
    EXPECT_TRUE(Get<QWidget>("SBOK1")->isEnabled());
    Get<QToolButton>("SBOK1")->click();
  }
  EXPECT_FALSE(form_->Running());
  // No results dialog opens and no result is stored.
  EXPECT_FALSE(shown_->open);
  EXPECT_EQ(ResultStore(form_->store()).CountResults(), 0);
  EXPECT_TRUE(Get<QWidget>("GSuccess")->isVisible());
}

TEST_F(RunTest, RepeatingOnceAtTheEndAddsTheWrongTasks) {
  // Index 1 repeats each wrong task once at the end: 10 tasks plus 2 wrong ones give 12/12, with 2
  // repeated and 2 bad.
  Get<QComboBox>("CBRSystem")->setCurrentIndex(1);
  Choose(1, 10);
  WatchResultDialog();
  Start();
  AnswerWrong();
  AnswerWrong();
  while (form_->Running()) AnswerRight();
  EXPECT_EQ(Get<QLabel>("LGCount")->text(), QStringLiteral("12/12"));
  EXPECT_EQ(shown_->tasks, QStringLiteral("12/12"));
  EXPECT_EQ(StoredInt("repeated"), 2);
  EXPECT_EQ(StoredInt("bad"), 2);
}

TEST_F(RunTest, ComposingAWordAndErasingItsLastLetter) {
  Get<QComboBox>("CBCount2")->setCurrentIndex(0);
  Choose(2, 2);
  WatchResultDialog();
  Start();
  EXPECT_EQ(Get<QLabel>("LInfo1")->text(), U("Poskladaj z hlások slovo"));
  EXPECT_TRUE(Get<QWidget>("SBErase1")->isVisible());
  const QString solution = form_->Engine()->Run()->GetSolution();
  // The task starts as one gap per letter unit of the solution. A unit may be longer than one
  // character, so the count comes from SplitLetterUnits.
  EXPECT_EQ(Task(), GapsText(static_cast<int>(SplitLetterUnits(solution).size())));
  FillRight();
  const QString composed = Task();
  // The composed task separates units with spaces; removing them must give back the solution.
  EXPECT_EQ(QString(composed).remove(QLatin1Char(' ')), solution);
  EXPECT_TRUE(Get<QWidget>("SBOK1")->isEnabled());
  // SBErase1L removes only the last unit. The word is then incomplete, so OK turns off and the
  // letter buttons are usable again.
  Get<QToolButton>("SBErase1L")->click();
  EXPECT_EQ(Task(), EraseLastUnit(composed));
  EXPECT_FALSE(Get<QWidget>("SBOK1")->isEnabled());
  EXPECT_TRUE(Get<QWidget>("SB1")->isEnabled());
  // SBErase1 clears the whole word: once spaces and gaps are removed, nothing is left.
  Get<QToolButton>("SBErase1")->click();
  EXPECT_FALSE(Task().remove(QLatin1Char(' ')).remove(QLatin1Char('_')).size());
  AnswerRight();
  AnswerRight();
  EXPECT_FALSE(form_->Running());
  EXPECT_EQ(StoredInt("good"), 2);
}

TEST_F(RunTest, CloseRequestDuringARunStoresItAsInterrupted) {
  Choose(1, 3);
  Start();
  AnswerRight();
  test::ClickInModal(QStringLiteral("TFQuestion"), QStringLiteral("SBA"));
  WatchResultDialog();
  // CloseRequest returns true after storing the run as interrupted.
  ASSERT_TRUE(form_->CloseRequest());
  EXPECT_FALSE(form_->Running());
  EXPECT_EQ(shown_->correct, U("Prerušené!"));
  // A separate Store opened on the same folder shows the interrupted result reached the database
  // itself.
  Store store;
  ASSERT_TRUE(test::OpenStore(folder_, store));
  EXPECT_EQ(store.SelectInt(store.ZQS(), QStringLiteral("SELECT correct FROM results"), QStringLiteral("correct")), 0);
  EXPECT_TRUE(TempSounds().isEmpty());
}

TEST_F(RunTest, ReplayButtonWaitsForTheWordAndForItsReplay) {
  Choose(1, 2);
  Start();
  auto* play = Get<QToolButton>("SBPlay1");
  // The engine waited for the word before the task time started.
  EXPECT_FALSE(form_->Engine()->Sound()->IsPlaying());
  ASSERT_TRUE(QTest::qWaitFor([&] { return play->isEnabled(); }, 2000));
  play->click();
  // Replay turns the button off until that playback ends.
  EXPECT_FALSE(play->isEnabled());
  EXPECT_TRUE(form_->Engine()->Sound()->IsPlaying());
  ASSERT_TRUE(QTest::qWaitFor([&] { return play->isEnabled(); }, 10000));
  // The end of a feedback sound enables nothing.
  QList<bool> enabled_after_feedback;
  // Only sounds that are not temporary count here, which are the feedback sounds. The replay
  // button must still be off when one of them ends.
  QObject::connect(form_->Engine()->Sound(), &SoundChannel::PlaybackFinished, form_.get(),
                   [&](const QString&, bool is_temp_sound) {
                     if (!is_temp_sound) enabled_after_feedback << play->isEnabled();
                   });
  Get<QCheckBox>("CHBDobre")->setChecked(true);
  AnswerRight();
  EXPECT_EQ(enabled_after_feedback, QList<bool>{false});
}

TEST_F(RunTest, UndecodableRecordingsLeaveTheTasksWorking) {
  // Every recording is replaced with bytes that cannot be decoded, so no word can play.
  form_->store().Exec(form_->store().ZQD(), QStringLiteral("UPDATE sounds SET sound = 'no sound here'"));
  Choose(1, 2);
  int presented = 0;
  QObject::connect(form_->Engine(), &RunEngine::TaskPresented, form_.get(), [&] {
    ++presented;
    EXPECT_FALSE(form_->Engine()->Sound()->IsPlaying());
  });
  WatchResultDialog();
  Start();
  ASSERT_EQ(presented, 1);
  // No word to wait for: the task time runs at once, the replay stays off.
  EXPECT_TRUE(form_->findChild<QTimer*>(QStringLiteral("TSek"))->isActive());
  QTest::qWait(300);
  EXPECT_FALSE(Get<QWidget>("SBPlay1")->isEnabled());
  AnswerRight();
  AnswerRight();
  EXPECT_FALSE(form_->Running());
  EXPECT_EQ(StoredInt("good"), 2);
  EXPECT_TRUE(TempSounds().isEmpty());
}

TEST_F(RunTest, CloseRequestWhileTheWordIsSpokenEndsEveryWait) {
  Choose(1, 3);
  bool asked = false;
  QObject::connect(form_->Engine(), &RunEngine::TaskPresented, form_.get(), [&] {
    if (asked) return;
    asked = true;
    // Runs inside the engine's wait for the word.
    QTimer::singleShot(200, form_.get(), [&] {
      ASSERT_TRUE(form_->Engine()->Sound()->IsPlaying());
      test::ClickInModal(QStringLiteral("TFQuestion"), QStringLiteral("SBA"));
      WatchResultDialog();
      EXPECT_TRUE(form_->CloseRequest());
    });
  });
  Start();  // returns once the wait has ended
  EXPECT_TRUE(asked);
  EXPECT_FALSE(form_->Running());
  EXPECT_FALSE(form_->Engine()->Sound()->IsPlaying());
  // The close ends the sound and the task timer as well as the run.
  EXPECT_FALSE(form_->findChild<QTimer*>(QStringLiteral("TSek"))->isActive());
  EXPECT_EQ(shown_->correct, U("Prerušené!"));
  EXPECT_TRUE(TempSounds().isEmpty());
}

}  // namespace
}  // namespace mirvel
