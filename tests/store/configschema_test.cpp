/*
 * Tests that Store upgrades a filled config file of the previous layout in place. SetUp copies the
 * previous-layout template into a temporary data folder and fills it through a separate QIBASE
 * connection with one user, one setting and 300 results. It then takes a snapshot of every row.
 * The test opens a Store and checks the rows are unchanged, the tally counts match the results,
 * and the index and trigger layout matches a freshly created file. A second open changes nothing,
 * and a run stored afterwards is counted.
 */
#include "store/configschema.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <map>

#include "store/resultspager.h"
#include "store/resultsquery.h"
#include "store/resultstore.h"
#include "store/sqltemplate.h"
#include "store/store.h"
#include "support/testdata.h"

namespace mirvel {
namespace {

// Every row of a statement, its fields joined, so two reads can be compared.
QStringList Rows(QSqlQuery& q, const QString& sql) {
  QStringList rows;
  // A failed statement is a non-fatal failure with the SQL text shown; the caller gets an empty
  // list.
  if (!q.exec(sql)) {
    ADD_FAILURE() << q.lastError().text().toStdString() << " in " << sql.toStdString();
    return rows;
  }
  while (q.next()) {
    QStringList fields;
    for (int i = 0; i < q.record().count(); ++i) {
      const QVariant v = q.value(i);
      // Byte arrays are written as hex, so binary fields compare as text.
      fields << (v.typeId() == QMetaType::QByteArray ? QString::fromLatin1(v.toByteArray().toHex()) : v.toString());
    }
    rows << fields.join(QLatin1Char('|'));
  }
  return rows;
}

// Each table is ordered by its key, so two snapshots of the same data list rows in the same order.
const QString kEveryRow[] = {
    QStringLiteral("SELECT * FROM results ORDER BY id_res"), QStringLiteral("SELECT * FROM mvusers ORDER BY id_user"),
    QStringLiteral("SELECT * FROM settings ORDER BY id_name"), QStringLiteral("SELECT * FROM other ORDER BY var1")};

// The indexes of the results tables with their segments and direction, and the triggers.
const QString kLayout = QStringLiteral(
    "SELECT TRIM(i.RDB$INDEX_NAME), TRIM(i.RDB$RELATION_NAME), COALESCE(i.RDB$INDEX_TYPE, 0), "
    "TRIM(s.RDB$FIELD_NAME), s.RDB$FIELD_POSITION FROM RDB$INDICES i JOIN RDB$INDEX_SEGMENTS s ON "
    "s.RDB$INDEX_NAME = i.RDB$INDEX_NAME WHERE i.RDB$RELATION_NAME IN ('RESULTS', 'RESULTS_TALLY') "
    "AND i.RDB$INDEX_NAME NOT STARTING WITH 'RDB$' "
    "UNION ALL SELECT TRIM(RDB$TRIGGER_NAME), TRIM(RDB$RELATION_NAME), RDB$TRIGGER_TYPE, '', 0 FROM RDB$TRIGGERS "
    "WHERE RDB$RELATION_NAME = 'RESULTS' ORDER BY 1, 5");

class ConfigSchemaTest : public ::testing::Test {
 protected:
  // A data folder whose config.fdb has the first release's layout, filled by
  // a connection of its own as that release would have filled it.
  void SetUp() override {
    ASSERT_TRUE(folder_.ok());
    const QString config = folder_.File(QStringLiteral("config.fdb"));
    // The folder already holds a config file, which must be replaced by the old-layout copy.
    ASSERT_TRUE(QFile::remove(config));
    ASSERT_TRUE(QFile::copy(test::TemplateDbFolder() + QStringLiteral("config_previous.fdb"), config));
    // Owner read and write, so the copy can be written whatever permissions it came with.
    QFile::setPermissions(config, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QString reason;
    ASSERT_TRUE(Store::PrepareLockDirectory(folder_.path(), &reason)) << reason.toStdString();
    {
      // A named connection of its own, kept apart from the one Store opens later.
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("previous"));
      db.setDatabaseName(config);
      db.setUserName(QStringLiteral("SYSDBA"));
      db.setPassword(QStringLiteral("mirvel"));
      db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
      ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
      QSqlQuery q(db);
      // A failed ASSERT inside the lambda returns only from the lambda, so SetUp goes on after a
      // failed insert.
      auto exec = [&q](const QString& sql) { ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString(); };
      exec(QStringLiteral("INSERT INTO mvusers (id_user, name, class, status) VALUES (2, 'Ján Ďurčo', 2, 0)"));
      exec(QStringLiteral("INSERT INTO settings (id_name, id_type, c_value) VALUES ('CBScheme', 1, 'Modrá')"));
      // 397 minutes between runs spreads 300 runs over about 83 days; correct is 0 when i is a
      // multiple of 7, so 258 of the 300 runs are correct, and the user id alternates between 1
      // and 2.
      for (int i = 1; i <= 300; ++i) {
        exec(FormatSql("INSERT INTO results (id_res, e_date, duration, id_user_fk, egroup, exam, task_count, repeated, "
                       "good, bad, late, success, mark, correct, summary) VALUES (%d, DATEADD(%d MINUTE TO "
                       "TIMESTAMP '2024-09-02 08:00'), '00:0%d:00', %d, 'Sluchové cvičenia', 'Cvičenie %d', %d, 0, "
                       "5, 1, 1, %d, '%d', %d, 'správa %d')",
                       {i, i * 397, i % 10, 1 + i % 2, i % 18, 5 + i % 10, i % 101, i % 6, i % 7 == 0 ? 0 : 1, i}));
      }
      before_ = Snapshot(q);
      q.clear();
      db.close();
    }
    // The block above has closed, so the database handle and query are gone before the connection
    // is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("previous"));
  }

