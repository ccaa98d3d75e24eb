#include "store/resultspager.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QStringList>
#include <vector>

#include "store/resultsquery.h"
#include "store/resultstore.h"
#include "store/store.h"
#include "support/testdata.h"

namespace mirvel {
namespace {

// The day the periods count from, spelt as the results page spells a set date.
const QString kToday = SqlDate(QDate(2025, 3, 1));

class ResultsPagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::OpenStore(folder_, store_));
    ASSERT_TRUE(store_.HasRunTally());
    // Users whose names sort in another order than their numbers.
    for (const char* name : {"Zuzana", "Adam", "Peter"}) store_.AddUser(QString::fromUtf8(name), 3);
    // 90 runs: 4 users and one that no longer exists (9), durations with
    // ties, days around the periods' midnights and the month's edges.
    const std::vector<QDateTime> dates = {
        QDateTime(QDate(2025, 3, 1), QTime(0, 0)),    QDateTime(QDate(2025, 3, 1), QTime(0, 1)),
        QDateTime(QDate(2025, 2, 28), QTime(23, 59)), QDateTime(QDate(2025, 2, 26), QTime(0, 0)),
        QDateTime(QDate(2025, 2, 26), QTime(10, 0)),  QDateTime(QDate(2025, 2, 22), QTime(0, 0)),
        QDateTime(QDate(2025, 2, 22), QTime(0, 0, 1)), QDateTime(QDate(2025, 3, 31), QTime(23, 59)),
        QDateTime(QDate(2025, 4, 1), QTime(0, 0)),    QDateTime(QDate(2024, 3, 5), QTime(9, 0))};
    const int users[] = {1, 2, 3, 4, 9};
    for (int i = 0; i < 90; ++i) {
      StoredRun run;
      run.date = dates[static_cast<size_t>(i) % dates.size()];
      run.duration = QStringLiteral("00:0%1:00").arg(i % 4);
      run.group = QStringLiteral("Skupina %1").arg(i % 3);
      run.exam = QStringLiteral("Cvičenie %1").arg(i % 5);
      run.task_count = 5 + i % 6;
      run.repeated = i % 2;
      run.success = (i * 7) % 101;
      run.mark = QString::number(i % 6);
      run.completed = i % 4 != 0;
      results_.StoreResult(QString(), users[i % 5], run);
    }
    // Runs with no value to order by, as another program might leave them.
    store_.Exec(store_.ZQS(), QStringLiteral("UPDATE results SET duration = NULL, mark = NULL, egroup = NULL "
                                            "WHERE id_res <= 20 OR id_res IN (50, 51)"));
  }

  // The ids the grid's single statement (FillResultsGrid) gives for a view, ties in id_res order.
  QStringList Expected(const ResultsView& v) {
    const QString dir = v.ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    QString order = ResultsOrder(v.sort, v.ascending);
    if (ResultsOrderColumn(v.sort) == QLatin1String("name")) order += QStringLiteral(", r.id_user_fk") + dir;
    order += QStringLiteral(", r.id_res") + dir;
    QStringList ids;
    for (const ResultRow& r : results_.FillResultsGrid(ResultsFilter(v.period, v.finished_only, v.today), order))
      ids << r.id;
    return ids;
  }

  static QStringList Ids(const std::vector<ResultRow>& rows) {
    QStringList ids;
    for (const ResultRow& r : rows) ids << r.id;
    return ids;
  }

  test::TempDataFolder folder_;
  Store store_;
  ResultStore results_{store_};
};

TEST_F(ResultsPagerTest, EveryViewMatchesTheWholeStatementBlockByBlock) {
  for (int period = 0; period <= 4; ++period) {
    for (bool finished : {false, true}) {
      for (int sort = 0; sort <= 8; ++sort) {
        for (bool ascending : {true, false}) {
          const ResultsView view{period, finished, sort, ascending, kToday};
          const QStringList expected = Expected(view);
          ResultsPager pager(store_, view);
          pager.Count();
          const std::string name = QStringLiteral("period %1 finished %2 sort %3 asc %4")
                                       .arg(period).arg(finished).arg(sort).arg(ascending).toStdString();
          ASSERT_EQ(pager.Total(), expected.size()) << name;
          // Blocks of 7 cover the head (read forwards) and the tail (read backwards).
          QStringList got;
          for (int first = 0; first < pager.Total(); first += 7) got << Ids(pager.Fetch(first, 7));
          EXPECT_EQ(got, expected) << name;
          // A scroll bar dragged about: each block read next to one read before.
          ResultsPager dragged(store_, view);
          dragged.Count();
          for (const int first : {40, 47, 33, 55, 20, 62, 5, 70, 12}) {
            if (first + 6 >= dragged.Total()) continue;
            EXPECT_EQ(Ids(dragged.Fetch(first, 6)), expected.mid(first, 6)) << name << " from " << first;
          }
        }
      }
    }
  }
}

