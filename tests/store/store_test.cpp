/*
 * Tests Store's SQL layer on stores opened in temporary data folders. The areas covered are
 * FormatSql's placeholder filling, user rows and their keys, upserted and listed settings, start
 * counters and their summary, DbError on failing or deliberately failed statements, ConfigBatch
 * transactions, a closed store, the engine's lock files, free-space checks, and the refusal of a
 * shortened content file. Most checks read back through Store's own getters or count rows with
 * Rows.
 */
#include "store/store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlRecord>

#include <sys/stat.h>

#include "support/testdata.h"

namespace mirvel {
namespace {

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::OpenStore(folder_, store_));
  }

  // Takes a table name with an optional WHERE clause after it and returns its row count, read
  // through the alias N.
  int Rows(const QString& sql) {
    return store_.SelectInt(store_.ZQS(), QStringLiteral("SELECT COUNT(*) AS N FROM ") + sql, QStringLiteral("N"));
  }

  test::TempDataFolder folder_;
  Store store_;
};

// %s inserts text with every single quote doubled, %d inserts a number or number text, %% gives
// one percent sign, and an empty QString inserts nothing. For example, O'Neil inside quotes
// becomes 'O''Neil'.
TEST(SqlTemplateTest, FillsPlaceholdersAndDoublesQuotes) {
  struct Case {
    const char* templ;
    std::vector<SqlArg> args;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"SELECT id FROM exam%s %s", {QStringLiteral("6"), QString()}, "SELECT id FROM exam6 "},
      {"WHERE name='%s'", {QStringLiteral("O'Neil")}, "WHERE name='O''Neil'"},
      {"WHERE name='%s'", {QStringLiteral("x' OR '1'='1")}, "WHERE name='x'' OR ''1''=''1'"},
      {"VALUES (%d,'%s',%d,0);", {7, QStringLiteral("Ján"), 3}, "VALUES (7,'Ján',3,0);"},
      {"category='%d' AND %%", {QStringLiteral("12")}, "category='12' AND %"},
  };
  for (const Case& c : cases) {
    QString out;
    // FormatSql takes its arguments as a braced list, so each case passes exactly as many as it
    // holds.
    switch (c.args.size()) {
      case 1: out = FormatSql(c.templ, {c.args[0]}); break;
      case 2: out = FormatSql(c.templ, {c.args[0], c.args[1]}); break;
      default: out = FormatSql(c.templ, {c.args[0], c.args[1], c.args[2]}); break;
    }
    EXPECT_EQ(out.toStdString(), std::string(c.expected)) << c.templ;
  }
}

TEST_F(StoreTest, PredefinedUserShipsAndKeysFollowTheHighest) {
  // A new store has only the predefined user, listed as its name followed by its class, 4.
  EXPECT_EQ(store_.ListUsers(), (QStringList{QStringLiteral("Kamarát"), QStringLiteral("4")}));
  EXPECT_EQ(store_.GetHighestUserId(), 1);
  // A new user's key is the highest key plus one: 1 + 1 = 2.
  store_.AddUser(QStringLiteral("Anna"), 2);
  EXPECT_EQ(store_.GetUserId(QStringLiteral("Anna")), 2);
  EXPECT_EQ(store_.GetUserClass(QStringLiteral("Anna")), 2);
  store_.DeleteUser(QStringLiteral("Anna"));
  store_.AddUser(QStringLiteral("Boris"), 1);
  EXPECT_EQ(store_.GetUserId(QStringLiteral("Boris")), 2);  // the highest key is reused
  // An unknown name gives 0 for both key and class.
  EXPECT_EQ(store_.GetUserId(QStringLiteral("Nikto")), 0);
  EXPECT_EQ(store_.GetUserClass(QStringLiteral("Nikto")), 0);
}

TEST_F(StoreTest, EmptyUserTableGivesTheFirstUserKeyOne) {
  store_.Exec(store_.ZQS(), QStringLiteral("DELETE FROM mvusers"));
  // With no users the highest key is 0, so the first user added gets 0 + 1 = 1.
  EXPECT_EQ(store_.GetHighestUserId(), 0);
  store_.AddUser(QStringLiteral("Eva"), 1);
  EXPECT_EQ(store_.GetUserId(QStringLiteral("Eva")), 1);
}

