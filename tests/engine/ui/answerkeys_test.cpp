#include "engine/ui/answerkeys.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QSignalSpy>
#include <QTest>

#include "engine/ui/runfixture.h"
#include "results/resultspage.h"
#include "store/resultstore.h"
#include "store/storedrun.h"
#include "users/tflogin.h"

namespace mirvel {
namespace {

using test::U;

class KeysTest : public test::LetterRunFixture {
 protected:
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form_.get();
    QTest::keyClick(target, key, modifiers);
  }
  // Types text as a Slovak keyboard would, accented letters included.
  void Type(const QString& text) {
    for (const QChar ch : text) {
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form_.get();
      const QChar upper = ch.toUpper();
      const auto code = upper.unicode() < 0x100 ? Qt::Key(upper.unicode()) : Qt::Key_unknown;
      QTest::sendKeyEvent(QTest::Click, target, code, QString(ch), Qt::NoModifier);
    }
  }
  QString Focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

  // Tab through the run page until the named control holds the focus.
  ::testing::AssertionResult TabTo(const char* name) {
    QStringList seen;
    for (int i = 0; i < 60; ++i) {
      // The offscreen platform may hand the activation to a closed menu late.
      if (QApplication::activeWindow() != form_.get()) {
        form_->activateWindow();
        QCoreApplication::processEvents();
      }
      if (Focused() == QLatin1String(name)) return ::testing::AssertionSuccess();
      seen << Focused() + (QApplication::activeWindow() ? QString() : QStringLiteral("(inactive)"));
      Key(Qt::Key_Tab);
    }
    return ::testing::AssertionFailure()
           << "Tab went through " << seen.join(u',').toStdString() << "; window focus "
           << (form_->focusWidget() ? form_->focusWidget()->objectName().toStdString() : "none") << ", active "
           << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none")
           << ", popup " << (QApplication::activePopupWidget() ? "yes" : "no") << ", modal "
           << (QApplication::activeModalWidget() ? QApplication::activeModalWidget()->objectName().toStdString() : "no");
  }

  // Waits, with events running, until the condition holds or the time is up.
  template <typename Condition>
  static bool WaitUntil(Condition condition, int timeout_ms) {
    QElapsedTimer wait;
    wait.start();
    while (!condition()) {
      if (wait.elapsed() > timeout_ms) return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
  }

  // Chooses an exercise from the menu bar with Alt+C and the arrow keys. Each
  // key goes to the menu open at that moment; the timer that sends them ends
  // with the choice, so it never touches a later menu or run.
  ::testing::AssertionResult ChooseByKeys(int exam_no) {
    form_->activateWindow();
    QApplication::setActiveWindow(form_.get());
    // Sluchové cvičenia is the first submenu; its first two entries are exercises 1 and 2.
    QList<Qt::Key> keys = {Qt::Key_Down, Qt::Key_Right};
    if (exam_no == 2) keys << Qt::Key_Down;
    keys << Qt::Key_Return;
    int step = 0;
    QWidget* last_popup = nullptr;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
      QWidget* popup = QApplication::activePopupWidget();
      if (!popup || step >= keys.size()) return;
      // Right opens the submenu: the next key waits until it is the active popup.
      if (step > 0 && keys.at(step - 1) == Qt::Key_Right && popup == last_popup) return;
      last_popup = popup;
      QTest::keyClick(popup, keys.at(step++));
    });
    timer.start();
    QTest::keyClick(form_.get(), Qt::Key_C, Qt::AltModifier);
    const bool chosen = WaitUntil([&] { return form_->CurrentExam() == exam_no; }, 10000);
    timer.stop();
    // Any menu left open (a choice that went wrong) is closed.
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    // The offscreen platform leaves no window active after a menu closes.
    form_->activateWindow();
    WaitUntil([&] { return QApplication::activeWindow() == form_.get(); }, 5000);
    if (!chosen)
      return ::testing::AssertionFailure() << "the keys chose exercise " << form_->CurrentExam() << " after "
                                           << step << " of " << keys.size() << " keys";
    return ::testing::AssertionSuccess();
  }

