#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

#include "app/runpage.h"
#include "app/tform1.h"
#include "engine/ui/runengine.h"
#include "results/tfresults.h"
#include "users/mainwindowfixture.h"
#include "users/tfedit.h"
#include "users/tflogin.h"

namespace mirvel {
namespace {

class PageFitTest : public test::MainWindowTest {
 protected:
  void Choose(int exam_no) {
    QAction* entry = FindControl<QAction>(form_->PMRun1(), QStringLiteral("SubMenu%1").arg(exam_no));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    QCoreApplication::processEvents();
  }
  void Resize(int w, int h) {
    form_->resize(w, h);
    QCoreApplication::processEvents();
  }
  // The visible controls of the start page (the cover, or the panel when no
  // cover is up) that stick out of the window or out of the exercise sheet.
  QStringList OutsideControls() {
    QStringList out;
    QWidget* cover = Get("PKrytka");
    QWidget* panel = cover->parentWidget();
    QWidget* sheet = panel->parentWidget();
    const QRect window = form_->rect();
    const QRect visible_sheet(sheet->mapTo(form_.get(), QPoint(0, 0)), sheet->size());
    // Between runs the cover is what shows; the panel under it fits during a run.
    QWidget* shown = cover->isVisible() ? cover : panel;
    for (QWidget* w : shown->findChildren<QWidget*>()) {
      if (!w->isVisible() || !(qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QComboBox*>(w)))
        continue;
      const QRect r(w->mapTo(form_.get(), QPoint(0, 0)), w->size());
      if (!window.contains(r) || !visible_sheet.contains(r)) out << w->objectName();
    }
    return out;
  }
};

// Every exercise's start page is centred in its own sheet, chosen first after
// the start or after another, before and after the window is resized, and
// nothing of it is cut off at the smallest window.
TEST_F(PageFitTest, StartPagesAreCentredAndWholeAtEverySize) {
  struct Size {
    int w, h;
  };
  for (const Size size : {Size{1024, 768}, Size{1400, 1000}, Size{1024, 768}}) {
    Resize(size.w, size.h);
    for (int exam : {6, 3, 1, 2, 4, 5, 11, 12, 13, 14, 17, 18}) {
      SCOPED_TRACE(testing::Message() << "exercise " << exam << " at " << size.w << "x" << size.h);
      Choose(exam);
      QWidget* panel = Get("PKrytka")->parentWidget();
      QWidget* sheet = panel->parentWidget();
      const int left = panel->x();
      const int right = sheet->width() - panel->x() - panel->width();
      if (panel->width() <= sheet->width()) {
        EXPECT_LE(std::abs(left - right), 1) << left << " / " << right;
      }
      EXPECT_EQ(OutsideControls(), QStringList());
    }
  }
}

// The other pages are centred from their own size too.
TEST_F(PageFitTest, AboutResultsAndSettingsPanelsStayCentredAfterAResize) {
  for (const char* button : {"SBAbout", "SBResults", "SBSettings"}) {
    Get<QAbstractButton>(button)->click();
    for (int w : {1024, 1500}) {
      Resize(w, 900);
      QWidget* page = form_->PC()->currentWidget();
      QWidget* panel = nullptr;
      for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && (!panel || child->width() > panel->width())) panel = child;
      ASSERT_NE(panel, nullptr) << button;
      if (panel->width() < page->width()) {
        EXPECT_LE(std::abs(panel->x() - (page->width() - panel->x() - panel->width())), 1) << button << " at " << w;
      }
    }
  }
}

// Escape and the close button cancel the text dialog: nothing typed counts.
TEST_F(PageFitTest, EscapeInTheTextDialogCancels) {
  struct Case {
    const char* what;
    std::function<void(QWidget*)> leave;
    QString expected;
  };
  const std::vector<Case> cases = {
      {"Escape", [](QWidget* w) { QTest::keyClick(qobject_cast<TFEdit*>(w)->EText(), Qt::Key_Escape); }, QString()},
      {"close", [](QWidget* w) { w->close(); }, QString()},
      {"Enter, Enter",  // the name, then the school year
       [](QWidget* w) {
         QTest::keyClick(qobject_cast<TFEdit*>(w)->EText(), Qt::Key_Return);
         QTest::keyClick(qobject_cast<TFEdit*>(w)->SEClass(), Qt::Key_Return);
       },
       QStringLiteral("Jana")},
  };
  for (const Case& c : cases) {
    test::OnModal(QStringLiteral("TFEdit"), [&c](QWidget* w) {
      QTest::keyClicks(qobject_cast<TFEdit*>(w)->EText(), QStringLiteral("Jana"));
      c.leave(w);
    });
    EXPECT_EQ(form_->AskText(QStringLiteral("PRIDAŤ NOVÉHO POUŽÍVATEĽA"), QStringLiteral("Meno:"), 30), c.expected)
        << c.what;
  }
}

// A stored task count survives a look at an exercise with a smaller maximum;
// an exercise never used starts with ten.
TEST_F(PageFitTest, TaskCountIsKeptPerExercise) {
  Choose(6);
  auto* limit = Get<QSpinBox>("SELimit");
  ASSERT_GE(limit->maximum(), 50);
  limit->setValue(50);
  Choose(3);
  EXPECT_LT(limit->maximum(), 50);
  Choose(6);
  EXPECT_EQ(limit->value(), 50);
  Choose(5);
  EXPECT_EQ(limit->value(), 10);
}

// After a change of user no exercise of the one before stays ready to start.
TEST_F(PageFitTest, ChangeOfUserShowsTheAboutPage) {
  Choose(1);
  ASSERT_EQ(form_->PC()->currentWidget(), static_cast<QWidget*>(form_->runPage()));
  test::ClickInModal(QStringLiteral("TFQuestion"), QStringLiteral("SBA"));
  test::OnModal(QStringLiteral("TFLogin"),
                [](QWidget* w) { w->findChild<QAbstractButton*>(QStringLiteral("SBLogin"))->click(); });
  form_->SBMenuLoginClick();
  EXPECT_EQ(form_->PC()->currentWidget()->objectName(), QStringLiteral("TSAbout"));
}

// The login window is used with the keyboard: the arrows choose, Enter logs in.
TEST_F(PageFitTest, LoginWindowWithArrowsAndEnter) {
  form_->store().AddUser(QStringLiteral("Anna"), 2);
  form_->store().AddUser(QStringLiteral("Boris"), 3);
  test::ClickInModal(QStringLiteral("TFQuestion"), QStringLiteral("SBA"));
  test::OnModal(QStringLiteral("TFLogin"), [](QWidget* w) {
    QWidget* grid = w->focusWidget();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->objectName(), QStringLiteral("SGLogin"));
    QTest::keyClick(grid, Qt::Key_Home);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Return);
    if (w->isVisible()) w->findChild<QAbstractButton*>(QStringLiteral("SBLogin"))->click();  // the test goes on
  });
  form_->SBMenuLoginClick();
  EXPECT_EQ(form_->UserName(), QStringLiteral("Boris"));
}