TEST_F(StoreTest, NamesAreStoredAndFoundExactlyAsTyped) {
  // Names with quotes, SQL text and accented letters must round-trip unchanged; the last one is 24
  // characters long.
  const QStringList names = {QStringLiteral("O'Neil"), QStringLiteral("x' OR '1'='1"),
                             QStringLiteral("Ľudo; DROP TABLE mvusers"), QStringLiteral("Šťastný Žofka Ďuro áäô"),
                             QStringLiteral("Dvadsaťštyri znakov meno")};
  for (const QString& name : names) {
    ASSERT_LE(name.size(), 24);
    store_.AddUser(name, 3);
  }
  for (const QString& name : names) {
    EXPECT_TRUE(store_.UserNameExists(name)) << name.toStdString();
    // Every added name gets a key above 1, the predefined user's key.
    EXPECT_GT(store_.GetUserId(name), 1) << name.toStdString();
    store_.MarkLoggedUser(name);
    EXPECT_EQ(store_.GetLastUserName(), name);
  }
  // The five names plus the predefined user.
  EXPECT_EQ(Rows(QStringLiteral("mvusers")), names.size() + 1);
  // Each MarkLoggedUser clears the previous mark, so after five marks only one row has status 1.
  EXPECT_EQ(Rows(QStringLiteral("mvusers WHERE status = 1")), 1);
}

TEST_F(StoreTest, UserNameExistsIgnoresCaseOfAccentedLetters) {
  store_.AddUser(QStringLiteral("Anna"), 2);
  store_.AddUser(QStringLiteral("Ľubomír Šťastný"), 2);
  struct Case { const char* name; bool exists; };
  for (const Case& c : {Case{"anna", true}, Case{"ANNA", true}, Case{"ľubomír šťastný", true},
                        Case{"ĽUBOMÍR ŠŤASTNÝ", true}, Case{"lubomir stastny", false}, Case{"Ann", false}}) {
    EXPECT_EQ(store_.UserNameExists(QString::fromUtf8(c.name)), c.exists) << c.name;
  }
}

TEST_F(StoreTest, MarkLoggedUserLeavesOneOrNoUserMarked) {
  store_.AddUser(QStringLiteral("Anna"), 2);
  store_.AddUser(QStringLiteral("Boris"), 3);
  store_.MarkLoggedUser(QStringLiteral("Anna"));
  EXPECT_EQ(store_.GetLastUserName(), QStringLiteral("Anna"));
  store_.MarkLoggedUser(QStringLiteral("Boris"));
  EXPECT_EQ(store_.GetLastUserName(), QStringLiteral("Boris"));
  EXPECT_EQ(Rows(QStringLiteral("mvusers WHERE status = 1")), 1);
  // Marking a name that does not exist still clears the previous mark, so no user is left marked.
  store_.MarkLoggedUser(QStringLiteral("Nikto"));
  EXPECT_EQ(store_.GetLastUserName(), QString());
}

TEST_F(StoreTest, SetUserClassChangesOnlyThatUser) {
  store_.AddUser(QStringLiteral("Anna"), 2);
  store_.SetUserClass(QStringLiteral("Anna"), 3);
  // An unknown name changes nothing, and the predefined user keeps class 4.
  store_.SetUserClass(QStringLiteral("Nikto"), 1);
  EXPECT_EQ(store_.GetUserClass(QStringLiteral("Anna")), 3);
  EXPECT_EQ(store_.GetUserClass(QStringLiteral("Kamarát")), 4);
  // Only one row carries today's date in updated.
  EXPECT_EQ(Rows(QStringLiteral("mvusers WHERE updated = CURRENT_DATE")), 1);
}

TEST_F(StoreTest, DeleteUserRemovesHisRunsAndSettingsOnly) {
  store_.AddUser(QStringLiteral("Anna"), 2);   // id 2
  store_.AddUser(QStringLiteral("Boris"), 3);  // id 3
  for (int user : {2, 3}) {
    store_.PutUserSetting(user, QStringLiteral("SELimit1"), 12, QStringLiteral("15"));
    // A bare results row whose id_res and id_user_fk both equal the user's key.
    store_.Exec(store_.ZQS(), QStringLiteral("INSERT INTO results (id_res, e_date, id_user_fk) VALUES (%1, "
                                             "CURRENT_TIMESTAMP, %1)").arg(user));
  }
  // A global setting, which deleting a user must leave in place.
  store_.PutSetting(QStringLiteral("CBScheme"), 1, QStringLiteral("modré pozadie"));
  store_.DeleteUser(QStringLiteral("Anna"));
  EXPECT_EQ(store_.GetUserId(QStringLiteral("Anna")), 0);
  EXPECT_EQ(Rows(QStringLiteral("results WHERE id_user_fk = 2")), 0);
  EXPECT_EQ(Rows(QStringLiteral("local_settings WHERE id_user = 2")), 0);
  EXPECT_EQ(Rows(QStringLiteral("results WHERE id_user_fk = 3")), 1);
  EXPECT_EQ(store_.GetUserSetting(3, QStringLiteral("SELimit1")), QStringLiteral("15"));
  EXPECT_EQ(Rows(QStringLiteral("mvusers")), 2);
  EXPECT_EQ(store_.GetSetting(QStringLiteral("CBScheme")), QStringLiteral("modré pozadie"));
}

