/*
 * Tests for the run page of TForm1. Each test builds and shows a fresh main form on a temporary
 * data folder, then chooses exercises by triggering entries of the run menu and checks the labels,
 * sheet, cover panel, settings tabs and dependent controls that the choice sets up. Task counting
 * is replaced through SetTaskCounting, so the numbers in LCount come from the test's lambdas.
 * Check lists are driven by real mouse clicks and key presses, so the tests cover recounting and
 * the rule that a list keeps at least one check mark. The last test checks ReadControlValues and
 * CurrentControlValues, which read values by object name.
 */
#include "app/runpage.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <set>
#include <vector>

#include "app/checklistbox.h"
#include "app/exercisesettingstabs.h"
#include "app/tform1.h"
#include "support/testdata.h"

namespace mirvel {
namespace {

// The expected texts contain non-ASCII letters given as UTF-8 literals, so they must be decoded as
// UTF-8; QLatin1String would turn each multibyte letter into several wrong characters.
QString U(const char* text) { return QString::fromUtf8(text); }

// folder_ is declared before form_, so members are destroyed in reverse order and the form goes
// first, before its data folder is removed.
class RunPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The temporary data folder must exist before Create opens the store; an ASSERT in SetUp ends
    // the test there.
    ASSERT_TRUE(folder_.ok());
    form_ = std::make_unique<TForm1>();
    QString message, detail;
    // Create reports a failure through message and detail, which are streamed into the assertion
    // so the reason shows in the test log.
    ASSERT_TRUE(form_->Create(&message, &detail)) << message.toStdString() << " " << detail.toStdString();
    form_->CreateSecondaryWindows();
    form_->store().PutSetting(QStringLiteral("CHBLogin"), 2, QStringLiteral("1"));
    // The spy is made before show(), so a FirstShowFinished emitted during show() is already
    // counted; count() > 0 then skips a wait for a signal that has already gone by.
    QSignalSpy first_show(form_.get(), &TForm1::FirstShowFinished);
    form_->show();
    ASSERT_TRUE(first_show.count() > 0 || first_show.wait(10000));
  }

  template <typename T = QWidget>
  T* Get(const QString& name) {
    // A missing name records a non-fatal failure naming the control and returns nullptr.
    T* w = form_->Control<T>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }
  template <typename T = QWidget>
  T* Get(const char* name) {
    return Get<T>(QLatin1String(name));
  }

  // Run-menu entries are actions named SubMenu<n> under PMRun1, where n is the exercise number.
  QAction* Entry(int exam_no) { return FindControl<QAction>(form_->PMRun1(), QStringLiteral("SubMenu%1").arg(exam_no)); }

  void Choose(int exam_no) {
    QAction* entry = Entry(exam_no);
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    // Lets queued work started by the trigger finish before the test reads the controls.
    QCoreApplication::processEvents();
  }

  // Every task count answers `matching` for a filtered count and `total` for all rows.
  void CountWith(int matching, int total) {
    // The filter text only has to be non-empty. The page asks with an empty filter for the total,
    // so CountWith(30, 40) shows 30 selected tasks in LCount and 40 in LCount2.
    form_->runPage()->SetTaskCounting([](int, const ControlValues&) { return QStringLiteral("WHERE x"); },
                                      [matching, total](int, const QString& filter) {
                                        return filter.isEmpty() ? total : matching;
                                      });
  }

  // Returns a set of object names, so a comparison ignores the order of the tabs.
  std::set<QString> VisibleTabs() {
    auto* tabs = Get<QTabWidget>("PCSet");
    std::set<QString> out;
    for (int i = 0; i < tabs->count(); ++i)
      out.insert(tabs->widget(i)->objectName());
    return out;
  }

  void SetCombo(const char* name, const char* item) {
    auto* box = Get<QComboBox>(name);
    const int index = box->findText(U(item));
    // findText gives -1 for an unknown item; stopping here keeps setCurrentIndex(-1) from clearing
    // the box. setCurrentIndex emits its signals, so dependent controls react at once.
    ASSERT_GE(index, 0) << item;
    box->setCurrentIndex(index);
  }

