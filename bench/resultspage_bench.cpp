// The results page of the real main window on data folders with 0, 1,000,
// 10,000 and 200,000 stored runs: opening it, a new filter, a new order,
// scrolling to the end and back, deleting a run, and writing the records page.
// Each case also reports the process's resident memory, to compare with the
// empty table (size 0). Filled folders are kept in the build folder
// (bench_data/), so only the first run pays for filling them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTextStream>
#include <cstdio>
#include <memory>

#include "app/tform1.h"
#include "engine/exercisecatalog.h"
#include "results/resultspage.h"
#include "store/resultstore.h"
#include "store/sqltemplate.h"
#include "support/testdata.h"

namespace mirvel {
namespace {

constexpr int kUsers = 25;

double ResidentMiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
  }
  return 0;
}

// Runs every five minutes back from now, of 25 pupils, over the eighteen
// exercises, each with a 3 KB report: one statement per run would take minutes.
void Fill(Store& store, int runs) {
  for (int u = 2; u <= kUsers; ++u) store.AddUser(QStringLiteral("Žiak %1").arg(u, 2, 10, QLatin1Char('0')), 4);
  QString exams = QStringLiteral("DECODE(MOD(:i, 18)");
  for (size_t e = 0; e < ExerciseCatalog.size(); ++e)
    exams += QStringLiteral(", %1, '%2'").arg(e).arg(QuoteSqlText(ExerciseCatalog[e].name()));
  exams += QLatin1Char(')');
  const QString sql = QStringLiteral(
      "EXECUTE BLOCK AS DECLARE i INTEGER = 1; DECLARE s BLOB SUB_TYPE 0; BEGIN s = LPAD('', 3000, 'x'); "
      "WHILE (i <= %1) DO BEGIN "
      "INSERT INTO results (id_res, e_date, duration, id_user_fk, egroup, exam, task_count, repeated, good, bad, "
      "late, success, mark, correct, summary) VALUES (:i, DATEADD(-5 * (%1 - :i) MINUTE TO CURRENT_TIMESTAMP), "
      "'00:' || LPAD(MOD(:i, 23), 2, '0') || ':' || LPAD(MOD(:i, 59), 2, '0'), 1 + MOD(:i, %2), "
      "'Sluchové cvičenia', %3, 5 + MOD(:i, 10), MOD(:i, 3), 5, 1, 1, MOD(:i * 7, 101), MOD(:i, 6), "
      "IIF(MOD(:i, 7) = 0, 0, 1), :s); "
      "i = i + 1; END END")
                          .arg(runs)
                          .arg(kUsers)
                          .arg(exams);
  store.Exec(store.ZQS(), sql);
}

// The real main window, shown, on a data folder with `runs` stored runs.
class Window {
 public:
  explicit Window(int runs) {
    const QString folder = QStringLiteral(MIRVEL_BENCH_BUILD_DIR "/bench_data/runs_%1/").arg(runs);
    const QString stamp = folder + QStringLiteral("filled");
    const QFileInfo made(test::TemplateDbFolder() + QStringLiteral("config.fdb"));
    const QString want = QString::number(made.lastModified().toSecsSinceEpoch());
    QFile stamp_file(stamp);
    const bool ready = stamp_file.open(QIODevice::ReadOnly) && stamp_file.readAll() == want.toLatin1();
    stamp_file.close();
    if (!ready) {
      QDir(folder).removeRecursively();
      QDir().mkpath(folder);
      for (const char* name : {"config.fdb", "data.fdb"})
        QFile::copy(test::TemplateDbFolder() + QLatin1String(name), folder + QLatin1String(name));
    }
    qputenv("MIRVEL_DATA_DIR", QFile::encodeName(folder));
    form_ = std::make_unique<TForm1>();
    QString message, detail;
    if (!form_->Create(&message, &detail)) qFatal("%s %s", qPrintable(message), qPrintable(detail));
    form_->CreateSecondaryWindows();
    form_->store().PutSetting(QStringLiteral("CHBLogin"), 2, QStringLiteral("1"));
    if (!ready) {
      std::fprintf(stderr, "filling %d runs...\n", runs);
      if (runs > 0) Fill(form_->store(), runs);
      if (stamp_file.open(QIODevice::WriteOnly)) stamp_file.write(want.toLatin1());
    }
    QSignalSpy shown(form_.get(), &TForm1::FirstShowFinished);
    form_->resize(1024, 768);
    form_->show();
    if (shown.count() == 0) shown.wait(20000);
  }
  ~Window() {
    form_->store().Close();
    form_.reset();
  }

  TForm1& form() { return *form_; }
  ResultsPage& page() { return *form_->resultsPage(); }
  template <typename T>
  T* Get(const char* name) { return form_->Control<T>(QLatin1String(name)); }

 private:
  std::unique_ptr<TForm1> form_;
};

// One window at a time, owned here and closed before QApplication ends.
std::unique_ptr<Window> g_window;
int g_window_runs = -1;

Window& WindowWith(int runs) {
  if (g_window_runs != runs) {
    g_window.reset();
    g_window = std::make_unique<Window>(runs);
    g_window_runs = runs;
    // Untimed: the merge of the tally a start does once the window is ready.
    QApplication::processEvents();
    g_window->page().ShowResultsPage();
  }
  return *g_window;
}

