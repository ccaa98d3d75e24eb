#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <memory>

#include "app/tform1.h"
#include "results/resultspage.h"
#include "store/resultstore.h"
#include "support/testdata.h"

namespace mirvel {
namespace {

constexpr int kRuns = 10000;

// The real main window, shown, on a data folder with 10,000 stored runs.
struct Fixture {
  Fixture() {
    form = std::make_unique<TForm1>();
    QString message, detail;
    if (!form->Create(&message, &detail)) qFatal("%s %s", qPrintable(message), qPrintable(detail));
    form->CreateSecondaryWindows();
    form->store().PutSetting(QStringLiteral("CHBLogin"), 2, QStringLiteral("1"));
    ResultStore results(form->store());
    StoredRun run;
    run.duration = QStringLiteral("00:05:00");
    run.group = QStringLiteral("Sluchové cvičenia");
    run.summary = QByteArray(2000, 'x');
    for (int i = 0; i < kRuns; ++i) {
      run.date = QDateTime(QDate(2026, 1, 1), QTime(8, 0)).addSecs(i * 60);
      run.exam = QStringLiteral("Cvičenie %1").arg(i % 18);
      run.duration =
          QStringLiteral("00:%1:%2").arg(i % 60, 2, 10, QLatin1Char('0')).arg(i % 59, 2, 10, QLatin1Char('0'));
      run.task_count = 5 + i % 10;
      run.success = i % 101;
      run.mark = QString::number(1 + i % 5);
      run.completed = i % 7 != 0;
      results.StoreResult(QString(), 1, run);
    }
    QSignalSpy shown(form.get(), &TForm1::FirstShowFinished);
    form->resize(1024, 768);
    form->show();
    if (shown.count() == 0) shown.wait(20000);
  }
  test::TempDataFolder folder;
  std::unique_ptr<TForm1> form;
};

Fixture& Shared() {
  static Fixture f;
  return f;
}

// "&Výsledky": the page filled, focused, its last row selected, and drawn.
void BM_OpenResultsPage(benchmark::State& state) {
  auto& f = Shared();
  for (auto _ : state) {
    f.form->resultsPage()->ShowResultsPage();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_OpenResultsPage)->Unit(benchmark::kMillisecond);

// A new choice in "Zotriediť podľa", which sorts in the database and refills the grid.
void BM_ResortResultsPage(benchmark::State& state) {
  auto& f = Shared();
  f.form->resultsPage()->ShowResultsPage();
  auto* sort = f.form->Control<QComboBox>(QStringLiteral("CBSort"));
  int next = 1;
  for (auto _ : state) {
    sort->setCurrentIndex(next);
    QApplication::processEvents();
    next = next == 1 ? 2 : 1;  // duration, then user
  }
}
BENCHMARK(BM_ResortResultsPage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirvel

int main(int argc, char** argv) {
  mirvel::test::SetUpTestEnvironment();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