  // Clicks the check mark of a check list's item.
  void ClickCheckMark(QListWidget* list, int row) {
    const QRect r = list->visualItemRect(list->item(row));
    // The click lands 10 px in from the item's left edge at its vertical centre. The click at
    // r.right() - 4 further down hits the item's text instead.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 10, r.center().y()));
  }

  test::TempDataFolder folder_;
  std::unique_ptr<TForm1> form_;
};

TEST_F(RunPageTest, MenuFollowsTheSchoolYear) {
  // Each year's set contains the previous one: year 1 opens 8 exercises and year 4 opens all 18.
  const std::vector<std::set<int>> open_by_year = {
      {1, 2, 3, 4, 5, 14, 15, 18},
      {1, 2, 3, 4, 5, 14, 15, 18, 6, 7, 8, 9, 17},
      {1, 2, 3, 4, 5, 14, 15, 18, 6, 7, 8, 9, 17, 10, 11, 13},
      {1, 2, 3, 4, 5, 14, 15, 18, 6, 7, 8, 9, 17, 10, 11, 13, 12, 16},
  };
  for (int year = 1; year <= 4; ++year) {
    form_->store().SetUserClass(form_->UserName(), year);
    // The class is stored for the current user, then ApplyCurrentUser is called so the menu is
    // enabled again from the stored class.
    form_->ApplyCurrentUser();
    const std::set<int>& open = open_by_year[year - 1];
    for (int n = 1; n <= 18; ++n) {
      QAction* entry = Entry(n);
      ASSERT_NE(entry, nullptr) << n;
      // Comparing isEnabled with membership fails on both a wrongly enabled entry and a wrongly
      // disabled one.
      EXPECT_EQ(entry->isEnabled(), open.count(n) == 1) << "year " << year << ", exercise " << n;
    }
  }
}

TEST_F(RunPageTest, ChoosingAnExerciseShowsItsSheetTitlesAndTabs) {
  struct Case {
    int exam;
    const char* title;
    const char* sheet;
    const char* panel;
    std::set<QString> tabs;
  };
  // Exercises that share a sheet also share a panel (1 and 2 use TS11 and PMain1; 6, 9 and 12 use
  // TS16 and PMain6). Exercise 9 shows only the common TSSet tab, and 12 shows two more.
  const Case cases[] = {
      {1, "Sluchové cvičenia - Dopĺňanie jedného písmena", "TS11", "PMain1", {"TSSet", "TSSet1"}},
      {2, "Sluchové cvičenia - Skladanie slova z písmen", "TS11", "PMain1", {"TSSet", "TSSet2"}},
      {6, "Gramatické cvičenia - Spoluhlásky - slová s i/y po d/t/n", "TS16", "PMain6", {"TSSet", "TSSet6"}},
      {9, "Gramatické cvičenia - Rozlišovanie ä/e", "TS16", "PMain6", {"TSSet"}},
      {12, "Gramatické cvičenia - Písanie prídavných mien", "TS16", "PMain6", {"TSSet", "TSSet12", "TSSet12plus"}},
      {17, "Cvičenia čítania - Čítanie nezmyselných slabík", "TS17", "PMain7", {"TSSet", "TSSET17"}},
      {3, "Zrakové cvičenia - Zraková diferenciácia", "TS13", "PMain3", {"TSSet", "TSSet3"}},
  };
  CountWith(30, 40);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exam);
    Choose(c.exam);
    EXPECT_EQ(form_->CurrentExam(), c.exam);
    EXPECT_EQ(form_->PC()->currentWidget(), form_->runPage());
    EXPECT_EQ(Get<QLabel>("LExam")->text(), U(c.title));
    const QStringList parts = U(c.title).split(QStringLiteral(" - "));
    EXPECT_EQ(Get<QLabel>("LInfo")->text(), parts.first());
    // LInfo holds the title up to the first " - " and LInfoPlus holds the rest; the +3 skips the
    // separator. For exercise 1, LInfo is "Sluchové cvičenia" and LInfoPlus is "Dopĺňanie jedného
    // písmena".
    EXPECT_EQ(Get<QLabel>("LInfoPlus")->text(), U(c.title).mid(parts.first().size() + 3));
    EXPECT_EQ(Get<QStackedWidget>("PC2")->currentWidget()->objectName(), QLatin1String(c.sheet));
    // PKrytka is moved onto the chosen exercise's main panel and shown there.
    EXPECT_EQ(Get("PKrytka")->parentWidget()->objectName(), QLatin1String(c.panel));
    EXPECT_FALSE(Get("PKrytka")->isHidden());
    EXPECT_EQ(VisibleTabs(), c.tabs);
    auto* tabs = Get<QTabWidget>("PCSet");
    // Every choice returns PCSet to its common TSSet tab.
    EXPECT_EQ(tabs->currentWidget()->objectName(), QStringLiteral("TSSet"));
  }
  // Exercise 12 is used for the titles because it is the case with three tabs.
  Choose(12);
  auto* tabs = Get<QTabWidget>("PCSet");
  EXPECT_EQ(tabs->tabText(tabs->indexOf(Get("TSSet"))), U("Počet úloh a časovač"));
  EXPECT_EQ(tabs->tabText(tabs->indexOf(Get("TSSet12"))), U("Nastavenia cvičenia"));
  EXPECT_EQ(tabs->tabText(tabs->indexOf(Get("TSSet12plus"))), U("Ďalšie nastavenia"));
}

