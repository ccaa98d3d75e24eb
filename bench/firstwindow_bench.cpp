// The start of the real program to its first window on the X display, side
// by side with the bare Qt window of this tree and with the trainers a school
// could pick instead, where they are installed (typing and vocabulary
// trainers from Debian). Every program is timed the same way: from the start
// of its process to the first window it maps on the screen, as the X server
// reports it. Run it under X, e.g.
//   xvfb-run -a -s "-screen 0 1024x768x24" build/bench/firstwindow_bench
// Programs that are not installed are left out; none of them is required.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <xcb/xcb.h>

#include "startdata.h"

#include <poll.h>

#include <cstdlib>
#include <memory>

namespace {

struct XcbClose {
  void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};

// Waits for the first MapNotify of a top-level window; false after the limit.
bool WaitForMappedWindow(xcb_connection_t* x, int limit_ms) {
  QElapsedTimer clock;
  clock.start();
  pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
  while (clock.elapsed() < limit_ms) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
      const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
      std::free(event);
      if (mapped) return true;
    }
    if (xcb_connection_has_error(x)) return false;
    poll(&fd, 1, 5);
  }
  return false;
}

// Starts the program once per iteration and times it to its first mapped
// window; the process is then ended, which is not timed.
// One connection for the whole run, watching the root window's children.
xcb_connection_t* Display() {
  static std::unique_ptr<xcb_connection_t, XcbClose> x = [] {
    std::unique_ptr<xcb_connection_t, XcbClose> c(xcb_connect(nullptr, nullptr));
    if (!xcb_connection_has_error(c.get())) {
      xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c.get())).data;
      const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
      xcb_change_window_attributes(c.get(), screen->root, XCB_CW_EVENT_MASK, &mask);
      xcb_flush(c.get());
    }
    return c;
  }();
  return xcb_connection_has_error(x.get()) ? nullptr : x.get();
}

void FirstWindow(benchmark::State& state, QString program, QProcessEnvironment env, QStringList args) {
  xcb_connection_t* x = Display();
  if (!x) {
    state.SkipWithError("no X display (run under xvfb-run)");
    return;
  }
  while (xcb_generic_event_t* event = xcb_poll_for_event(x)) std::free(event);
  for (auto _ : state) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    p.start(program, args);
    const bool mapped = WaitForMappedWindow(x, 30000);
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    p.terminate();
    if (!p.waitForFinished(5000)) {
      p.kill();
      p.waitForFinished(5000);
    }
    // Windows of the ended process that unmap or close are no first window.
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) std::free(event);
    if (!mapped) {
      state.SkipWithError("the program showed no window");
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
  system.remove(QStringLiteral("QT_QPA_PLATFORM"));

  const mirvel::bench::StartData start;
  const QProcessEnvironment mirvel = start.ProgramEnvironment(system);
  auto add = [](const QString& name, const QString& program, const QProcessEnvironment& env,
                const QStringList& args = {}) {
    benchmark::RegisterBenchmark(("FirstWindow/" + name).toStdString().c_str(), FirstWindow, program, env, args)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(10);
  };
  add(QStringLiteral("mirvel"), QStringLiteral(MIRVEL_BENCH_BUILD_DIR "/mirvel"), mirvel);
  add(QStringLiteral("bare_qt_window"), QStringLiteral(MIRVEL_BARE_WINDOW), system);
  // The floor of a start that attaches both files before its window shows.
  add(QStringLiteral("bare_qt_window_after_both_databases"), QStringLiteral(MIRVEL_BARE_WINDOW), mirvel,
      {QStringLiteral("--attach"), start.data.path(), QStringLiteral("--stay")});
  for (const char* peer : {"klavaro", "ktouch", "kwordquiz", "parley"}) {
    const QString path = QStandardPaths::findExecutable(QLatin1String(peer));
    if (!path.isEmpty()) add(QLatin1String(peer), path, system);
  }
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