TEST_F(StoreTest, UpsertsKeepOneRowPerKey) {
  store_.PutSetting(QStringLiteral("CBFont"), 1, QStringLiteral("Arial"));
  // A second put for the same name replaces the value instead of adding a row.
  store_.PutSetting(QStringLiteral("CBFont"), 1, QStringLiteral("Verdana"));
  EXPECT_EQ(store_.GetSetting(QStringLiteral("CBFont")), QStringLiteral("Verdana"));
  EXPECT_EQ(Rows(QStringLiteral("settings")), 1);

  store_.PutUserSetting(1, QStringLiteral("CHLB2"), 5, QStringLiteral("1010"));
  store_.PutUserSetting(1, QStringLiteral("CHLB2"), 5, QStringLiteral("0110"));
  // User settings are keyed by user and name, so user 2 gets its own row, and a user with no row
  // reads an empty string.
  store_.PutUserSetting(2, QStringLiteral("CHLB2"), 5, QStringLiteral("1111"));
  EXPECT_EQ(store_.GetUserSetting(1, QStringLiteral("CHLB2")), QStringLiteral("0110"));
  EXPECT_EQ(store_.GetUserSetting(2, QStringLiteral("CHLB2")), QStringLiteral("1111"));
  EXPECT_EQ(store_.GetUserSetting(3, QStringLiteral("CHLB2")), QString());
  EXPECT_EQ(Rows(QStringLiteral("local_settings")), 2);

  store_.PutOtherValue(QStringLiteral("Kľúč's"), QStringLiteral("a"));
  // Key and value containing quotes round-trip through the upsert.
  store_.PutOtherValue(QStringLiteral("Kľúč's"), QStringLiteral("b'c"));
  EXPECT_EQ(store_.GetOtherValue(QStringLiteral("Kľúč's")), QStringLiteral("b'c"));
  EXPECT_EQ(store_.GetOtherValue(QStringLiteral("chýba")), QString());
}

TEST_F(StoreTest, SettingNamesAreListedByTypeInNameOrder) {
  store_.PutSetting(QStringLiteral("CHBSound"), 2, QStringLiteral("1"));
  store_.PutSetting(QStringLiteral("CBScheme"), 1, QStringLiteral("x"));
  store_.PutSetting(QStringLiteral("CHBLogin"), 2, QStringLiteral("0"));
  EXPECT_EQ(store_.ListSettingNames(2), (QStringList{QStringLiteral("CHBLogin"), QStringLiteral("CHBSound")}));
  store_.PutUserSetting(1, QStringLiteral("SELimit7"), 12, QStringLiteral("8"));
  store_.PutUserSetting(1, QStringLiteral("SELimit12"), 12, QStringLiteral("9"));
  store_.PutUserSetting(2, QStringLiteral("SELimit3"), 12, QStringLiteral("9"));
  // Names sort as text, so SELimit12 comes before SELimit7.
  EXPECT_EQ(store_.ListUserSettingNames(1, 12),
            (QStringList{QStringLiteral("SELimit12"), QStringLiteral("SELimit7")}));
  EXPECT_TRUE(store_.ListUserSettingNames(1, 13).isEmpty());
  // With their values, as GetSetting and GetUserSetting read them one by one.
  using Pairs = QList<QPair<QString, QString>>;
  EXPECT_EQ(store_.ListSettings(2), (Pairs{{QStringLiteral("CHBLogin"), QStringLiteral("0")},
                                           {QStringLiteral("CHBSound"), QStringLiteral("1")}}));
  EXPECT_EQ(store_.ListUserSettings(1, 12), (Pairs{{QStringLiteral("SELimit12"), QStringLiteral("9")},
                                                   {QStringLiteral("SELimit7"), QStringLiteral("8")}}));
  EXPECT_TRUE(store_.ListUserSettings(2, 13).isEmpty());
  // Several types from one statement: by type, then name; other types and users left out.
  store_.PutUserSetting(1, QStringLiteral("CBSpeech5"), 1, QStringLiteral("1"));
  store_.PutUserSetting(1, QStringLiteral("CHLB4"), 5, QStringLiteral("1011"));
  using Rows = QList<Store::StoredSetting>;
  // Rows are ordered by type first, so type 1 comes before 12 whatever order the list gives; type
  // 5 is left out.
  EXPECT_EQ(store_.ListUserSettings(1, {12, 1}),
            (Rows{{QStringLiteral("CBSpeech5"), 1, QStringLiteral("1")},
                  {QStringLiteral("SELimit12"), 12, QStringLiteral("9")},
                  {QStringLiteral("SELimit7"), 12, QStringLiteral("8")}}));
  EXPECT_EQ(store_.ListSettings(QList<int>{2}), (Rows{{QStringLiteral("CHBLogin"), 2, QStringLiteral("0")},
                                            {QStringLiteral("CHBSound"), 2, QStringLiteral("1")}}));
  // An empty type list reads nothing.
  EXPECT_TRUE(store_.ListUserSettings(1, QList<int>{}).isEmpty());
}