TEST_F(ResultsPagerTest, TallyFollowsStoringDeletingAndMerging) {
  auto tally_matches_table = [this](const char* step) {
    EXPECT_EQ(results_.CountResults(),
              store_.SelectInt(store_.ZQS(), QStringLiteral("SELECT COUNT(*) AS n FROM results"), QStringLiteral("N")))
        << step;
    for (int period = 0; period <= 4; ++period) {
      const ResultsView view{period, true, 2, true, kToday};
      ResultsPager pager(store_, view);
      pager.Count();
      EXPECT_EQ(pager.Total(), Expected(view).size()) << step << " period " << period;
    }
  };
  const int rows_before = store_.SelectInt(store_.ZQS(), QStringLiteral("SELECT COUNT(*) AS n FROM results_tally"),
                                           QStringLiteral("N"));
  results_.MergeRunTally();
  const int rows_after = store_.SelectInt(store_.ZQS(), QStringLiteral("SELECT COUNT(*) AS n FROM results_tally"),
                                          QStringLiteral("N"));
  EXPECT_LT(rows_after, rows_before);
  tally_matches_table("merged");
  results_.DeleteResult(QStringLiteral("5"));
  tally_matches_table("one deleted");
  store_.DeleteUser(QStringLiteral("Adam"));
  tally_matches_table("a user deleted");
  store_.Exec(store_.ZQS(), QStringLiteral("UPDATE results SET correct = 1 - correct, e_date = e_date - 1 "
                                          "WHERE id_res < 20"));
  tally_matches_table("changed by another program");
  results_.MergeRunTally();
  results_.MergeRunTally();
  tally_matches_table("merged twice");
  results_.DeleteAllResults();
  tally_matches_table("all deleted");
  EXPECT_EQ(store_.SelectInt(store_.ZQS(), QStringLiteral("SELECT COUNT(*) AS n FROM results_tally"),
                             QStringLiteral("N")),
            0);
}

TEST_F(ResultsPagerTest, RunsDeletedAfterCountingNeverBreakABlock) {
  struct Case {
    const char* name;
    bool tail;  // the last block of 10 in date order, else the first; its fourth run is deleted
  };
  const std::vector<Case> cases = {{"head, read forwards", false}, {"tail, read from the end", true}};
  for (const Case& c : cases) {
    const ResultsView view{0, false, 0, true, kToday};
    ResultsPager pager(store_, view);
    pager.Count();
    const int first = c.tail ? pager.Total() - 10 : 0;
    const QStringList before = Ids(pager.Fetch(first, 10));
    ASSERT_EQ(before.size(), 10) << c.name;
    results_.DeleteResult(before.at(3));
    const QStringList after = Ids(pager.Fetch(first, 10));
    // At most the block, without the deleted run: a run of consecutive rows
    // of the table as it is now.
    EXPECT_LE(after.size(), 10) << c.name;
    EXPECT_FALSE(after.contains(before.at(3))) << c.name;
    const QStringList now = Expected(view);
    if (!after.isEmpty()) {
      const qsizetype at = now.indexOf(after.first());
      ASSERT_GE(at, 0) << c.name;
      EXPECT_EQ(after, now.mid(at, after.size())) << c.name;
    }
  }
  // Nothing matches: no rows and no statement that reads any.
  const ResultsView none{1, true, 4, false, SqlDate(QDate(2030, 1, 1))};
  ResultsPager pager(store_, none);
  pager.Count();
  EXPECT_EQ(pager.Total(), 0);
  EXPECT_TRUE(pager.Fetch(0, 100).empty());
}

}  // namespace
}  // namespace mirvel