TEST_F(RunPageTest, FreshUserGetsTenTasksTenSecondsAndNoTimer) {
  // Matching equals total here, so nothing is filtered out.
  CountWith(50, 50);
  Choose(5);
  EXPECT_EQ(Get<QSpinBox>("SELimit")->value(), 10);
  EXPECT_EQ(Get<QSpinBox>("SETaskTime")->value(), 10);
  EXPECT_FALSE(Get<QCheckBox>("CHBTimer")->isChecked());
  EXPECT_EQ(Get<QLabel>("LGCount")->text(), QStringLiteral("0/0"));
  EXPECT_EQ(Get<QLabel>("LMark")->text(), QStringLiteral("-"));
  EXPECT_EQ(Get<QLabel>("LUser")->text(), form_->UserName());
}

TEST_F(RunPageTest, CountsLimitTheTaskCountAndCoverTheStart) {
  struct Case {
    int exam;
    int matching;
    int total;
    const char* setup;  // what is switched before counting
    int selected;       // LCount
    int limit;          // SELimit afterwards (10 before)
    bool covered;
  };
  // Tracing the cases: exercise 2 shows the matching count itself, and the limit drops from 10 to
  // 7 when only 7 tasks match. Exercise 3 counts whole screens of five, so 23 gives 4 and 3 gives
  // 0. Exercise 17 with rows gives 60/6 = 10 and with pairs gives 60/3 = 20. With no selectable
  // task the start is covered.
  const Case cases[] = {
      {2, 30, 40, "", 30, 10, false},
      {2, 7, 40, "", 7, 7, false},
      {2, 0, 40, "", 0, 2, true},
      {3, 23, 40, "", 4, 4, false},           // five rows per screen
      {3, 3, 40, "", 0, 3, true},             // not one screen of tasks
      {17, 60, 90, "row", 10, 10, false},     // six texts per line
      {17, 60, 90, "row+dual", 20, 10, false},  // three pairs per line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.exam << " " << c.matching << " " << c.setup);
    CountWith(c.matching, c.total);
    // The maximum and the value are reset for each case, so every case starts from 10 whatever the
    // previous case lowered the limit to.
    Get<QSpinBox>("SELimit")->setMaximum(20);
    Get<QSpinBox>("SELimit")->setValue(10);
    if (c.exam == 17) {
      SetCombo("CBType17", "stredne ťažká obtiažnosť");
      // Both setups start with "row", so CHBRow17 is always on; only "row+dual" also turns on
      // CHBDual17. They are set before Choose so the count already uses them.
      Get<QCheckBox>("CHBRow17")->setChecked(QLatin1String(c.setup).startsWith(QLatin1String("row")));
      Get<QCheckBox>("CHBDual17")->setChecked(QLatin1String(c.setup).endsWith(QLatin1String("dual")));
    }
    Choose(c.exam);
    EXPECT_EQ(Get<QLabel>("LCount")->text(), U("Počet vybraných úloh: %1").arg(c.selected));
    // The tag keeps the unscaled matching count, e.g. 23 for exercise 3 while the text shows 4.
    EXPECT_EQ(Get<QLabel>("LCount")->property("tag").toInt(), c.matching);
    EXPECT_EQ(Get<QLabel>("LCount2")->text(), U("Počet všetkých úloh: %1").arg(c.total));
    EXPECT_EQ(Get<QLabel>("LMaxInfo")->text(), QStringLiteral("(max. %1)").arg(c.selected));
    EXPECT_EQ(Get<QSpinBox>("SELimit")->value(), c.limit);
    // PStartKrytka must be visible exactly in the covered cases and hidden in all others.
    EXPECT_EQ(Get("PStartKrytka")->isHidden(), !c.covered);
  }
}

