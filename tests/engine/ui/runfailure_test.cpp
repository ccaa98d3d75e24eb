// A database statement that fails in the middle of a run (while the run
// starts, while a task is loaded, while the run is stored) abandons the
// action: after the standard error box the run has ended, the page is back in
// its start state and nothing stored before is lost. The store fails on
// demand (Store::FailStatementsContaining).
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <csignal>
#include <memory>
#include <vector>

#include "app/mirvelapplication.h"
#include "app/runpage.h"
#include "engine/texambox.h"
#include "engine/ui/runengine.h"
#include "exercises/letterunits.h"
#include "store/resultstore.h"
#include "support/testdata.h"
#include "users/mainwindowfixture.h"

namespace mirvel {
namespace {

// Turns UTF-8 literals, such as the Slovak texts, into QString.
QString U(const char* text) { return QString::fromUtf8(text); }

// Error texts sent to the application's error sink. They are cleared in SetUp and before each case
// so that errors can be counted.
QStringList g_errors;

class RunFailureTest : public test::MainWindowTest {
 protected:
  void SetUp() override {
    test::MainWindowTest::SetUp();
    // A fixed seed makes the task order the same on every run of the test.
    form_->Engine()->Random().seed(20261212);
    // Short pause, no feedback sounds.
    Get<QComboBox>("CBProcess")->setCurrentIndex(0);
    for (const char* name : {"CHBDobre", "CHBZle", "CHBNespravne"}) Get<QCheckBox>(name)->setChecked(false);
    g_errors.clear();
    // Errors go to g_errors in place of the error box, so the tests can count them and read their
    // text.
    MirvelApplication::SetErrorSink([](const QString& text) { g_errors << text; });
    // A run stored before: it must survive whatever fails later.
    ResultStore(form_->store())
        .StoreResult(form_->UserName(), form_->UserId(), test::FinishedRun(U("Skôr uložené"), 9));
  }

  void TearDown() override {
    MirvelApplication::SetErrorSink(nullptr);
    // Clears every armed failure. form_ is checked first because SetUp may have failed before it
    // was created.
    if (form_) form_->store().FailStatementsContaining({});
    test::MainWindowTest::TearDown();
  }

  void Choose(int exam_no, int limit) {
    QAction* entry = FindControl<QAction>(form_->PMRun1(), QStringLiteral("SubMenu%1").arg(exam_no));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    // SELimit sets how many tasks the run has.
    Get<QSpinBox>("SELimit")->setValue(limit);
  }

  // Clicks go through the application's event delivery, where a failed
  // statement is caught.
  void Click(const char* name) { QTest::mouseClick(Get<QToolButton>(name), Qt::LeftButton); }

  QString Task() { return Get<QLabel>("LZadanie1")->text(); }

  // While the task still has gaps, looks among the visible buttons SB1 to SB10 for the one showing
  // the next expected unit and clicks it. It then confirms through a real mouse click, so a
  // failing statement is caught by the application.
  void AnswerRight() {
    while (form_->Running() && Task().contains(QLatin1Char('_'))) {
      const QString unit = ExpectedUnit(form_->Engine()->Run()->GetSolution(), Task(), false);
      QToolButton* letter = nullptr;
      for (int k = 1; k <= 10 && !letter; ++k) {
        auto* b = form_->Control<QToolButton>(QStringLiteral("SB%1").arg(k));
        if (b && b->isVisible() && b->text() == unit) letter = b;
      }
      ASSERT_NE(letter, nullptr) << unit.toStdString();
      letter->click();
    }
    Click("SBOK1");
  }

  int Stored() { return ResultStore(form_->store()).CountResults(); }
  // Reads a column of the result with the highest id_res, which is the one stored last.
  int NewestInt(const char* column) {
    return form_->store().SelectInt(
        form_->store().ZQS(),
        QStringLiteral("SELECT FIRST 1 %1 FROM results ORDER BY id_res DESC").arg(QLatin1String(column)),
        QLatin1String(column));
  }

