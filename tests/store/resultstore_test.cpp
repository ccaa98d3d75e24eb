/*
 * Tests ResultStore on a real store opened in a temporary data folder: each test starts from an
 * empty results table, adds runs through Add, and reads them back through the grid, the record
 * list, the report export and the motivation lookup. Add dates each run one second after the
 * previous one, so runs added in one test keep distinct, rising dates.
 */
#include "store/resultstore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "store/store.h"
#include "support/testdata.h"

namespace mirvel {
namespace {

class ResultStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::OpenStore(folder_, store_));
    // Emptying the table here makes the first test see a highest id of 0 and get id 1 for its
    // first stored run.
    results_.DeleteAllResults();
  }

  // Returns what StoreResult returns, the new run's id (1, then 2 in the first test); user 1 is
  // the predefined user.
  int Add(const QString& exam, int success, int tasks, bool completed, const QString& mark = QStringLiteral("2"),
          int user_id = 1, QDateTime date = QDateTime(QDate(2026, 3, 1), QTime(10, 0))) {
    StoredRun run;
    // stamp_ rises by one on each call, so no two runs in a test share a date.
    run.date = date.addSecs(stamp_++);
    run.duration = QStringLiteral("00:05:00");
    run.group = QStringLiteral("Skupina");
    run.exam = exam;
    run.task_count = tasks;
    run.success = success;
    run.mark = mark;
    run.completed = completed;
    // The report body that SaveResultReport later writes out byte for byte.
    run.summary = QByteArray("<html>správa</html>");
    return results_.StoreResult(QStringLiteral("Kamarát"), user_id, run);
  }

  test::TempDataFolder folder_;
  Store store_;
  ResultStore results_{store_};
  int stamp_ = 0;
};

TEST_F(ResultStoreTest, StoresRunsAndShowsThemInTheGrid) {
  EXPECT_EQ(results_.GetHighestResultId(), 0);
  EXPECT_EQ(Add(QStringLiteral("A"), 100, 10, true, QStringLiteral("1*")), 1);
  EXPECT_EQ(Add(QStringLiteral("B"), 40, 6, false, QStringLiteral("4"), 999), 2);
  EXPECT_EQ(results_.CountResults(), 2);
  // The column holds "0" for the shown mark "1*", yet the grid below reads back "1*", so the
  // stored form of a mark differs from the shown one.
  EXPECT_EQ(store_.SelectText(store_.ZQS(), QStringLiteral("SELECT mark FROM results WHERE id_res=1"),
                              QStringLiteral("mark")),
            QStringLiteral("0"));

  // An empty filter gives every run, and ordering by r.id_res puts them in the order they were
  // stored.
  const auto rows = results_.FillResultsGrid(QString(), QStringLiteral("r.id_res"));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].mark, QStringLiteral("1*"));
  EXPECT_EQ(rows[0].interrupted, QString());
  EXPECT_EQ(rows[0].user, QStringLiteral("Kamarát"));
  // The run's task count, then in brackets a second count that is 0 for these runs.
  EXPECT_EQ(rows[0].tasks, QStringLiteral("10 (+ 0)"));
  // A run stored with completed false shows "x" here; a completed one shows an empty string.
  EXPECT_EQ(rows[1].interrupted, QStringLiteral("x"));
  EXPECT_EQ(rows[1].user, QString());  // user 999 does not exist
  EXPECT_EQ(rows[1].id, QStringLiteral("2"));
  // The lookup is by group and exam together; a pair with no run gives 0.
  EXPECT_EQ(results_.GetLastResultId(QStringLiteral("Skupina"), QStringLiteral("B")), 2);
  EXPECT_EQ(results_.GetLastResultId(QStringLiteral("Skupina"), QStringLiteral("C")), 0);
}