TEST_F(RunPageTest, DependentControlsFollowTheirSettings) {
  struct Case {
    int exam;
    const char* combo;  // or a spin edit, with the item as its value
    const char* item;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
  };
  const Case cases[] = {
      {6, "CBType6", "vety", {}, {"CHLB6pos"}},
      {6, "CBType6", "slová", {"CHLB6pos"}, {}},
      {10, "CBType10", "slovné spojenia", {}, {"CHLBBPM10"}},
      {10, "CBType10", "slová", {"CHLBBPM10"}, {}},
      {12, "CBType12", "vety", {}, {"CHLBPM12"}},
      {12, "CBType12", "slovné spojenia", {"CHLBPM12"}, {}},
      {17, "CBType17", "stredne ťažká obtiažnosť", {"CHBRow17", "CHBDual17"}, {}},
      {17, "CBType17", "ťažká obtiažnosť", {}, {"CHBRow17", "CHBDual17"}},
      {17, "CBType17", "ľahká obtiažnosť", {}, {"CHBRow17", "CHBDual17"}},
      {3, "SEMaxLength2", "2", {}, {"CBLetters2"}},
      {3, "SEMaxLength2", "1", {"CBLetters2"}, {}},
      {5, "CBEdu", "vyučujúci režim", {}, {"CHBTimer", "SETaskTime", "LSek"}},
      {5, "CBEdu", "skúšajúci režim", {"CHBTimer", "SETaskTime", "LSek"}, {}},
      {17, "CBEdu", "skúšajúci režim", {}, {"CHBTimer", "SETaskTime", "LSek"}},
  };
  CountWith(30, 40);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.exam << " " << c.combo << " " << c.item);
    Choose(c.exam);
    // form_->Control is used instead of Get, so a name that is not a spin box falls through to the
    // combo box without recording a failure.
    if (auto* spin = form_->Control<QSpinBox>(QLatin1String(c.combo))) {
      spin->setValue(QString::fromUtf8(c.item).toInt());
    } else {
      SetCombo(c.combo, c.item);
    }
    for (const char* name : c.shown) EXPECT_FALSE(Get(name)->isHidden()) << name;
    for (const char* name : c.hidden) EXPECT_TRUE(Get(name)->isHidden()) << name;
    // Values set silently (as the stored settings are) are followed at the next choice.
    Choose(c.exam);
    for (const char* name : c.shown) EXPECT_FALSE(Get(name)->isHidden()) << name;
    for (const char* name : c.hidden) EXPECT_TRUE(Get(name)->isHidden()) << name;
  }
  SetCombo("CBEdu", "skúšajúci režim");
  Choose(10);
  SetCombo("CBType10", "slová");
  // With words, CHBIIYY10 sits at x 480; with phrases, CHLBBPM10 is hidden and the check box takes
  // its place.
  EXPECT_EQ(Get("CHBIIYY10")->x(), 480);
  SetCombo("CBType10", "slovné spojenia");
  EXPECT_EQ(Get("CHBIIYY10")->x(), Get("CHLBBPM10")->x());
}