TEST_F(StoreTest, CountersAndTheirSummary) {
  // Nineteen counters joined by semicolons: the exercise counters Exam1 to Exam18, then program
  // starts.
  EXPECT_EQ(store_.CountersSummary(), QStringLiteral("0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0"));
  store_.CountExerciseStart(5);
  EXPECT_EQ(store_.GetOtherValue(QStringLiteral("Exam5")), QStringLiteral("1"));
  store_.CountExerciseStart(5);
  EXPECT_EQ(store_.GetOtherValue(QStringLiteral("Exam5")), QStringLiteral("2"));
  // Counters live as other values named Exam<n>, so putting "0" resets exercise 5.
  store_.PutOtherValue(QStringLiteral("Exam5"), QStringLiteral("0"));
  for (int i = 0; i < 3; ++i) store_.CountExerciseStart(1);
  store_.CountExerciseStart(18);
  for (int i = 0; i < 12; ++i) store_.CountProgramStart();
  // Three starts of exercise 1 land in the first place, exercise 18 in the eighteenth, and twelve
  // program starts in the last.
  EXPECT_EQ(store_.CountersSummary(), QStringLiteral("3;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;1;12"));
  EXPECT_EQ(store_.GetVersion(), QStringLiteral("1"));
}

TEST_F(StoreTest, FailedStatementThrowsWithTheEngineText) {
  EXPECT_THROW(store_.Exec(store_.ZQS(), QStringLiteral("SELECT nothing FROM nowhere")), DbError);
  // The connection stays usable after a failed statement.
  EXPECT_EQ(store_.GetHighestUserId(), 1);
}

TEST_F(StoreTest, StatementsFailOnDemandUntilCleared) {
  // Every statement whose text contains one of these pieces throws DbError, and the error text
  // names the matched piece.
  store_.FailStatementsContaining({QStringLiteral("FROM mvusers"), QStringLiteral("INSERT INTO other")});
  try {
    store_.GetHighestUserId();
    ADD_FAILURE() << "no failure";
  } catch (const DbError& e) {
    EXPECT_TRUE(e.text().contains(QStringLiteral("Simulovaná chyba"))) << e.text().toStdString();
    EXPECT_TRUE(e.text().contains(QStringLiteral("FROM mvusers"))) << e.text().toStdString();
  }
  // Counting an exercise start writes with INSERT INTO other, so it is made to fail as well.
  EXPECT_THROW(store_.CountExerciseStart(3), DbError);
  EXPECT_EQ(store_.GetOtherValue(QStringLiteral("Version")), QStringLiteral("1"));  // others go through
  // An empty list stops all simulated failures.
  store_.FailStatementsContaining({});
  EXPECT_EQ(store_.GetHighestUserId(), 1);
  store_.CountExerciseStart(3);
  EXPECT_EQ(store_.GetOtherValue(QStringLiteral("Exam3")), QStringLiteral("1"));
}