  static std::map<QString, QStringList> Snapshot(QSqlQuery& q) {
    std::map<QString, QStringList> all;
    for (const QString& sql : kEveryRow) all[sql] = Rows(q, sql);
    return all;
  }

  test::TempDataFolder folder_;
  std::map<QString, QStringList> before_;
};

TEST_F(ConfigSchemaTest, FilledFileOfThePreviousLayoutIsUpgradedInPlaceOnce) {
  QStringList layout_after_first;
  {
    Store store;
    ASSERT_TRUE(test::OpenStore(folder_, store));
    EXPECT_TRUE(store.HasRunTally());
    // Nothing stored is changed.
    EXPECT_EQ(Snapshot(store.ZQS()), before_);
    // The counts from the tally are those of the runs.
    ResultStore results(store);
    EXPECT_EQ(results.CountResults(), 300);
    // For period 4 the expected count is limited to the month written in the query; for period 0
    // it covers every correct run.
    for (int period : {0, 4}) {
      ResultsPager pager(store, ResultsView{period, true, 2, false, SqlDate(QDate(2024, 10, 15))});
      pager.Count();
      const int expected = store.SelectInt(
          store.ZQS(),
          QStringLiteral("SELECT COUNT(*) AS n FROM results WHERE correct=1") +
              (period == 4 ? QStringLiteral(" AND e_date >= '2024-10-01' AND e_date < '2024-11-01'") : QString()),
          QStringLiteral("N"));
      EXPECT_EQ(pager.Total(), expected) << period;
    }
    layout_after_first = Rows(store.ZQS(), kLayout);
  }
  // The same layout as a new file made by the schema script.
  {
    // A fresh folder gets its file from the schema script, which is the layout the upgrade must
    // reach.
    test::TempDataFolder fresh;
    Store store;
    ASSERT_TRUE(test::OpenStore(fresh, store));
    EXPECT_EQ(Rows(store.ZQS(), kLayout), layout_after_first);
  }
  // Each added index or trigger name must appear as the first field of some layout row.
  for (const QString& name : ConfigSchemaAdditions())
    EXPECT_TRUE(layout_after_first.join(QLatin1Char('\n')).contains(name + QLatin1Char('|'))) << name.toStdString();
  // A second start finds everything in place and changes nothing; the trigger
  // counts runs stored from now on.
  Store store;
  ASSERT_TRUE(test::OpenStore(folder_, store));
  EXPECT_EQ(Rows(store.ZQS(), kLayout), layout_after_first);
  EXPECT_EQ(Snapshot(store.ZQS()), before_);
  ResultStore results(store);
  StoredRun run;
  run.date = QDateTime(QDate(2025, 1, 7), QTime(9, 0));
  run.exam = QStringLiteral("Cvičenie 1");
  run.completed = true;
  // The new run goes in after the upgrade, so the count of 301 shows the tally follows it.
  results.StoreResult(QString(), 2, run);
  EXPECT_EQ(results.CountResults(), 301);
}

}  // namespace
}  // namespace mirvel