  // Closes the result dialog with Enter once it opens.
  void ReadResultWithEnter() {
    // A watch of an earlier run that showed no result is withdrawn.
    for (QTimer* watcher : qApp->findChildren<QTimer*>(QStringLiteral("ModalWatcher"), Qt::FindDirectChildrenOnly))
      delete watcher;
    shown_ = std::make_shared<test::ShownResult>();
    auto shown = shown_;
    test::OnModal(QStringLiteral("TFResults"), [shown](QWidget* w) {
      shown->open = true;
      shown->tasks = w->findChild<QLabel*>(QStringLiteral("LGCount"))->text();
      // A loaded machine may show the dialog before it gives its button the focus.
      QElapsedTimer wait;
      wait.start();
      while (!w->focusWidget() && wait.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
      shown->correct = w->isVisible() ? QStringLiteral("still open") : QString();
      // Left open, it would keep the test waiting for ever: the failure is reported instead.
      if (w->isVisible()) w->close();
    }, 90000);
  }
};

// A whole run from the menu bar to the result, with no mouse: the pupil types
// the missing letters (wrong ones by their number first in teaching mode).
TEST_F(KeysTest, AWholeRunIsPlayedWithTheKeyboardAlone) {
  struct Case {
    int exam;
    bool teaching;
  };
  for (const Case c : {Case{1, false}, Case{1, true}, Case{2, false}, Case{2, true}}) {
    SCOPED_TRACE(testing::Message() << "exercise " << c.exam << (c.teaching ? " teaching" : " testing"));
    ResultStore(form_->store()).DeleteAllResults();
    ASSERT_TRUE(ChooseByKeys(c.exam));
    ASSERT_TRUE(TabTo("SELimit"));
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(QStringLiteral("2"));
    ASSERT_TRUE(TabTo("CBEdu"));
    Key(c.teaching ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(Get<QComboBox>("CBEdu")->currentIndex(), c.teaching ? 1 : 0);
    ASSERT_TRUE(TabTo("SBStartStop1"));
    ReadResultWithEnter();
    Key(Qt::Key_Return);
    ASSERT_TRUE(form_->Running());
    int tasks = 0;
    while (form_->Running()) {
      ASSERT_LT(++tasks, 10);
      // A wrong letter, where one is offered, by its position among the shown buttons.
      if (QToolButton* wrong = c.teaching ? WrongLetter() : nullptr) {
        int position = 0;
        for (int k = 1; k <= 10; ++k) {
          auto* b = form_->Control<QToolButton>(QStringLiteral("SB%1").arg(k));
          if (b->isVisible()) ++position;
          if (b == wrong) break;
        }
        const QString before = Task();
        Type(QString::number(position));
        EXPECT_EQ(Task(), before);
        EXPECT_FALSE(wrong->isEnabled());
      }
      while (Task().contains(QLatin1Char('_'))) {
        const QString before = Task();
        Type(Expected());
        ASSERT_NE(Task(), before) << Expected().toStdString();
      }
      Key(Qt::Key_Return);
    }
    EXPECT_EQ(Get<QLabel>("LGCount")->text(), QStringLiteral("2/2"));
    if (c.teaching) {
      EXPECT_FALSE(shown_->open);
      EXPECT_EQ(ResultStore(form_->store()).CountResults(), 0);
    } else {
      EXPECT_TRUE(shown_->open);
      EXPECT_EQ(shown_->correct, QString()) << "Enter did not close the result";
      EXPECT_EQ(ResultStore(form_->store()).CountResults(), 1);
      EXPECT_EQ(StoredInt("good"), 2);
      EXPECT_EQ(StoredInt("bad"), 0);
    }
  }
}

// Each key of a task and the control it presses.
TEST_F(KeysTest, EachKeyPressesItsControl) {
  struct Case {
    const char* what;
    bool fill_first;  // the word is composed before the key
    Qt::Key key;
    const char* text;
    const char* control;  // empty: the first shown letter button
  };
  const std::vector<Case> cases = {
      {"Enter is OK", true, Qt::Key_Return, "", "SBOK1"},
      {"Backspace erases a letter", true, Qt::Key_Backspace, "", "SBErase1L"},
      {"Delete erases the word", true, Qt::Key_Delete, "", "SBErase1"},
      {"F5 replays", false, Qt::Key_F5, "", "SBPlay1"},
      {"R replays", false, Qt::Key_R, "r", "SBPlay1"},
      {"1 is the first letter", false, Qt::Key_1, "1", ""},
      {"Space is the focused letter", false, Qt::Key_Space, " ", ""},
  };
  Get<QComboBox>("CBCount2")->setCurrentIndex(0);
  Choose(2, 20);
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(form_->Running());
    if (c.fill_first) FillRight();
    QAbstractButton* control = nullptr;
    if (*c.control) {
      control = Get<QAbstractButton>(c.control);
    } else {
      for (int k = 1; k <= 10 && !control; ++k) {
        auto* b = form_->Control<QToolButton>(QStringLiteral("SB%1").arg(k));
        if (b->isVisible()) control = b;
      }
    }
    ASSERT_NE(control, nullptr);
    // A letter r on a button would be typed instead of replaying.
    if (c.key == Qt::Key_R && Letter(QStringLiteral("r"))) continue;
    if (c.key == Qt::Key_F5 || c.key == Qt::Key_R) {
      ASSERT_TRUE(WaitUntil([control] { return control->isEnabled(); }, 10000));
    }
    QSignalSpy pressed(control, &QAbstractButton::clicked);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form_.get(), c.key, Qt::NoModifier);
    EXPECT_EQ(pressed.count(), 1);
    // Back to an empty word of a waiting task for the next case.
    if (form_->Running() && c.key != Qt::Key_Return) {
      Get<QToolButton>("SBErase1")->click();
    }
  }
}