// One transaction for many statements: what it wrote is kept only when the
// outermost batch commits, and a statement that throws takes the whole batch
// back, leaving the connection usable.
TEST_F(StoreTest, BatchKeepsItsWritesOnlyWhenTheOutermostCommits) {
  {
    ConfigBatch batch(store_);
    store_.CountProgramStart();
    store_.PutSetting(QStringLiteral("CBScheme"), 0, QStringLiteral("2"));
    // Program starts are counted in AutoInc, and a read inside the batch sees its uncommitted
    // write.
    EXPECT_EQ(store_.GetOtherValue(QStringLiteral("AutoInc")), QStringLiteral("1"));  // seen inside
    batch.Commit();
  }
  {
    ConfigBatch outer(store_);
    store_.CountProgramStart();
    {
      ConfigBatch inner(store_);
      store_.CountExerciseStart(4);
      inner.Commit();  // joins the outer one: nothing is kept yet
    }
  }  // left without a commit
  try {
    ConfigBatch batch(store_);
    store_.CountExerciseStart(2);
    // The failure is switched on after exercise 2 was counted, so unwinding the batch must also
    // take that counter back.
    store_.FailStatementsContaining({QStringLiteral("INSERT INTO settings")});
    store_.PutSetting(QStringLiteral("CBScheme"), 0, QStringLiteral("3"));
    ADD_FAILURE() << "no failure";
  } catch (const DbError&) {
  }
  store_.FailStatementsContaining({});
  store_.CountExerciseStart(7);  // auto-commit again after the batch

  // What a second start sees.
  store_.Close();
  ASSERT_TRUE(test::OpenStore(folder_, store_));
  // Only the first batch's program start and the auto-committed start of exercise 7 survive, along
  // with the first batch's scheme "2".
  EXPECT_EQ(store_.CountersSummary(), QStringLiteral("0;0;0;0;0;0;1;0;0;0;0;0;0;0;0;0;0;0;1"));
  EXPECT_EQ(store_.GetSetting(QStringLiteral("CBScheme")), QStringLiteral("2"));
}

TEST_F(StoreTest, ClosedStoreFailsEveryStatementWithoutTouchingTheEngine) {
  store_.Close();
  EXPECT_THROW(store_.GetHighestUserId(), DbError);
  // Even a statement on the engine's one-row system table fails once closed.
  EXPECT_THROW(store_.Exec(store_.ZQD(), QStringLiteral("SELECT 1 FROM RDB$DATABASE")), DbError);
}

TEST_F(StoreTest, EngineFilesHaveTheirDiskSpaceOnceOpen) {
  const QFileInfoList files = QDir(Store::LockDirectory()).entryInfoList({QStringLiteral("fb_lock_*")}, QDir::Files);
  ASSERT_FALSE(files.isEmpty()) << Store::LockDirectory().toStdString();
  for (const QFileInfo& file : files) {
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(file.absoluteFilePath()).constData(), &st), 0);
    // st_blocks counts 512-byte units, so this requires every byte of each lock file to have disk
    // space allocated.
    EXPECT_GE(static_cast<qint64>(st.st_blocks) * 512, static_cast<qint64>(st.st_size))
        << file.fileName().toStdString();
  }
}

TEST(StoreRoomTest, AFolderWithoutRoomIsNamedWithItsFreeSpace) {
  EXPECT_TRUE(Store::HasRoom(QDir::tempPath()));
  EXPECT_TRUE(Store::HasRoom(QStringLiteral("/no/such/folder")));  // unknown: not refused
  EXPECT_TRUE(FullDiskMessage(QDir::tempPath()).isEmpty());
  // With no error text there is nothing to report for a folder with room; a "No space left" error
  // text yields a message.
  EXPECT_FALSE(FullDiskMessage(QDir::tempPath(), QStringLiteral("write: No space left on device")).isEmpty());
}

TEST(ContentFileTest, DataFdbIsReadOnlyAndACopyCutShortIsRefused) {
  struct Case {
    const char* label;
    qint64 cut;  // bytes cut off the end
    bool opens;
  };
  // The cut is the number of bytes removed from the end; -1 halves the file instead.
  for (const Case& c : {Case{"as built", 0, true}, Case{"one page short", 8192, false},
                        Case{"half", -1, false}}) {
    test::TempDataFolder folder(true, test::TempDataFolder::Content::kAsBuilt);
    QFile data(folder.File(QStringLiteral("data.fdb")));
    const qint64 size = data.size();
    if (c.cut != 0) {
      ASSERT_TRUE(data.resize(c.cut < 0 ? size / 2 : size - c.cut)) << c.label;
    }
    Store store;
    QString reason;
    // The lock directory is prepared before Open, as Open requires.
    ASSERT_TRUE(Store::PrepareLockDirectory(folder.path(), &reason));
    EXPECT_EQ(store.Open(folder.path(), &reason), c.opens) << c.label << ": " << reason.toStdString();
    if (c.opens) {
      // The content file opens read-only, so a write to it throws.
      EXPECT_THROW(store.Exec(store.ZQD(), QStringLiteral("DELETE FROM motivation")), DbError) << c.label;
    } else {
      // A refused file is named in the reason, and the store stays closed.
      EXPECT_TRUE(reason.contains(QStringLiteral("data.fdb"))) << c.label << ": " << reason.toStdString();
      EXPECT_FALSE(store.IsOpen()) << c.label;
    }
  }
}

}  // namespace
}  // namespace mirvel