TEST_F(RunPageTest, StoredValuesRestoredSilentlyAreFollowedWhenChosen) {
  CountWith(30, 40);
  {
    const QSignalBlocker block(Get<QComboBox>("CBType12"));
    // Blocked signals give the change no reaction yet, so CHLBPM12 stays visible until Choose(12)
    // reads the type again.
    SetCombo("CBType12", "vety");
  }
  EXPECT_FALSE(Get("CHLBPM12")->isHidden());
  Choose(12);
  EXPECT_TRUE(Get("CHLBPM12")->isHidden());
}

TEST_F(RunPageTest, ACheckListNeverLosesItsLastCheckMark) {
  int counts = 0;
  form_->runPage()->SetTaskCounting(
      [](int, const ControlValues& v) {
        int n = 0;
        for (bool on : v.Checks(QStringLiteral("CHLB2"))) n += on ? 1 : 0;
        return QStringLiteral("%1").arg(n);
      },
      [&counts](int, const QString& filter) {
        ++counts;
        return filter.isEmpty() ? 100 : filter.toInt() * 10;
      });
  Choose(2);
  auto* list = Get<CheckListBox>("CHLB2");
  ASSERT_EQ(list->count(), 12);
  // SetChecked is not blocked here, so checking items 3 and 4 already recounts, giving 20.
  for (int i = 0; i < list->count(); ++i) list->SetChecked(i, i == 3 || i == 4);
  EXPECT_EQ(Get<QLabel>("LCount")->text(), U("Počet vybraných úloh: 20"));

  // A click on a check mark toggles it and recounts.
  ClickCheckMark(list, 4);
  EXPECT_FALSE(list->IsChecked(4));
  EXPECT_EQ(Get<QLabel>("LCount")->text(), U("Počet vybraných úloh: 10"));

  // Unchecking the only checked item checks it again at once.
  ClickCheckMark(list, 3);
  EXPECT_TRUE(list->IsChecked(3));
  EXPECT_EQ(list->CheckedCount(), 1);
  EXPECT_EQ(Get<QLabel>("LCount")->text(), U("Počet vybraných úloh: 10"));
  EXPECT_TRUE(Get("PStartKrytka")->isHidden());

  // The keyboard recounts too.
  list->setFocus();
  list->setCurrentRow(0);
  // The number of counts is compared so that a Space key press is shown to recount, not only to
  // toggle.
  const int before = counts;
  QTest::keyClick(list, Qt::Key_Space);
  EXPECT_TRUE(list->IsChecked(0));
  EXPECT_GT(counts, before);
  EXPECT_EQ(Get<QLabel>("LCount")->text(), U("Počet vybraných úloh: 20"));

  // A list left with no check mark (restored silently) gets back the item
  // named by its tag at the next mouse release.
  {
    const QSignalBlocker block(list);
    // Signals are blocked so the list is left with no check mark and nothing reacts yet.
    for (int i = 0; i < list->count(); ++i) list->SetChecked(i, false);
  }
  list->setProperty("tag", 5);
  const QRect r = list->visualItemRect(list->item(7));
  // The click hits the text near the right edge of item 7, not its check mark. The item restored
  // is 5, the one the tag names, and one checked item counts as 10.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(r.right() - 4, r.center().y()));
  EXPECT_EQ(list->CheckedCount(), 1);
  EXPECT_TRUE(list->IsChecked(5));
  EXPECT_EQ(Get<QLabel>("LCount")->text(), U("Počet vybraných úloh: 10"));
}