void Report(benchmark::State& state) { state.counters["rss_MiB"] = ResidentMiB(); }

// "&Výsledky": the page counted, its last row selected, and drawn.
void BM_OpenResultsPage(benchmark::State& state) {
  Window& w = WindowWith(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    w.page().ShowResultsPage();
    QApplication::processEvents();
  }
  Report(state);
}

// Each period of "Zobraziť výsledky", with and without "a len dokončené".
void BM_ChangeFilter(benchmark::State& state) {
  Window& w = WindowWith(static_cast<int>(state.range(0)));
  w.page().ShowResultsPage();
  auto* filter = w.Get<QComboBox>("CBFilter");
  auto* finished = w.Get<QCheckBox>("CHBFinished");
  int step = 0;
  for (auto _ : state) {
    if (step % 5 == 0) finished->click();
    filter->setCurrentIndex(++step % 5);
    QApplication::processEvents();
  }
  filter->setCurrentIndex(0);
  if (finished->isChecked()) finished->click();
  Report(state);
}

// Each of the nine orders of "Zotriediť podľa", both directions.
void BM_Resort(benchmark::State& state) {
  Window& w = WindowWith(static_cast<int>(state.range(0)));
  w.page().ShowResultsPage();
  auto* sort = w.Get<QComboBox>("CBSort");
  auto* asc = w.Get<QComboBox>("CBAsc");
  int step = 0;
  for (auto _ : state) {
    ++step;
    if (step % 9 == 0) asc->setCurrentIndex(1 - asc->currentIndex());
    sort->setCurrentIndex(step % 9);
    QApplication::processEvents();
  }
  sort->setCurrentIndex(0);
  asc->setCurrentIndex(0);
  Report(state);
}

// The scroll bar dragged from the top to the end and back in steps of 1 %
// of its range, each step drawn: the time of one step.
void BM_ScrollDrag(benchmark::State& state) {
  Window& w = WindowWith(static_cast<int>(state.range(0)));
  w.page().ShowResultsPage();
  QScrollBar* bar = w.Get<QTableView>("SG")->verticalScrollBar();
  int step = 0;
  for (auto _ : state) {
    const int at = ++step % 200;
    bar->setValue(bar->maximum() * (at <= 100 ? at : 200 - at) / 100);
    QApplication::processEvents();
  }
  Report(state);
}

// The scroll bar jumped to the top, the middle and the end, each drawn.
void BM_ScrollJump(benchmark::State& state) {
  Window& w = WindowWith(static_cast<int>(state.range(0)));
  w.page().ShowResultsPage();  // a new reading: no row in the middle read yet
  QScrollBar* bar = w.Get<QTableView>("SG")->verticalScrollBar();
  int step = 0;
  for (auto _ : state) {
    bar->setValue(++step % 3 == 0 ? bar->minimum() : (step % 3 == 1 ? bar->maximum() / 2 : bar->maximum()));
    QApplication::processEvents();
  }
  Report(state);
}

// The newest run deleted as after "Vymazať výsledok/-ky" and "Áno": deleted,
// the page read again; then stored again untimed, so the size stays.
void BM_DeleteRun(benchmark::State& state) {
  Window& w = WindowWith(static_cast<int>(state.range(0)));
  ResultStore results(w.form().store());
  StoredRun run;
  run.date = QDateTime::currentDateTime();
  run.duration = QStringLiteral("00:05:00");
  run.group = QStringLiteral("Sluchové cvičenia");
  run.exam = ExerciseCatalog[0].name();
  run.completed = true;
  run.summary = QByteArray(3000, 'x');
  w.page().ShowResultsPage();
  for (auto _ : state) {
    state.PauseTiming();
    const int id = results.StoreResult(QString(), 1, run);
    state.ResumeTiming();
    results.DeleteResult(QString::number(id));
    w.page().RefreshResults();
    QApplication::processEvents();
  }
  Report(state);
}

// records.html written, as the double-click on "POČET VÝSLEDKOV:" does before showing it.
void BM_WriteRecords(benchmark::State& state) {
  Window& w = WindowWith(static_cast<int>(state.range(0)));
  const QString path = w.form().DataFolder() + QStringLiteral("records.html");
  for (auto _ : state) benchmark::DoNotOptimize(w.page().WriteRecordsPage(path));
  QFile::remove(path);
  Report(state);
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (int runs : {0, 1000, 10000, 200000}) b->Arg(runs);
  b->Unit(benchmark::kMillisecond);
}

// By size first, so each data folder is opened once.
BENCHMARK(BM_OpenResultsPage)->Apply(Sizes);
BENCHMARK(BM_ChangeFilter)->Apply(Sizes);
BENCHMARK(BM_Resort)->Apply(Sizes);
BENCHMARK(BM_ScrollDrag)->Apply(Sizes);
BENCHMARK(BM_ScrollJump)->Apply(Sizes);
BENCHMARK(BM_DeleteRun)->Apply(Sizes);
BENCHMARK(BM_WriteRecords)->Apply(Sizes);

}  // namespace
}  // namespace mirvel

int main(int argc, char** argv) {
  mirvel::test::SetUpTestEnvironment();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  // The window and its database connections end before the application does.
  mirvel::g_window.reset();
  benchmark::Shutdown();
  return 0;
}