  // The page as it is before any run: menu bar, settings tabs, "Spustiť", the
  // cover over the exercise panel, no task time, no run in the engine.
  void ExpectStartState(const char* label) {
    EXPECT_FALSE(form_->Running()) << label;
    EXPECT_EQ(form_->Engine()->Run(), nullptr) << label;
    EXPECT_FALSE(Get<QWidget>("PMenu")->isHidden()) << label;
    EXPECT_FALSE(Get<QWidget>("PCSet")->isHidden()) << label;
    EXPECT_EQ(Get<QToolButton>("SBStartStop1")->text().toStdString(), "Spustiť") << label;
    EXPECT_TRUE(Get<QWidget>("PKrytka")->isVisible()) << label;
    EXPECT_FALSE(Get<QWidget>("PBTime")->isVisible()) << label;
    EXPECT_FALSE(Get<QWidget>("LMode")->isVisible()) << label;
    EXPECT_FALSE(form_->findChild<QTimer*>(QStringLiteral("TSek"))->isActive()) << label;
    // The run page must again be the current page of the stacked widget.
    EXPECT_EQ(form_->PC()->currentWidget(), static_cast<QWidget*>(form_->runPage())) << label;
    // No temporary zvuk*.mp3 file may be left in the folder.
    EXPECT_TRUE(QDir(folder_.path()).entryList({QStringLiteral("zvuk*.mp3")}, QDir::Files).isEmpty()) << label;
  }
};

TEST_F(RunFailureTest, AFailedStatementEndsTheRunAndLeavesTheStartPage) {
  // A failure is armed before the start, before the first answer (when the second task loads), or
  // before the last answer (when the run is stored).
  enum class When { kAtStart, kAfterFirstAnswer, kAtLastAnswer };
  struct Case {
    const char* label;
    QStringList failing;
    When when;
    int stored;  // runs stored by the failed run (as interrupted)
    int good;    // its good answers, when stored
  };
  // In the fourth case, storing the interrupted run also fails, so nothing is stored and still
  // only one error may be reported.
  const std::vector<Case> cases = {
      {"counting the exercise start", {QStringLiteral("INSERT INTO other")}, When::kAtStart, 0, 0},
      {"listing the tasks at the start", {QStringLiteral("SELECT id FROM exam1")}, When::kAtStart, 0, 0},
      {"loading the second task", {QStringLiteral("FROM exam1 e, sounds s")}, When::kAfterFirstAnswer, 1, 1},
      {"loading a task and storing the interrupted run",
       {QStringLiteral("FROM exam1 e, sounds s"), QStringLiteral("INSERT INTO results")},
       When::kAfterFirstAnswer,
       0,
       0},
      {"storing the finished run", {QStringLiteral("INSERT INTO results")}, When::kAtLastAnswer, 0, 0},
  };
  for (const Case& c : cases) {
    Choose(1, 2);
    const int before = Stored();
    bool dialog = false;
    // Clicks OK if a results dialog appears. A failed run must never show one.
    QPointer<QTimer> watcher = test::OnModal(QStringLiteral("TFResults"), [&dialog](QWidget* w) {
      dialog = true;
      w->findChild<QAbstractButton*>(QStringLiteral("SBOK"))->click();
    });
    g_errors.clear();
    if (c.when == When::kAtStart) form_->store().FailStatementsContaining(c.failing);
    Click("SBStartStop1");
    if (c.when == When::kAfterFirstAnswer) {
      ASSERT_TRUE(form_->Running()) << c.label;
      form_->store().FailStatementsContaining(c.failing);
      AnswerRight();
    } else if (c.when == When::kAtLastAnswer) {
      AnswerRight();
      form_->store().FailStatementsContaining(c.failing);
      AnswerRight();
    }
    // Failures are cleared before the checks so that the checks and the next run use a working
    // store.
    form_->store().FailStatementsContaining({});
    delete watcher;

    // Exactly one error box is expected, even when two statements fail.
    ASSERT_EQ(g_errors.size(), 1) << c.label << ": " << g_errors.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(g_errors.first().contains(QStringLiteral("Simulovaná chyba"))) << c.label;
    EXPECT_FALSE(dialog) << c.label;
    ExpectStartState(c.label);
    ASSERT_EQ(Stored(), before + c.stored) << c.label;
    if (c.stored > 0) {
      EXPECT_EQ(NewestInt("correct"), 0) << c.label;
      EXPECT_EQ(NewestInt("good"), c.good) << c.label;
    }
    // The run stored in SetUp must survive every failure.
    EXPECT_EQ(
        form_->store().SelectInt(form_->store().ZQS(), U("SELECT COUNT(*) FROM results WHERE exam = 'Skôr uložené'"),
                                 QStringLiteral("COUNT")),
        1)
        << c.label;

    // The next run starts, runs and is stored as ever.
    Choose(1, 2);
    // The recovery run ends normally and opens the results dialog, so its OK is armed in advance.
    test::ClickInModal(QStringLiteral("TFResults"), QStringLiteral("SBOK"));
    Click("SBStartStop1");
    ASSERT_TRUE(form_->Running()) << c.label;
    AnswerRight();
    AnswerRight();
    ASSERT_FALSE(form_->Running()) << c.label;
    EXPECT_EQ(Stored(), before + c.stored + 1) << c.label;
    EXPECT_EQ(NewestInt("correct"), 1) << c.label;
    // The recovery run adds no error.
    EXPECT_EQ(g_errors.size(), 1) << c.label;
  }
}

TEST_F(RunFailureTest, EndOfTheSessionStoresTheRunWithoutAskingAndClosesTheDatabases) {
  Choose(1, 3);
  bool asked = false;
  // Both watchers record whether their dialog appears. Ending the session must open neither the
  // stop question nor the results dialog.
  QPointer<QTimer> watcher = test::OnModal(QStringLiteral("TFQuestion"), [&asked](QWidget* w) {
    asked = true;
    w->findChild<QAbstractButton*>(QStringLiteral("SBN"))->click();
  });
  bool dialog = false;
  QPointer<QTimer> results = test::OnModal(QStringLiteral("TFResults"), [&dialog](QWidget* w) {
    dialog = true;
    w->findChild<QAbstractButton*>(QStringLiteral("SBOK"))->click();
  });
  Click("SBStartStop1");
  AnswerRight();
  ASSERT_TRUE(form_->Running());
  const int before = Stored();
  // Ending the session on SIGTERM stores the run as interrupted without asking and closes the
  // store.
  form_->EndSession(SIGTERM);
  delete watcher;
  delete results;
  EXPECT_FALSE(asked);
  EXPECT_FALSE(dialog);
  EXPECT_FALSE(form_->Running());
  EXPECT_FALSE(form_->store().IsOpen());
  EXPECT_TRUE(g_errors.isEmpty()) << g_errors.join(QStringLiteral(" | ")).toStdString();

  // A fresh Store shows that the interrupted run and the settings (the user's limit of 3 and the
  // pause choice) were written before the close.
  Store store;
  ASSERT_TRUE(test::OpenStore(folder_, store));
  EXPECT_EQ(ResultStore(store).CountResults(), before + 1);
  const QString newest = QStringLiteral("SELECT FIRST 1 %1 FROM results ORDER BY id_res DESC");
  EXPECT_EQ(store.SelectInt(store.ZQS(), newest.arg(QStringLiteral("correct")), QStringLiteral("correct")), 0);
  EXPECT_EQ(store.SelectInt(store.ZQS(), newest.arg(QStringLiteral("good")), QStringLiteral("good")), 1);
  EXPECT_EQ(store.GetUserSetting(1, QStringLiteral("SELimit1")).toStdString(), "3");
  EXPECT_FALSE(store.GetSetting(QStringLiteral("CBProcess")).isEmpty());
}

}  // namespace
}  // namespace mirvel
