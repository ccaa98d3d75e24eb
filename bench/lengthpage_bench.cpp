// Redrawing the drawn words of the length and reading exercises in the real
// main window (offscreen): the word of exercise 14 when the pointer moves to
// another letter (hit test, the word drawn letter by letter with its mark
// and hint picture, the image repainted), and the reading window of exercise
// 17 when it moves (both masks placed, the image region repainted).
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>

#include "app/findcontrol.h"
#include "app/mirvelapplication.h"
#include "app/tform1.h"
#include "audio/soundchannel.h"
#include "engine/ui/runengine.h"
#include "exercises/texthelpers.h"
#include "exercises/ui/wordcanvas.h"
#include "support/testdata.h"
#include "shownwindow.h"

namespace mirvel {
namespace {

struct Window : bench::ShownMainWindow {
  explicit Window(int exam) {
    if (!ok) return;
    FindControl<QAction>(form.PMRun1(), QStringLiteral("SubMenu%1").arg(exam))->trigger();
    form.Control<QComboBox>(QStringLiteral("CBEdu"))->setCurrentIndex(1);
    if (exam == 14) form.Control<QComboBox>(QStringLiteral("CBSpeech14"))->setCurrentIndex(3);
    form.Control<QToolButton>(QStringLiteral("SBStartStop1"))->click();
    WaitWhile([this] { return form.Engine()->Sound()->IsPlaying(); });
    ok = form.Running();
  }
};

void BM_PointerMoveRedrawsWord(benchmark::State& state) {
  Window w(14);
  auto* canvas = w.form.Control<WordCanvas>(QStringLiteral("I14"));
  if (!w.ok || !canvas) {
    state.SkipWithError("no run of exercise 14");
    return;
  }
  const WordBox box = canvas->Box();
  int i = 0;
  for (auto _ : state) {
    const int letter = i++ % static_cast<int>(box.x.size());
    const QPointF at(box.x.at(letter) + 1, (box.top + box.bottom) / 2);
    QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    canvas->repaint();
  }
}
BENCHMARK(BM_PointerMoveRedrawsWord)->Unit(benchmark::kMillisecond);

void BM_ReadingWindowMove(benchmark::State& state) {
  Window w(17);
  auto* help = w.form.Control<QToolButton>(QStringLiteral("SBHelp17"));
  auto* read = w.form.Control<QScrollBar>(QStringLiteral("SBRead17"));
  auto* canvas = w.form.Control<WordCanvas>(QStringLiteral("I17"));
  if (!w.ok || !help || !read || !canvas) {
    state.SkipWithError("no run of exercise 17");
    return;
  }
  help->click();
  int i = 0;
  for (auto _ : state) {
    read->setValue(i++ % read->maximum());
    canvas->parentWidget()->repaint(canvas->geometry());
  }
}
BENCHMARK(BM_ReadingWindowMove)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirvel
