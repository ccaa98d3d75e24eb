/*
 * Checks that a screen reader can use the main window: every visible control a user operates must
 * carry an accessible name. Unnamed walks the accessibility tree from a root and lists nameless
 * interactive nodes, with Interactive deciding which roles count. Each test first brings a screen,
 * settings tab or exercise run on screen and processes events, then expects that list to be empty.
 * Other tests read the tree directly to check menu entries and their disabled state, which
 * settings tabs claim to be on screen, and the texts given to drawn words and multi-line captions.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>

#include <functional>

#include "app/tform1.h"
#include "engine/texambox.h"
#include "engine/ui/runengine.h"
#include "exercises/texthelpers.h"
#include "results/resultspage.h"
#include "results/tfresults.h"
#include "settings/settingspage.h"
#include "users/mainwindowfixture.h"
#include "users/tflogin.h"

namespace mirvel {
namespace {

// Roles a user can reach or operate; only these must be named. Any other role falls to default and
// is not checked.
bool Interactive(QAccessible::Role role) {
  switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::PageTab:
    case QAccessible::Link:
    case QAccessible::MenuItem:
      return true;
    default:
      return false;
  }
}

// The visible interactive controls under root that a screen reader cannot
// name, each as "objectName (role)".
QStringList Unnamed(QObject* root) {
  QStringList out;
  // std::function lets the lambda call itself; the depth cap of 40 bounds the recursion.
  std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* iface, int depth) {
    if (!iface || depth > 40) return;
    for (int i = 0; i < iface->childCount(); ++i) {
      QAccessibleInterface* child = iface->child(i);
      // An invisible child is skipped together with its whole subtree, so controls on hidden pages
      // are never reported.
      if (!child || child->state().invisible) continue;
      if (Interactive(child->role()) && child->text(QAccessible::Name).trimmed().isEmpty()) {
        const QObject* o = child->object();
        // For example, a nameless push button called SB1 is listed as "SB1:QPushButton (role 43)";
        // a node without a QObject prints "?".
        out << QStringLiteral("%1 (role %2)").arg(o ? o->objectName() + QLatin1Char(':') + QLatin1String(o->metaObject()->className()) : QStringLiteral("?")).arg(int(child->role()));
      }
      // Table cells and list rows carry their own texts; their containers are what must be named.
      if (child->role() != QAccessible::Table && child->role() != QAccessible::List) walk(child, depth + 1);
    }
  };
  // If the root has no interface, walk returns at once and the list stays empty.
  walk(QAccessible::queryAccessibleInterface(root), 0);
  return out;
}

// The main-window fixture supplies form_, Get and FindControl.
class AccessibilityTest : public test::MainWindowTest {};

TEST_F(AccessibilityTest, EveryVisibleControlOfEveryScreenHasAName) {
  struct Screen {
    const char* name;
    std::function<QWidget*()> show;
  };
  // Each entry opens one screen and returns the widget whose tree is walked: the main window for
  // its own pages, and the widget itself for the menu and the separate windows.
  const std::vector<Screen> screens = {
      {"about page", [this] { Get<QAbstractButton>("SBAbout")->click(); return form_.get(); }},
      {"exercise 1", [this] { FindControl<QAction>(form_->PMRun1(), QStringLiteral("SubMenu1"))->trigger(); return form_.get(); }},
      {"exercise 2", [this] { FindControl<QAction>(form_->PMRun1(), QStringLiteral("SubMenu2"))->trigger(); return form_.get(); }},
      {"results page", [this] { Get<QAbstractButton>("SBResults")->click(); return form_.get(); }},
      {"exercise menu", [this] { return static_cast<QWidget*>(form_->PMRun1()); }},
      {"login window", [this] { form_->FLogin()->show(); return static_cast<QWidget*>(form_->FLogin()); }},
      {"result dialog", [this] { form_->FResults()->show(); return static_cast<QWidget*>(form_->FResults()); }},
  };
  for (const Screen& screen : screens) {
    QWidget* root = screen.show();
    // Lets layout and visibility settle before the tree is read.
    QCoreApplication::processEvents();
    // Joining gives one string, so a failure prints every nameless control at once and an empty
    // string means none.
    EXPECT_EQ(Unnamed(root).join(u'\n').toStdString(), "") << screen.name;
    // Separate windows are hidden again so they do not stay on screen for the next entry.
    if (root != form_.get()) root->hide();
  }
  Get<QAbstractButton>("SBSettings")->click();
  auto* tabs = form_->findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr);
  // Each tab is made current in turn because the walk skips invisible children, so only the
  // current tab's controls are checked.
  for (int i = 0; i < tabs->count(); ++i) {
    tabs->setCurrentIndex(i);
    QCoreApplication::processEvents();
    EXPECT_EQ(Unnamed(form_.get()).join(u'\n').toStdString(), "") << "settings tab " << tabs->tabText(i).toStdString();
  }
}

// The drop-down menus of the exercises are in the tree with their entries.
TEST_F(AccessibilityTest, ExerciseMenuShowsItsEntriesWithTheirStates) {
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(form_->PMRun1());
  ASSERT_NE(menu, nullptr);
  QStringList names;
  // Only the direct children, the top-level entries, are read; the submenu is matched by its
  // title.
  for (int i = 0; i < menu->childCount(); ++i) names << menu->child(i)->text(QAccessible::Name);
  EXPECT_TRUE(names.contains(QStringLiteral("Sluchové cvičenia"))) << names.join(u'|').toStdString();
  QMenu* hearing = form_->PMRun1()->findChild<QMenu*>(QStringLiteral("MainMenuC"));
  ASSERT_NE(hearing, nullptr);
  QAccessibleInterface* sub = QAccessible::queryAccessibleInterface(hearing);
  bool found = false;
  for (int i = 0; i < sub->childCount(); ++i) {
    if (sub->child(i)->text(QAccessible::Name) == QStringLiteral("Dopĺňanie jedného písmena")) {
      found = true;
      QAction* entry = FindControl<QAction>(form_->PMRun1(), QStringLiteral("SubMenu1"));
      // The entry found by its text is the SubMenu1 action, and its accessible disabled state must
      // follow the action's enabled flag.
      EXPECT_EQ(sub->child(i)->state().disabled, !entry->isEnabled());
    }
  }
  // Without this flag, a loop that never matched would pass silently.
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace mirvel

namespace mirvel {
namespace {

// The run page shows only the settings tabs of the chosen exercise; the
// others must not claim to be on screen.
TEST_F(AccessibilityTest, HiddenSettingsTabsAreNotOnScreenForAScreenReader) {
  // Choosing exercise 1 leaves PCSet showing only that exercise's tabs.
  FindControl<QAction>(form_->PMRun1(), QStringLiteral("SubMenu1"))->trigger();
  QCoreApplication::processEvents();
  auto* tabs = form_->Control<QTabWidget>(QStringLiteral("PCSet"));
  ASSERT_NE(tabs, nullptr);
  QStringList shown, claimed;
  for (int i = 0; i < tabs->count(); ++i)
    if (tabs->isTabVisible(i)) shown << tabs->tabText(i);
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(tabs->tabBar());
  ASSERT_NE(bar, nullptr);
  for (int i = 0; i < bar->childCount(); ++i) {
    QAccessibleInterface* tab = bar->child(i);
    // Only page tabs are compared; other children of the bar are left out.
    if (tab->role() == QAccessible::PageTab && !tab->state().invisible) claimed << tab->text(QAccessible::Name);
  }
  EXPECT_EQ(claimed, shown);
}

}  // namespace
}  // namespace mirvel

namespace mirvel {
namespace {

// The spelling pages in the middle of a task: answer buttons, the task text
// and the word list of exercise 10 all named.
TEST_F(AccessibilityTest, SpellingPagesInTheMiddleOfATask) {
  for (int exam : {5, 6, 7, 9, 10}) {
    FindControl<QAction>(form_->PMRun1(), QStringLiteral("SubMenu%1").arg(exam))->trigger();
    // Index 1 is the teaching mode, as the grammar test below also uses.
    Get<QComboBox>("CBEdu")->setCurrentIndex(1);
    Get<QAbstractButton>("SBStartStop1")->click();
    QCoreApplication::processEvents();
    // Stops here if the run did not start, because the check below would otherwise walk the start
    // page.
    ASSERT_TRUE(form_->Running()) << exam;
    EXPECT_EQ(Unnamed(form_.get()).join(u'\n').toStdString(), "") << "exercise " << exam;
    if (exam == 10) {
      // The word list is put on screen by hand in place of Panel6, since the walk ignores hidden
      // widgets.
      Get<QWidget>("PVariants10")->show();
      Get<QWidget>("Panel6")->hide();
      EXPECT_EQ(Unnamed(form_.get()).join(u'\n').toStdString(), "") << "word list";
    }
    // Ends the run so the next exercise can be chosen from the menu.
    form_->Engine()->AbandonRun(false);
  }
}

// Exercises 11 to 13 with their aids on screen (teaching mode) and with the
// parts of speech (testing mode): every button named, a caption of several
// lines as one name.
TEST_F(AccessibilityTest, GrammarAidsInTheMiddleOfATask) {
  struct Case {
    int exam;
    bool teaching;
    const char* aid;
  };
  // Three cases in teaching mode and two in testing mode, each naming the aid that must be on
  // screen.
  for (const Case c : {Case{11, true, "PTenTa11"}, Case{12, true, "PTTT12"}, Case{13, true, "PAux13"},
                       Case{13, false, "PSlovD13"}, Case{11, false, "Panel6"}}) {
    SCOPED_TRACE(testing::Message() << c.exam << (c.teaching ? " teaching" : " testing"));
    FindControl<QAction>(form_->PMRun1(), QStringLiteral("SubMenu%1").arg(c.exam))->trigger();
    Get<QComboBox>("CBEdu")->setCurrentIndex(c.teaching ? 1 : 0);
    Get<QAbstractButton>("SBStartStop1")->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(form_->Running());
    // The aid must be visible; otherwise the walk would skip it and the name check would pass
    // without testing it.
    EXPECT_TRUE(Get<QWidget>(c.aid)->isVisible());
    EXPECT_EQ(Unnamed(form_.get()).join(u'\n').toStdString(), "");
    if (c.exam == 12) {
      for (const char* name : {"SB12a", "SB12b"}) {
        auto* b = Get<QAbstractButton>(name);
        // Buttons hidden in the current task are skipped.
        if (!b->isVisible()) continue;
        const QString spoken = QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name);
        // A caption of several lines must reach the reader as one line, and the "pád" check shows
        // the caption text itself was used.
        EXPECT_FALSE(spoken.contains(u'\n')) << spoken.toStdString();
        EXPECT_TRUE(spoken.contains(QStringLiteral("pád"))) << spoken.toStdString();
      }
    }
    form_->Engine()->AbandonRun(false);
  }
}

// The pages of exercises 14 to 18 during a run: every control named, the
// drawn words and the reading line readable as text.
TEST_F(AccessibilityTest, LengthAndReadingPagesDuringARun) {
  for (int exam : {14, 15, 16, 17, 18}) {
    SCOPED_TRACE(exam);
    FindControl<QAction>(form_->PMRun1(), QStringLiteral("SubMenu%1").arg(exam))->trigger();
    // Exercise 17 has no mode choice; it runs only in teaching mode.
    if (exam != 17) Get<QComboBox>("CBEdu")->setCurrentIndex(1);
    Get<QAbstractButton>("SBStartStop1")->click();
    ASSERT_TRUE(form_->Running());
    // Brings up the reading aid of exercise 17 so its line is checked too.
    if (exam == 17) Get<QAbstractButton>("SBHelp17")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(Unnamed(form_.get()).join(u'\n').toStdString(), "");
    if (exam == 14 || exam == 17 || exam == 18) {
      // These pages are drawn, so their accessible name is the only text a screen reader gets.
      QWidget* canvas = Get<QWidget>(exam == 14 ? "I14" : exam == 17 ? "I17" : "I18");
      const QString text = QAccessible::queryAccessibleInterface(canvas)->text(QAccessible::Name);
      EXPECT_FALSE(text.isEmpty());
      if (exam != 17) {
        // For 14 and 18 the name must contain the task's solution with its length marks stripped.
        EXPECT_TRUE(text.contains(StripLengthMarks(form_->Engine()->Run()->GetSolution())));
      }
    }
    // The buzzer's entries are read out as lengths.
    if (exam == 18) {
      // After the buzzer button is clicked, the drawn entries must be read out as length words
      // such as "krátka".
      Get<QAbstractButton>("SBHold18")->click();
      const QString text =
          QAccessible::queryAccessibleInterface(Get<QWidget>("I18"))->text(QAccessible::Name);
      EXPECT_TRUE(text.contains(QString::fromUtf8("krátka"))) << text.toStdString();
    }
    form_->Engine()->AbandonRun(false);
  }
}

}  // namespace
}  // namespace mirvel
