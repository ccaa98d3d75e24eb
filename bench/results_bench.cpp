/*
 * Times two queries of the result store on one data folder filled once: the results grid sorted
 * newest first, and the list of records. Both cases reach the same fixture through Shared(), which
 * builds it at the first call, and main() destroys it after the benchmarks have run.
 */
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <memory>

#include "store/resultstore.h"
#include "store/store.h"
#include "support/testdata.h"

namespace mirvel {
namespace {

// One data folder with 10,000 stored runs over 50 exercises, shared by all cases.
struct Fixture {
  Fixture() {
    QString reason;
    Store::PrepareLockDirectory(folder.path(), &reason);
    store.Open(folder.path(), &reason);
    // Stored results are cleared first, so the folder holds exactly the runs added below.
    results.DeleteAllResults();
    StoredRun run;
    run.duration = QStringLiteral("00:05:00");
    run.group = QStringLiteral("Skupina");
    run.summary = QByteArray(2000, 'x');
    for (int i = 0; i < 10000; ++i) {
      // Runs fall a minute apart from 08:00, so i = 61 is stored at 09:01.
      run.date = QDateTime(QDate(2026, 1, 1), QTime(8, 0)).addSecs(i * 60);
      run.exam = QStringLiteral("Cvičenie %1").arg(i % 50);
      // The other fields cycle with i: 50 exam names, 5 to 14 tasks, success 0 to 100, mark 1 to
      // 5, and every seventh run (i = 0, 7, 14) is left incomplete.
      run.task_count = 5 + i % 10;
      run.success = i % 101;
      run.mark = QString::number(1 + i % 5);
      run.completed = i % 7 != 0;
      results.StoreResult(QStringLiteral("Kamarát"), 1, run);
    }
  }
  test::TempDataFolder folder;
  Store store;
  // Declared after store, so store already exists when ResultStore is given it.
  ResultStore results{store};
};

// Made at first use, ended in main() while the application still exists.
std::unique_ptr<Fixture> g_fixture;

Fixture& Shared() {
  if (!g_fixture) g_fixture = std::make_unique<Fixture>();
  return *g_fixture;
}

void BM_FillResultsGrid(benchmark::State& state) {
  auto& f = Shared();
  for (auto _ : state) {
    auto rows = f.results.FillResultsGrid(QString(), QStringLiteral("r.e_date DESC"));
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_FillResultsGrid)->Unit(benchmark::kMillisecond);

void BM_ListRecords(benchmark::State& state) {
  auto& f = Shared();
  QStringList list;
  // The same list is passed to every iteration.
  for (auto _ : state) benchmark::DoNotOptimize(f.results.ListRecords(&list));
}
BENCHMARK(BM_ListRecords)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirvel

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  mirvel::test::SetUpTestEnvironment();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  mirvel::g_fixture.reset();
  return 0;
}
