// Cold start of the real program to its main window shown, with the real
// databases of the build: the process starts, attaches both files, shows the
// window, runs the first showing (automatic login) and ends.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "startdata.h"

namespace {

// Starts the program once per iteration; the time is that from the start to
// its "ready" on standard output (the first window shown and, for the
// program, its first showing done). Ending the process is not timed.
void RunToFirstWindow(benchmark::State& state, const QString& program, const QProcessEnvironment& env,
                      const QStringList& args = {}) {
  for (auto _ : state) {
    QProcess p;
    p.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    p.start(program, args);
    while (!p.readAllStandardOutput().contains("ready") && p.state() != QProcess::NotRunning)
      p.waitForReadyRead(30000);
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
      state.SkipWithError("the program did not start and end cleanly");
      break;
    }
  }
}

void BM_ColdStartToMainWindow(benchmark::State& state) {
  const mirvel::bench::StartData start;
  QProcessEnvironment env = start.ProgramEnvironment(QProcessEnvironment::systemEnvironment());
  env.insert(QStringLiteral("MIRVEL_QUIT_AFTER_START"), QStringLiteral("1"));
  if (!env.contains(QStringLiteral("QT_QPA_PLATFORM"))) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  RunToFirstWindow(state, QStringLiteral(MIRVEL_BENCH_BUILD_DIR "/mirvel"), env);
}
BENCHMARK(BM_ColdStartToMainWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// The same for a bare Qt widget window built in this tree: the floor that
// any Qt program's start stands on.
void BM_ColdStartBareQtWindow(benchmark::State& state) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  if (!env.contains(QStringLiteral("QT_QPA_PLATFORM"))) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  RunToFirstWindow(state, QStringLiteral(MIRVEL_BARE_WINDOW), env);
}
BENCHMARK(BM_ColdStartBareQtWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// The bare window that first attaches both databases as the program does:
// the floor of any start that opens both files before its window shows.
void BM_ColdStartBareQtWindowAfterBothDatabases(benchmark::State& state) {
  const mirvel::bench::StartData start;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  if (!env.contains(QStringLiteral("QT_QPA_PLATFORM"))) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  RunToFirstWindow(state, QStringLiteral(MIRVEL_BARE_WINDOW), env, {QStringLiteral("--attach"), start.data.path()});
}
BENCHMARK(BM_ColdStartBareQtWindowAfterBothDatabases)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
