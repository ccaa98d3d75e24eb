/*
 * Tests the main window, its question and text dialogs, the single-instance guard, the real
 * program's start-up and the error sink. Each ShellTest first calls StartWindow, which builds the
 * form over a temporary data folder and waits until its first showing has finished. Dialogs are
 * answered from zero-delay timers, which fire inside the dialog's own modal loop. The process
 * tests start the binary named by MIRVEL_BINARY with MIRVEL_DATA_DIR set to a prepared or damaged
 * folder, then read its exit code and standard error. The error-box test installs a sink that
 * gathers each shown error in a global list.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include "app/mirvelapplication.h"
#include "app/singleinstance.h"
#include "app/tform1.h"
#include "support/testdata.h"
#include "users/tfedit.h"
#include "users/tfquestion.h"

namespace mirvel {
namespace {

// Clicks a button of the modal dialog that opens next.
void ClickInNextModal(const char* button) {
  // A zero-delay timer fires only once control reaches an event loop. Here that loop is the modal
  // dialog's own, so this call must come just before the action that opens the dialog.
  QTimer::singleShot(0, [button] {
    QWidget* modal = QApplication::activeModalWidget();
    // If no modal dialog is active when the timer fires, nothing is clicked.
    if (!modal) return;
    // The button is found by object name, so a name the dialog lacks leaves it unanswered.
    if (auto* b = FindControl<QPushButton>(modal, QLatin1String(button))) b->click();
  });
}

class ShellTest : public ::testing::Test {
 protected:
  // Runs in the order the form needs: Create, then the secondary windows, then the setting, then
  // show.
  void StartWindow() {
    ASSERT_TRUE(folder_.ok());
    form_ = std::make_unique<TForm1>();
    QString message, detail;
    ASSERT_TRUE(form_->Create(&message, &detail)) << detail.toStdString();
    form_->CreateSecondaryWindows();
    // The setting is stored before show, so it is already in place when the first showing runs.
    form_->store().PutSetting(QStringLiteral("CHBLogin"), 2, QStringLiteral("1"));
    // The spy exists before show, so a FirstShowFinished emitted during show is not missed.
    QSignalSpy ready(form_.get(), &TForm1::FirstShowFinished);
    form_->show();
    // wait spins the event loop for up to five seconds until the signal arrives.
    ASSERT_TRUE(ready.wait(5000));
  }

  // Temporary data folder the form works on; StartWindow checks ok() before using it.
  test::TempDataFolder folder_;
  std::unique_ptr<TForm1> form_;
};

// The Slovak locale uses a comma as its decimal separator, so this case shows that the caption's
// version keeps its point.
TEST_F(ShellTest, CaptionShowsTheVersionWithAPointUnderEveryLocale) {
  QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
  StartWindow();
  // Restores the C locale right after start, so the checks below and later tests do not run under
  // Slovak.
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(form_->windowTitle(), QStringLiteral("Mirvel v1.0"));
  EXPECT_EQ(form_->Control<QLabel>(QStringLiteral("LMain"))->text(), QStringLiteral("Mirvel v1.0"));
  // The about tab is the page shown after start.
  EXPECT_EQ(form_->PC()->currentWidget()->objectName(), QStringLiteral("TSAbout"));
  EXPECT_GE(form_->minimumWidth(), 1024);
  EXPECT_GE(form_->minimumHeight(), 768);
}

// After the first showing, user 1 is logged in, and both the start counter "AutoInc" and the store
// version read 1.
TEST_F(ShellTest, FirstShowingLogsInTheLastUserAndCountsTheStart) {
  StartWindow();
  EXPECT_EQ(form_->UserName(), QStringLiteral("Kamarát"));
  EXPECT_EQ(form_->UserId(), 1);
  EXPECT_EQ(form_->UserClass(), 4);
  EXPECT_EQ(form_->store().GetOtherValue(QStringLiteral("AutoInc")), QStringLiteral("1"));
  EXPECT_EQ(form_->store().GetVersion(), QStringLiteral("1"));
}

TEST_F(ShellTest, AnsweringNoKeepsTheWindowButStillDeletesTemporaryFiles) {
  StartWindow();
  const QStringList leftovers = {QStringLiteral("zvuk1.mp3"), QStringLiteral("zvuk10.mp3"),
                                 QStringLiteral("i_mirvel.exe"), QStringLiteral("mirvel.ini")};
  // Creates an empty file under each name that the quit path is expected to remove.
  for (const QString& name : leftovers) {
    QFile f(folder_.File(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // Arms the answer SBN before the click that opens the quit question.
  ClickInNextModal("SBN");
  form_->Control<QToolButton>(QStringLiteral("SBQuit"))->click();
  EXPECT_TRUE(form_->isVisible());
  EXPECT_TRUE(form_->store().IsOpen());
  // The files are gone even though the window stayed, so their removal does not depend on the
  // answer.
  for (const QString& name : leftovers) EXPECT_FALSE(QFile::exists(folder_.File(name))) << name.toStdString();
}

TEST_F(ShellTest, AnsweringYesSavesAndDisconnects) {
  StartWindow();
  // The answer SBA lets close() succeed, and closing shuts the store.
  ClickInNextModal("SBA");
  EXPECT_TRUE(form_->close());
  EXPECT_FALSE(form_->store().IsOpen());
}

TEST_F(ShellTest, ASecondQuestionWhileOneIsOpenReturnsNoAtOnce) {
  StartWindow();
  // Starts as true, so a false afterwards shows that the second call really ran and returned.
  bool second = true;
  // Runs inside the first question's modal loop. There the second AskQuestion must return false at
  // once, and SBA then answers the first question.
  QTimer::singleShot(0, [&] {
    second = form_->AskQuestion(QStringLiteral("OTÁZKA"), QStringLiteral("Druhá?"), false);
    FindControl<QPushButton>(QApplication::activeModalWidget(), QStringLiteral("SBA"))->click();
  });
  EXPECT_TRUE(form_->AskQuestion(QStringLiteral("otázka"), QStringLiteral("Prvá?"), false));
  EXPECT_FALSE(second);
  // The expected title is the upper-case form of the first title, "otázka".
  EXPECT_EQ(form_->FQuestion()->windowTitle(), QStringLiteral("OTÁZKA"));
}

TEST_F(ShellTest, QuestionDialogOffersTheButtonsOfItsKind) {
  StartWindow();
  struct Case { const char* title; bool info; const char* colour; };
  for (const Case& c : {Case{"OTÁZKA", false, "#000000"}, Case{"UPOZORNENIE", true, "#ff0000"},
                        Case{"CHYBA", true, "#ff0000"}, Case{"INFORMÁCIA", true, "#000080"},
                        Case{"Pracovné cesty", true, "#000000"}}) {
    // Both flags are read while the dialog is open, since isVisible is false once it closes.
    bool ok_visible = false, yes_visible = false;
    QTimer::singleShot(0, [&] {
      TFQuestion* q = form_->FQuestion();
      ok_visible = FindControl<QPushButton>(q, QStringLiteral("SBOK"))->isVisible();
      yes_visible = FindControl<QPushButton>(q, QStringLiteral("SBA"))->isVisible();
      // Info dialogs are closed with SBOK and questions with SBN. Either way AskQuestion must
      // return false.
      FindControl<QPushButton>(q, QLatin1String(c.info ? "SBOK" : "SBN"))->click();
    });
    EXPECT_FALSE(form_->AskQuestion(QString::fromUtf8(c.title), QStringLiteral("Text"), c.info));
    EXPECT_EQ(ok_visible, c.info) << c.title;
    EXPECT_EQ(yes_visible, !c.info) << c.title;
    // The colour is looked up on the title upper-cased by the default locale and compared as a hex
    // name such as "#ff0000".
    EXPECT_EQ(TFQuestion::TitleColour(QLocale().toUpper(QString::fromUtf8(c.title))).name().toStdString(),
              std::string(c.colour)) << c.title;
  }
}

TEST_F(ShellTest, AskTextReturnsTheTypedNameOrNothingWhenCancelled) {
  StartWindow();
  QTimer::singleShot(0, [&] {
    TFEdit* e = form_->FEdit();
    // The typed text has 28 characters. The first 24 end in the space after "dlhé", and that space
    // is kept, so the result is cut but not trimmed.
    e->EText()->setText(QStringLiteral("Žofia O'Neil a jej dlhé meno"));  // cut at 24
    FindControl<QPushButton>(e, QStringLiteral("SBA"))->click();
  });
  EXPECT_EQ(form_->AskText(QStringLiteral("PRIDAŤ"), QStringLiteral("Meno:"), 24),
            QStringLiteral("Žofia O'Neil a jej dlhé "));
  // Cancelling with SBN makes AskText return a null QString.
  ClickInNextModal("SBN");
  EXPECT_EQ(form_->AskText(QStringLiteral("PRIDAŤ"), QStringLiteral("Meno:"), 24), QString());
}

TEST(SingleInstanceTest, SecondGuardIsRefusedAndWakesTheFirst) {
  // The first guard must acquire and listen before the second tries. The second's refusal and the
  // static wake call both reach the first guard, which emits WakeUp within three seconds.
  SingleInstance first;
  ASSERT_TRUE(first.Acquire());
  first.Listen();
  QSignalSpy woken(&first, &SingleInstance::WakeUp);
  SingleInstance second;
  EXPECT_FALSE(second.Acquire());
  EXPECT_TRUE(SingleInstance::WakeRunningInstance());
  EXPECT_TRUE(woken.wait(3000));
}

// The real program, started as a process on a prepared data folder.
struct ProgramRun {
  // Stays -1 until the process has been run.
  int exit_code = -1;
  QString error_output;
  bool finished = false;
};

// Runs the program on data_folder and waits up to wait_ms. A run that takes longer is killed and
// reaped, and finished stays false so the caller can fail on it.
ProgramRun RunProgram(const QString& data_folder, int wait_ms = 20000) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("MIRVEL_DATA_DIR"), data_folder);
  p.setProcessEnvironment(env);
  p.start(qEnvironmentVariable("MIRVEL_BINARY"), {});
  ProgramRun run;
  run.finished = p.waitForFinished(wait_ms);
  if (!run.finished) {
    p.kill();
    p.waitForFinished();
  }
  run.exit_code = p.exitCode();
  // Error messages are taken from standard error, decoded with the local 8-bit codec.
  run.error_output = QString::fromLocal8Bit(p.readAllStandardError());
  return run;
}

// The message for a missing data folder; every damaged database file gives kBrokenDatabase
// instead.
const char kBrokenInstallation[] = "Inštalácia programu je narušená. Program bude ukončený!";
const char kBrokenDatabase[] =
    "Databázová štruktúra programu je narušená alebo ju blokuje iný program. Program bude ukončený!";

TEST(StartupFailureTest, EachBrokenDataFolderEndsTheProgramWithItsMessage) {
  enum class Damage { kNoFolder, kNoConfig, kNoData, kEmptyConfig, kCorruptData, kHalfData };
  struct Case { const char* label; Damage damage; const char* message; };
  const Case cases[] = {
      {"missing data folder", Damage::kNoFolder, kBrokenInstallation},
      {"missing config.fdb", Damage::kNoConfig, kBrokenDatabase},
      {"missing data.fdb", Damage::kNoData, kBrokenDatabase},
      {"empty config.fdb", Damage::kEmptyConfig, kBrokenDatabase},
      {"corrupt data.fdb", Damage::kCorruptData, kBrokenDatabase},
      {"data.fdb cut to half", Damage::kHalfData, kBrokenDatabase},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh copy of the built content, so the damage never carries over to the
    // next case.
    test::TempDataFolder folder(true, test::TempDataFolder::Content::kAsBuilt);
    QString path = folder.path();
    switch (c.damage) {
      // Points the program at a subfolder that is never created.
      case Damage::kNoFolder: path += QStringLiteral("chyba/"); break;
      case Damage::kNoConfig: QFile::remove(folder.File(QStringLiteral("config.fdb"))); break;
      case Damage::kNoData: QFile::remove(folder.File(QStringLiteral("data.fdb"))); break;
      // A closed QFile resizes by its file name, so this empties config.fdb in place.
      case Damage::kEmptyConfig: QFile(folder.File(QStringLiteral("config.fdb"))).resize(0); break;
      case Damage::kCorruptData: {
        QFile f(folder.File(QStringLiteral("data.fdb")));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // ReadWrite opens without truncating and at position 0, so the first 4096 bytes become
        // 'x'.
        f.write(QByteArray(4096, 'x'));
        break;
      }
      case Damage::kHalfData: {
        QFile f(folder.File(QStringLiteral("data.fdb")));
        // Halves the file, for example from 1 MiB to 512 KiB.
        ASSERT_TRUE(f.resize(f.size() / 2));
        break;
      }
    }
    const ProgramRun run = RunProgram(path);
    ASSERT_TRUE(run.finished) << c.label;
    EXPECT_EQ(run.exit_code, 1) << c.label;
    EXPECT_TRUE(run.error_output.contains(QString::fromUtf8(c.message))) << c.label << ": "
                                                                          << run.error_output.toStdString();
  }
}

TEST(StartupTest, DataFdbAsBuiltIsReadOnlyAndNeverWritten) {
  test::TempDataFolder folder(true, test::TempDataFolder::Content::kAsBuilt);
  {
    Store s;
    ASSERT_TRUE(test::OpenStore(folder, s));
    s.PutSetting(QStringLiteral("CHBLogin"), 2, QStringLiteral("1"));
    // Even an UPDATE that changes no value must throw DbError, while the setting write above goes
    // through.
    EXPECT_THROW(s.Exec(s.ZQD(), QStringLiteral("UPDATE motivation SET type = type")), DbError);
  }
  const QString data = folder.File(QStringLiteral("data.fdb"));
  QFile before(data);
  ASSERT_TRUE(before.open(QIODevice::ReadOnly));
  const QByteArray bytes = before.readAll();
  const QDateTime modified = QFileInfo(data).lastModified();
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("MIRVEL_DATA_DIR"), folder.path());
  // Makes the program quit by itself after starting, so waitForFinished can return with exit code
  // 0.
  env.insert(QStringLiteral("MIRVEL_QUIT_AFTER_START"), QStringLiteral("1"));
  p.setProcessEnvironment(env);
  p.start(qEnvironmentVariable("MIRVEL_BINARY"), {});
  ASSERT_TRUE(p.waitForFinished(20000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  QFile after(data);
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  // The file must match byte for byte and keep its modification time, so the program neither wrote
  // it nor touched it.
  EXPECT_TRUE(after.readAll() == bytes);
  EXPECT_EQ(QFileInfo(data).lastModified(), modified);
}

TEST(StartupFailureTest, DatabaseHeldByAnotherProcessIsReported) {
  test::TempDataFolder folder;
  Store holder;
  // holder keeps the database open for the whole run of the program.
  ASSERT_TRUE(test::OpenStore(folder, holder));
  const ProgramRun run = RunProgram(folder.path());
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_TRUE(run.error_output.contains(QString::fromUtf8(kBrokenDatabase))) << run.error_output.toStdString();
  // The holder's data is intact and still usable.
  EXPECT_EQ(holder.GetHighestUserId(), 1);
}

TEST(StartupFailureTest, SecondStartIsRefusedWhileTheFirstRuns) {
  test::TempDataFolder folder;
  {
    Store s;
    ASSERT_TRUE(test::OpenStore(folder, s));
    s.PutSetting(QStringLiteral("CHBLogin"), 2, QStringLiteral("1"));
  }
  QProcess first;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("MIRVEL_DATA_DIR"), folder.path());
  first.setProcessEnvironment(env);
  first.start(qEnvironmentVariable("MIRVEL_BINARY"), {});
  ASSERT_TRUE(first.waitForStarted());
  // The first instance is up once its wake-up server exists.
  for (int i = 0; i < 100 && !QFile::exists(SingleInstance::ServerPath()); ++i) QThread::msleep(100);
  ASSERT_TRUE(QFile::exists(SingleInstance::ServerPath()));
  const ProgramRun second = RunProgram(folder.path());
  // The first instance is killed only after the second run has ended, so the guard is held the
  // whole time.
  first.kill();
  first.waitForFinished();
  ASSERT_TRUE(second.finished);
  EXPECT_EQ(second.exit_code, 1);
  EXPECT_TRUE(second.error_output.contains(QStringLiteral("Program Mirvel je už spustený!")))
      << second.error_output.toStdString();
}

}  // namespace
}  // namespace mirvel

namespace mirvel {
namespace {

// Gathers every text the error sink receives; being global, it is reached from a lambda that
// captures nothing.
QStringList g_shown_errors;

TEST(ErrorBoxTest, AFailedStatementAbandonsOnlyItsActionAndShowsTheError) {
  test::TempDataFolder folder;
  Store store;
  ASSERT_TRUE(test::OpenStore(folder, store));
  // Installed before the click and removed right after it, so later tests leave the list alone.
  MirvelApplication::SetErrorSink([](const QString& text) { g_shown_errors << text; });
  QPushButton button;
  bool finished = false;
  QObject::connect(&button, &QPushButton::clicked, [&] {
    store.Exec(store.ZQS(), QStringLiteral("UPDATE nowhere SET x=1"));
    finished = true;
  });
  button.show();
  // The click goes through event dispatch, so the handler runs there rather than being called
  // directly.
  QTest::mouseClick(&button, Qt::LeftButton);
  MirvelApplication::SetErrorSink(nullptr);
  // The failing Exec leaves the handler before `finished = true`, and only that action is dropped.
  EXPECT_FALSE(finished);
  ASSERT_EQ(g_shown_errors.size(), 1);
  // The one message names the missing table, compared without regard to case.
  EXPECT_TRUE(g_shown_errors.first().contains(QStringLiteral("NOWHERE"), Qt::CaseInsensitive));
  EXPECT_EQ(store.GetHighestUserId(), 1);  // the program goes on
}

}  // namespace
}  // namespace mirvel