TEST_F(RunPageTest, FirstShowingLeavesEveryCheckListWithACheckMark) {
  auto* tabs = qobject_cast<ExerciseSettingsTabs*>(Get<QTabWidget>("PCSet"));
  ASSERT_NE(tabs, nullptr);
  const QList<CheckListBox*> lists = tabs->CheckLists();
  // ExerciseSettingsTabs exposes eleven check lists.
  ASSERT_EQ(lists.size(), 11);
  for (CheckListBox* list : lists) {
    const QSignalBlocker block(list);
    for (int i = 0; i < list->count(); ++i) list->SetChecked(i, false);
  }
  form_->runPage()->KeepAllListsChecked();
  for (CheckListBox* list : lists) {
    // Every item was checked before, so the last one found is checked again.
    EXPECT_EQ(list->CheckedCount(), 1) << list->objectName().toStdString();
    EXPECT_TRUE(list->IsChecked(list->count() - 1)) << list->objectName().toStdString();
    // Every control of the exercise tabs is a direct child of its tab.
    EXPECT_TRUE(list->parentWidget()->objectName().startsWith(QLatin1String("TSSet"), Qt::CaseInsensitive));
  }
}

// Exercise 6 with words offers no choice that leaves too few tasks (foreign
// words starting with ni/ny alone): whichever control would complete it, its
// item is disabled with the reason, and the reason shows on the tab.
TEST_F(RunPageTest, Exercise6RefusesChoicesThatLeaveTooFewTasks) {
  Choose(6);
  SetCombo("CBType6", "slová");
  SetCombo("CBException6", "výnimky a cudzie slová");
  auto* dtn = Get<CheckListBox>("CHLB6dtn");
  auto* pos = Get<CheckListBox>("CHLB6pos");
  auto* reason = Get<QLabel>("LRefused6");
  // Reads the number after the colon of LCount's text, e.g. "...: 30" gives 30.
  auto count = [this] { return Get<QLabel>("LCount")->text().section(':', 1).trimmed().toInt(); };
  const QString why = U("Výnimiek a cudzích slov s ni/ny na začiatku je príliš málo na samostatné precvičovanie.");
  EXPECT_TRUE(reason->isHidden());

  // ni/ny alone, then the positions down to the start: the last step is
  // refused as soon as it is the next one.
  ClickCheckMark(dtn, 0);
  ClickCheckMark(dtn, 1);
  // The three items are di/dy, ti/ty and ni/ny, so two clicks leave ni/ny alone.
  ASSERT_EQ(dtn->CheckMarks(), QVector<bool>({false, false, true}));
  EXPECT_TRUE(reason->isHidden());
  ClickCheckMark(pos, 1);
  EXPECT_FALSE(pos->item(2)->flags() & Qt::ItemIsEnabled);
  EXPECT_EQ(pos->item(2)->toolTip(), why);
  EXPECT_FALSE(reason->isHidden());
  EXPECT_EQ(reason->text(), why);
  // A click on the disabled item leaves its check mark, so the position stays checked.
  ClickCheckMark(pos, 2);
  EXPECT_TRUE(pos->IsChecked(2));
  EXPECT_GE(count(), 10);

  // With the start and the end, ni/ny cannot lose its company either way.
  ClickCheckMark(dtn, 0);
  ClickCheckMark(pos, 2);
  ASSERT_EQ(pos->CheckMarks(), QVector<bool>({true, false, false}));
  // Unchecking di/dy would leave ni/ny alone at the start, so that item is disabled. Item 2 stays
  // enabled, because dropping ni/ny still leaves di/dy.
  EXPECT_FALSE(dtn->item(0)->flags() & Qt::ItemIsEnabled);
  ClickCheckMark(dtn, 0);
  EXPECT_TRUE(dtn->IsChecked(0));
  EXPECT_EQ(dtn->item(0)->toolTip(), why);
  EXPECT_TRUE(dtn->item(2)->flags() & Qt::ItemIsEnabled);
  EXPECT_GE(count(), 10);

  // ni/ny at the start of common words: the foreign words are not offered.
  SetCombo("CBException6", "bežná slovná zásoba");
  ClickCheckMark(dtn, 0);
  ASSERT_EQ(dtn->CheckMarks(), QVector<bool>({false, false, true}));
  auto* exception = Get<QComboBox>("CBException6");
  auto* model = qobject_cast<QStandardItemModel*>(exception->model());
  ASSERT_NE(model, nullptr);
  EXPECT_FALSE(model->item(1)->isEnabled());
  EXPECT_EQ(model->item(1)->toolTip(), why);
  exception->setFocus();
  // Down from the common vocabulary passes over the disabled foreign-word item and lands on the
  // next one.
  QTest::keyClick(exception, Qt::Key_Down);
  EXPECT_EQ(exception->currentText(), U("všetko spolu"));
  EXPECT_GE(count(), 10);

  // Sentences have no positions to choose: nothing is refused.
  SetCombo("CBType6", "vety");
  EXPECT_TRUE(reason->isHidden());
  // Switching to sentences enables the foreign-word item again and hides the reason label.
  EXPECT_TRUE(model->item(1)->isEnabled());
}