// The focus ring moves with the arrow keys among the enabled answer buttons
// and OK, and Space presses the button in the ring.
TEST_F(KeysTest, ArrowsMoveTheRingAndSpacePressesIt) {
  Choose(1, 5);
  Start();
  AnswerKeys* keys = form_->Engine()->Keys();
  ASSERT_TRUE(keys->Active());
  QStringList order;
  for (int k = 1; k <= 10; ++k) {
    auto* b = form_->Control<QToolButton>(QStringLiteral("SB%1").arg(k));
    if (b->isVisible() && b->isEnabled()) order << b->objectName();
  }
  ASSERT_GE(order.size(), 2);
  EXPECT_EQ(Focused(), order.first());
  EXPECT_TRUE(keys->Ring()->isVisible());
  Key(Qt::Key_Right);
  EXPECT_EQ(Focused(), order.at(1));
  Key(Qt::Key_Left);
  Key(Qt::Key_Left);  // OK is disabled, so Left from the first goes round to the last letter
  EXPECT_EQ(Focused(), order.last());
  const QString before = Task();
  const QString caption = Get<QToolButton>(order.last().toLatin1().constData())->text();
  Key(Qt::Key_Space);
  EXPECT_NE(Task(), before);
  EXPECT_TRUE(Task().contains(caption));
}

// Keys that once ended a run by accident do nothing but what they should.
TEST_F(KeysTest, NoKeyButEscapeAsksToEndTheRun) {
  Choose(1, 5);
  Start();
  auto asked = std::make_shared<QString>();
  test::OnModal(QStringLiteral("TFQuestion"), [asked](QWidget* w) {
    *asked = w->focusWidget() ? w->focusWidget()->objectName() : QStringLiteral("?");
    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
  });
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Z}) {
    Get<QToolButton>("SBStartStop1")->setFocus();  // even where the focus once stayed after a click
    QTest::keyClick(form_.get(), key);
    EXPECT_TRUE(form_->Running());
    EXPECT_TRUE(asked->isEmpty());
  }
  QTest::keyClick(form_.get(), Qt::Key_Escape);
  EXPECT_EQ(*asked, QStringLiteral("SBN"));
  EXPECT_TRUE(form_->Running());
  EXPECT_TRUE(form_->Engine()->Keys()->Ring()->isVisible()) << "the ring is gone after the question";
}

// Every question whose yes destroys data opens with "&Nie" in focus, so an
// Enter pressed by habit keeps everything.
TEST_F(KeysTest, DestructiveQuestionsFocusNo) {
  struct Case {
    const char* what;
    std::function<void()> ask;
    std::function<bool()> kept;
  };
  auto store_run = [this] {
    StoredRun run;
    run.date = QDateTime::currentDateTime();
    run.exam = QStringLiteral("Dopĺňanie jedného písmena");
    ResultStore(form_->store()).StoreResult(QString(), form_->UserId(), run);
  };
  const std::vector<Case> cases = {
      {"stop the run",
       [this] {
         Choose(1, 5);
         Get<QComboBox>("CBEdu")->setCurrentIndex(1);  // a teaching run ends without a result to close
         Start();
         QTest::keyClick(form_.get(), Qt::Key_Escape);
       },
       [this] { return form_->Running(); }},
      {"quit during a run", [this] { form_->close(); }, [this] { return form_->Running() && form_->isVisible(); }},
      {"delete a pupil",
       [this] {
         form_->Engine()->StopRun(false);
         form_->store().AddUser(QStringLiteral("Jano"), 3);
         TFLogin* login = form_->FLogin();
         login->FillLoginGrid();
         login->show();
         auto* grid = login->findChild<QTableWidget*>(QStringLiteral("SGLogin"));
         grid->selectRow(grid->rowCount() - 1);
         login->findChild<QPushButton*>(QStringLiteral("SBDel"))->click();
         login->hide();
       },
       [this] { return form_->store().UserNameExists(QStringLiteral("Jano")); }},
      {"delete the chosen runs",
       [this, store_run] {
         store_run();
         form_->resultsPage()->ShowResultsPage();
         Get<QTableView>("SG")->selectRow(0);
         Get<QPushButton>("SBDelItem")->click();
       },
       [this] { return ResultStore(form_->store()).CountResults() > 0; }},
      {"delete all results", [this] { Get<QPushButton>("SBDelAll")->click(); },
       [this] { return ResultStore(form_->store()).CountResults() > 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto focused = std::make_shared<QString>();
    test::OnModal(QStringLiteral("TFQuestion"), [focused](QWidget* w) {
      QWidget* f = w->focusWidget();
      *focused = f ? f->objectName() : QStringLiteral("?");
      QTest::keyClick(f ? f : w, Qt::Key_Return);
    });
    c.ask();
    EXPECT_EQ(*focused, QStringLiteral("SBN"));
    EXPECT_TRUE(c.kept());
  }
}

}  // namespace
}  // namespace mirvel
