// From the pupil's answer to the next task drawn on screen, in a real testing
// run of exercise 1 on the real main window (offscreen) with the real
// databases: judging, recording the outcome, the feedback picture, loading and
// showing the next task with its recording, and a full repaint of the window.
// The pause after the answer and the spoken word are left out: the pause is
// subtracted (its timer is precise), and the word is stopped as soon as the
// task is shown.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include "app/findcontrol.h"
#include "app/mirvelapplication.h"
#include "app/tform1.h"
#include "audio/soundchannel.h"
#include "engine/texambox.h"
#include "engine/ui/runengine.h"
#include "exercises/letterunits.h"
#include "exercises/texthelpers.h"
#include "settings/settingspage.h"
#include "store/store.h"
#include "support/testdata.h"

namespace mirvel {
namespace {

struct Window {
  Window() {
    QString message, detail;
    ok = folder.ok() && form.Create(&message, &detail);
    if (!ok) return;
    form.CreateSecondaryWindows();
    form.store().PutSetting(QStringLiteral("CHBLogin"), 2, QStringLiteral("1"));
    form.show();
    WaitWhile([this] { return !form.FirstShowDone(); });
    // Shortest pause, no feedback sounds, no result dialog between runs.
    form.Control<QComboBox>(QStringLiteral("CBProcess"))->setCurrentIndex(0);
    form.Control<QComboBox>(QStringLiteral("CBNoResults"))->setCurrentIndex(2);
    for (const char* name : {"CHBDobre", "CHBZle", "CHBNespravne"})
      form.Control<QCheckBox>(QLatin1String(name))->setChecked(false);
    FindControl<QAction>(form.PMRun1(), QStringLiteral("SubMenu1"))->trigger();
    form.Control<QSpinBox>(QStringLiteral("SELimit"))->setValue(20);
    pause = form.findChild<QTimer*>(QStringLiteral("TPause"));
    QObject::connect(form.Engine(), &RunEngine::TaskPresented, &form, [this] {
      form.repaint();
      shown_at = clock.nsecsElapsed();
      ++presented;
      form.Engine()->Sound()->Stop(true);
    });
  }

  QString Task() { return form.Control<QLabel>(QStringLiteral("LZadanie1"))->text(); }

  // Fills the gap with the right letter, so that only OK remains.
  void FillRight() {
    const QString expected = ExpectedUnit(form.Engine()->Run()->GetSolution(), Task(), false);
    for (int k = 1; k <= 10; ++k) {
      auto* b = form.Control<QToolButton>(QStringLiteral("SB%1").arg(k));
      if (b->isVisible() && b->text() == expected) {
        b->click();
        return;
      }
    }
  }

  test::TempDataFolder folder;
  TForm1 form;
  bool ok = false;
  QTimer* pause = nullptr;
  QElapsedTimer clock;
  qint64 shown_at = 0;
  int presented = 0;
};

void BM_AnswerToNextTaskShown(benchmark::State& state) {
  Window w;
  if (!w.ok || !w.pause) {
    state.SkipWithError("the main window did not open");
    return;
  }
  w.clock.start();
  auto* start = w.form.Control<QToolButton>(QStringLiteral("SBStartStop1"));
  auto* ok = w.form.Control<QToolButton>(QStringLiteral("SBOK1"));
  for (auto _ : state) {
    if (!w.form.Running()) {
      start->click();
      WaitWhile([&] { return w.form.Engine()->Sound()->IsPlaying(); });
    }
    // The last task of a run ends it instead of showing another one: answer
    // it untimed and start the next run.
    if (w.form.Engine()->Run()->CurrentIndex() >= w.form.Engine()->Run()->EntryCount()) {
      w.FillRight();
      ok->click();
      start->click();
      WaitWhile([&] { return w.form.Engine()->Sound()->IsPlaying(); });
    }
    w.FillRight();
    const int before = w.presented;
    const qint64 answered_at = w.clock.nsecsElapsed();
    ok->click();  // returns once the next task is shown and its word stopped
    if (w.presented != before + 1) {
      state.SkipWithError("no next task was shown");
      break;
    }
    const qint64 spent = w.shown_at - answered_at - qint64{w.pause->interval()} * 1000000;
    state.SetIterationTime(static_cast<double>(std::max<qint64>(spent, 0)) / 1e9);
  }
}
BENCHMARK(BM_AnswerToNextTaskShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
}  // namespace mirvel

int main(int argc, char** argv) {
  mirvel::test::SetUpTestEnvironment();
  mirvel::MirvelApplication app(argc, argv);
  mirvel::ApplyProgramFont(app);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
