// The buzzer of exercise 18 in the real main window (offscreen, the silent
// audio driver): from the release of the held buzzer to its mark drawn under
// the syllable and the image repainted, and from the release to the first
// samples of its tone taken by the audio output (handed to the device in the
// output's callback).
#include <benchmark/benchmark.h>

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMenu>
#include <QRandomGenerator>
#include <QThread>
#include <QToolButton>

#include "app/findcontrol.h"
#include "app/tform1.h"
#include "audio/soundchannel.h"
#include "engine/ui/runengine.h"
#include "exercises/texthelpers.h"
#include "exercises/ui/buzzerpage.h"
#include "exercises/ui/wordcanvas.h"
#include "support/testdata.h"
#include "shownwindow.h"

namespace mirvel {
namespace {

struct Window : bench::ShownMainWindow {
  explicit Window(bool silent) {
    if (!ok) return;
    FindControl<QAction>(form.PMRun1(), QStringLiteral("SubMenu18"))->trigger();
    form.Control<QComboBox>(QStringLiteral("CBEdu"))->setCurrentIndex(0);
    form.Control<QComboBox>(QStringLiteral("CBSpeech18"))->setCurrentIndex(2);
    form.Control<QCheckBox>(QStringLiteral("CHBNoBzzz18"))->setChecked(silent);
    form.Control<QToolButton>(QStringLiteral("SBStartStop1"))->click();
    page = form.findChild<BuzzerPage*>();
    canvas = form.Control<WordCanvas>(QStringLiteral("I18"));
    ok = form.Running() && page && canvas;
    if (ok) page->SetClock([this] { return now; });
  }
  // The buzzer held for a long syllable, up to its release; the entries
  // are cleared first once the word has all of them.
  // The release comes at any moment of the output's cycle, as a pupil's does.
  void Press() {
    if (!page->Taps().HoldEnabled()) page->SBErase18Click();
    page->SBHold18MouseDown();
    now += 600;
    QThread::usleep(static_cast<unsigned long>(QRandomGenerator::global()->bounded(30000)));
  }

  BuzzerPage* page = nullptr;
  WordCanvas* canvas = nullptr;
  qint64 now = 0;
};

void BM_ReleaseToMarkDrawn(benchmark::State& state) {
  Window w(true);
  if (!w.ok) {
    state.SkipWithError("no run of exercise 18");
    return;
  }
  QElapsedTimer clock;
  for (auto _ : state) {
    w.Press();
    clock.start();
    w.page->SBHold18MouseUp();
    w.canvas->repaint();
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
  }
}
BENCHMARK(BM_ReleaseToMarkDrawn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_ReleaseToToneTaken(benchmark::State& state) {
  Window w(false);
  if (!w.ok) {
    state.SkipWithError("no run of exercise 18");
    return;
  }
  SoundChannel* sound = w.form.Engine()->Sound();
  QElapsedTimer clock;
  qint64 worst = 0;
  for (auto _ : state) {
    w.Press();
    clock.start();
    w.page->SBHold18MouseUp();
    const qint64 handed = clock.nsecsElapsed();
    while (sound->TakenBytes() == 0 && clock.elapsed() < 1000) QThread::usleep(100);
    const qint64 taken = clock.nsecsElapsed();
    state.counters["handed_ms"] += static_cast<double>(handed) / 1e6;
    worst = std::max(worst, taken);
    state.SetIterationTime(static_cast<double>(taken) / 1e9);
  }
  state.counters["worst_ms"] = static_cast<double>(worst) / 1e6;
  state.counters["handed_ms"] /= static_cast<double>(state.iterations());
}
BENCHMARK(BM_ReleaseToToneTaken)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
}  // namespace mirvel