// Settings stored in the refused state are widened to the whole vocabulary.
TEST_F(RunPageTest, Exercise6WidensRefusedSettingsRestoredSilently) {
  // Exercise 1 is chosen first, so exercise 6's controls are changed while another exercise is
  // current. With blocked signals they hold a refused state until Choose(6) widens the vocabulary.
  Choose(1);
  {
    const QSignalBlocker block_exception(Get<QComboBox>("CBException6"));
    const QSignalBlocker block_dtn(Get<QListWidget>("CHLB6dtn"));
    const QSignalBlocker block_pos(Get<QListWidget>("CHLB6pos"));
    SetCombo("CBType6", "slová");
    SetCombo("CBException6", "výnimky a cudzie slová");
    for (int i = 0; i < 3; ++i) {
      Get<CheckListBox>("CHLB6dtn")->SetChecked(i, i == 2);
      Get<CheckListBox>("CHLB6pos")->SetChecked(i, i == 0);
    }
  }
  Choose(6);
  EXPECT_EQ(Get<QComboBox>("CBException6")->currentText(), U("všetko spolu"));
  EXPECT_GE(Get<QLabel>("LCount")->text().section(':', 1).trimmed().toInt(), 10);
}

TEST_F(RunPageTest, SettingsValuesAreReadOffTheTabs) {
  SetCombo("CBType6", "vety");
  Get<QSpinBox>("SERow2")->setValue(7);
  Get<QCheckBox>("CHBIIYY7")->setChecked(true);
  auto* list = Get<CheckListBox>("CHLB6dtn");
  list->SetChecked(1, false);
  const ControlValues v = ReadControlValues(Get("PCSet"));
  EXPECT_EQ(v.Text(QStringLiteral("CBType6")), U("vety"));
  // The lower-case name finds CBType6, so lookups here ignore case; index 1 is the position of
  // "vety".
  EXPECT_EQ(v.Index(QStringLiteral("cbtype6")), 1);
  EXPECT_EQ(v.Value(QStringLiteral("SERow2")), 7);
  EXPECT_TRUE(v.Checked(QStringLiteral("CHBIIYY7")));
  EXPECT_EQ(v.Items(QStringLiteral("CHLB6dtn")), QStringList({"di/dy", "ti/ty", "ni/ny"}));
  EXPECT_EQ(v.Checks(QStringLiteral("CHLB6dtn")), QVector<bool>({true, false, true}));
  // CBException8, CBLetters2 and CHBChangePos12 are never touched here, so these values show what
  // the tabs hold after setup.
  EXPECT_EQ(v.Text(QStringLiteral("CBException8")), U("výnimky a cudzie slová"));
  EXPECT_EQ(v.Index(QStringLiteral("CBLetters2")), 2);
  EXPECT_TRUE(v.Checked(QStringLiteral("CHBChangePos12")));
  // CurrentControlValues also answers for CBEdu, which the test reads only from it and not from
  // ReadControlValues on PCSet.
  const ControlValues with_mode = form_->runPage()->CurrentControlValues();
  EXPECT_EQ(with_mode.Text(QStringLiteral("CBEdu")), U("skúšajúci režim"));
}

}  // namespace
}  // namespace mirvel