TEST_F(ResultStoreTest, DeletesAndSavesReports) {
  Add(QStringLiteral("A"), 50, 5, true);
  Add(QStringLiteral("A"), 60, 5, true);
  const QString path = folder_.File(QStringLiteral("result.html"));
  ASSERT_TRUE(results_.SaveResultReport(QStringLiteral("1"), path));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("<html>správa</html>"));
  f.close();
  results_.DeleteResult(QStringLiteral("1"));
  // Deleting an id that has no run changes nothing, so one of the two runs is left.
  results_.DeleteResult(QStringLiteral("77"));
  EXPECT_EQ(results_.CountResults(), 1);
  ASSERT_TRUE(results_.SaveResultReport(QStringLiteral("1"), path));  // gone: empty file
  EXPECT_EQ(QFile(path).size(), 0);
  // An id with further text after the number matches no run either; the call still succeeds and
  // writes an empty file.
  ASSERT_TRUE(results_.SaveResultReport(QStringLiteral("1 OR 1=1"), path));
  EXPECT_EQ(QFile(path).size(), 0);
  results_.DeleteAllResults();
  EXPECT_EQ(results_.CountResults(), 0);
}

TEST_F(ResultStoreTest, RecordNeedsBestSuccessAndMostTasksInOneCompletedRun) {
  QStringList list;
  Add(QStringLiteral("A"), 90, 10, true);
  Add(QStringLiteral("A"), 95, 8, true);
  Add(QStringLiteral("Z"), 0, 10, true);   // all zero
  Add(QStringLiteral("Z"), 0, 10, true);
  Add(QStringLiteral("I"), 80, 10, false);  // only interrupted
  // The best success, 95, is in the run with 8 tasks, while the runs with the most tasks (10) have
  // 90, 0 or 80. No single completed run holds both, so there is no record.
  EXPECT_EQ(results_.ListRecords(&list), 0);
  EXPECT_TRUE(list.isEmpty());

  Add(QStringLiteral("A"), 95, 10, true);
  // The stale entry must not survive: ListRecords empties the list before filling it.
  list << QStringLiteral("stale");
  ASSERT_EQ(results_.ListRecords(&list), 1);
  // Five entries for the one record: user, exam, task count, success, and a fifth not checked
  // here.
  ASSERT_EQ(list.size(), 5);
  EXPECT_EQ(list[0], QStringLiteral("Kamarát"));
  EXPECT_EQ(list[1], QStringLiteral("A"));
  EXPECT_EQ(list[2], QStringLiteral("10"));
  EXPECT_EQ(list[3], QStringLiteral("95"));

  // An interrupted run counts for the most tasks all the same.
  Add(QStringLiteral("A"), 50, 12, false);
  // The interrupted run now holds the most tasks, 12, so the completed 95/10 run no longer holds
  // both.
  EXPECT_EQ(results_.ListRecords(&list), 0);
}

TEST_F(ResultStoreTest, MotivationWordByType) {
  // Own words, whatever the shipped content holds.
  auto& q = store_.ZQD();
  store_.Exec(q, QStringLiteral("DELETE FROM motivation"));
  int id = 0;
  for (const auto& [word, type] : std::vector<std::pair<QString, int>>{
           {QStringLiteral("Výborne!"), 0}, {QStringLiteral("Dobre!"), 1}, {QStringLiteral("Skús to znova."), 2}}) {
    store_.Exec(q, FormatSql("INSERT INTO motivation (id, word, type) VALUES (%d, '%s', %d)", {++id, word, type}));
  }
  int asked = -1;
  // The injected chooser gets the number of words of the wanted type and returns the index to use;
  // count - 1 picks the last word.
  results_.SetRandomIndex([&asked](int count) {
    asked = count;
    return count - 1;
  });
  EXPECT_EQ(results_.GetMotivationWord(85), QStringLiteral("Výborne!"));
  EXPECT_EQ(results_.GetMotivationWord(80), QStringLiteral("Výborne!"));
  EXPECT_EQ(results_.GetMotivationWord(60), QStringLiteral("Dobre!"));
  EXPECT_EQ(results_.GetMotivationWord(50), QStringLiteral("Dobre!"));
  // Together these calls give the bands: 80 and above give type 0, 50 to 79 give type 1, and below
  // 50 give type 2.
  EXPECT_EQ(results_.GetMotivationWord(49), QStringLiteral("Skús to znova."));
  // Each type has exactly one word, so the chooser was last asked with a count of 1.
  EXPECT_EQ(asked, 1);
  // With words of type 1 only, a success of 85 finds none.
  store_.Exec(q, QStringLiteral("DELETE FROM motivation WHERE type <> 1"));
  EXPECT_EQ(results_.GetMotivationWord(85), QString());
  EXPECT_EQ(results_.GetMotivationWord(60), QStringLiteral("Dobre!"));
}

}  // namespace
}  // namespace mirvel