// Exercise 17 always runs in teaching mode, and its start page says so.
TEST_F(PageFitTest, ReadingExerciseOffersNoTestingMode) {
  Choose(17);
  EXPECT_FALSE(Get("CBEdu")->isVisible());
  EXPECT_TRUE(Get("LEduFixed")->isVisible());
  EXPECT_EQ(Get<QLabel>("LEduFixed")->text(), QString::fromUtf8("vyučujúci režim"));
  Choose(1);
  EXPECT_TRUE(Get("CBEdu")->isVisible());
  EXPECT_FALSE(Get("LEduFixed")->isVisible());
}

// The result dialog has no system frame (its own caption bar drags it) and
// opens in the middle of the screen, wherever the main window is.
TEST_F(PageFitTest, ResultDialogIsFramelessAndCentredOnTheScreen) {
  form_->move(0, 0);
  TFResults* dialog = form_->FResults();
  EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
  dialog->show();
  QCoreApplication::processEvents();
  const QPoint centre = dialog->geometry().center();
  const QPoint screen = dialog->screen()->availableGeometry().center();
  EXPECT_LE((centre - screen).manhattanLength(), 2);
  dialog->hide();
}

}  // namespace
}  // namespace mirvel

namespace mirvel {
namespace {

// The spelling pages in the middle of a task, in the largest task font at the
// smallest window: nothing sticks out (the word list of exercise 10 included).
TEST_F(PageFitTest, SpellingPagesFitDuringATask) {
  Resize(1024, 768);
  Get<QComboBox>("CBFontSize")->setCurrentIndex(0);
  for (int exam : {5, 6, 7, 8, 9, 10}) {
    SCOPED_TRACE(testing::Message() << "exercise " << exam);
    Choose(exam);
    Get<QComboBox>("CBEdu")->setCurrentIndex(exam == 10 ? 1 : 0);
    Get<QAbstractButton>("SBStartStop1")->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(form_->Running());
    EXPECT_EQ(OutsideControls(), QStringList());
    if (exam == 10) {
      Get("Panel6")->hide();
      Get("PVariants10")->show();
      EXPECT_EQ(OutsideControls(), QStringList());
    }
    form_->Engine()->AbandonRun(false);
  }
}

// Exercises 11 to 13 with each aid and each gap on screen, in every task
// font the settings offer: nothing sticks out at 1024 x 768.
TEST_F(PageFitTest, GrammarAidsFitDuringATask) {
  Resize(1024, 768);
  auto* sizes = Get<QComboBox>("CBFontSize");
  for (int size = 0; size < sizes->count(); ++size) {
    sizes->setCurrentIndex(size);
    for (int exam : {11, 12, 13}) {
      for (int mode : {1, 0}) {
        SCOPED_TRACE(testing::Message() << "exercise " << exam << " mode " << mode << " font "
                                        << sizes->currentText().toStdString());
        Choose(exam);
        Get<QComboBox>("CBEdu")->setCurrentIndex(mode);
        Get<QAbstractButton>("SBStartStop1")->click();
        QCoreApplication::processEvents();
        ASSERT_TRUE(form_->Running());
        EXPECT_EQ(OutsideControls(), QStringList());
        form_->Engine()->AbandonRun(false);
      }
    }
  }
}

// The pages of exercises 14 to 18 during a run, the reading aid on and the
// buzzer held, in every task font the settings offer: nothing sticks out at
// 1024 x 768.
TEST_F(PageFitTest, LengthAndReadingPagesFitDuringARun) {
  Resize(1024, 768);
  auto* sizes = Get<QComboBox>("CBFontSize");
  for (int size = 0; size < sizes->count(); ++size) {
    sizes->setCurrentIndex(size);
    for (int exam : {14, 15, 16, 17, 18}) {
      SCOPED_TRACE(testing::Message() << "exercise " << exam << " font " << sizes->currentText().toStdString());
      Choose(exam);
      if (exam != 17) Get<QComboBox>("CBEdu")->setCurrentIndex(1);
      Get<QAbstractButton>("SBStartStop1")->click();
      ASSERT_TRUE(form_->Running());
      if (exam == 17) Get<QAbstractButton>("SBHelp17")->click();
      if (exam == 18) QTest::mousePress(Get("SBHold18"), Qt::LeftButton);
      QCoreApplication::processEvents();
      if (exam == 18) {
        EXPECT_TRUE(Get("PBBzzz")->isVisible());
      }
      EXPECT_EQ(OutsideControls(), QStringList());
      if (exam == 18) QTest::mouseRelease(Get("SBHold18"), Qt::LeftButton);
      form_->Engine()->AbandonRun(false);
    }
  }
}

}  // namespace
}  // namespace mirvel
