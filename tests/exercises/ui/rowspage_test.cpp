/*
 * Tests the rows page of exercise 3, where each screen shows pattern rows with up to nine MarkCell
 * cells and an indicator per row. A row is answered right by marking every cell whose text equals
 * its pattern. RowsTest writes the exam3 table directly with Tasks and sets rows, columns, screens
 * and length with Configure before Start. The tests then mark cells with the mouse or the
 * keyboard, press OK and check indicator colours and accessible names, task outcomes, stored
 * counts and layout. The indicators are read from a zero-delay timer, which runs only while the
 * page waits after its judgement.
 */
#include "exercises/ui/rowspage.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "engine/texambox.h"
#include "engine/ui/answerkeys.h"
#include "engine/ui/runfixture.h"
#include "exercises/ui/markcell.h"
#include "store/resultstore.h"

namespace mirvel {
namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// IndicatorNames turns these colours into names and checks each row's accessible name against
// them.
const QColor kGood(0, 128, 0);
const QColor kBad(255, 0, 0);
const QColor kLate(255, 128, 0);

class RowsTest : public test::RunFixture {
 protected:
  // The task table holds exactly these tasks (pattern, look-alikes).
  void Tasks(const QList<std::pair<const char*, const char*>>& tasks) {
    Store& store = form_->store();
    // Emptying the table first makes the run draw only the tasks given here.
    store.Exec(store.ZQD(), QStringLiteral("DELETE FROM exam3"));
    int id = 0;
    for (const auto& [word, added] : tasks) {
      // The values are id, pattern, look-alikes separated by '/' and the pattern's length, so "ch"
      // is written with 2.
      store.Exec(store.ZQD(), QStringLiteral("INSERT INTO exam3 VALUES (%1, '%2', '%3', %4)")
                                  .arg(++id)
                                  .arg(U(word), U(added))
                                  .arg(U(word).size()));
    }
  }
  // n tasks of the same pattern.
  void SameTasks(int n, const char* word, const char* added) {
    QList<std::pair<const char*, const char*>> tasks;
    for (int i = 0; i < n; ++i) tasks.append(std::make_pair(word, added));
    Tasks(tasks);
  }

  void Configure(int rows, int columns, int screens, int length = 1) {
    Choose(3, 2);
    Get<QSpinBox>("SEMaxLength2")->setValue(length);
    Get<QComboBox>("CBLetters2")->setCurrentIndex(2);
    Get<QSpinBox>("SERow2")->setValue(rows);
    Get<QSpinBox>("SEColumn2")->setValue(columns);
    Get<QSpinBox>("SELimit")->setValue(screens);
  }

  // The cell names put the column before the row: Cell(2, 3) looks up "L32".
  MarkCell* Cell(int r, int c) { return form_->Control<MarkCell>(QStringLiteral("L%1%2").arg(c).arg(r)); }
  QString Pattern(int r) { return Get<QLabel>(QStringLiteral("LVzor%1").arg(r).toLatin1())->text(); }
  QLabel* Indicator(int r) { return Get<QLabel>(QStringLiteral("LI%1").arg(r).toLatin1()); }
  QColor IndicatorColour(int r) { return Indicator(r)->palette().color(QPalette::Window); }
  int Columns() { return Get<QSpinBox>("SEColumn2")->value(); }
  int ShownRows() {
    int n = 0;
    while (n < 10 && Get<QWidget>(QStringLiteral("PSD%1").arg(n + 1).toLatin1())->isVisible()) ++n;
    return n;
  }
  void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

  // Marks the copies of row r, and with a wrong one a look-alike as well.
  void MarkRow(int r, bool right) {
    // With right true no look-alike is ever marked; with false, the first non-copy cell is marked
    // along with all the copies.
    bool wrong_done = right;
    for (int c = 1; c <= Columns(); ++c) {
      MarkCell* cell = Cell(r, c);
      if (cell->text() == Pattern(r)) {
        Click(cell);
      } else if (!wrong_done) {
        Click(cell);
        wrong_done = true;
      }
    }
  }
  void OK() { Click(Get<QToolButton>("SBOK3")); }
  // Presses OK and returns the names of the first n indicators as the
  // judgement left them (read in the pause after it).
  QStringList JudgedIndicators(int n) {
    QStringList names;
    // The zero timer fires only if an event loop runs before click() returns, so names stays empty
    // when OK judges without a pause.
    QTimer::singleShot(0, form_.get(), [&] { names = IndicatorNames(n); });
    Get<QToolButton>("SBOK3")->click();
    return names;
  }
  QStringList IndicatorNames(int n) {
    QStringList names;
    for (int r = 1; r <= n; ++r) {
      const QColor c = IndicatorColour(r);
      const QString colour = c == kGood ? U("green") : c == kBad ? U("red") : c == kLate ? U("orange") : U("none");
      // Each accessible name must agree with the colour: the green, red and orange indicators have
      // their own names.
      EXPECT_TRUE(Indicator(r)->accessibleName() != U("správne") || colour == U("green"));
      EXPECT_TRUE(Indicator(r)->accessibleName() != U("nesprávne") || colour == U("red"));
      EXPECT_TRUE(Indicator(r)->accessibleName() != U("neskoro") || colour == U("orange"));
      names << Indicator(r)->accessibleName();
    }
    return names;
  }
  void AnswerScreen(bool right) {
    for (int r = 1; r <= ShownRows(); ++r) MarkRow(r, right);
    OK();
  }
};

// The copies in every row stay within the bounds of the column count, a
// look-alike that differs only in letter case is no copy, and each row is
// judged on its own.
TEST_F(RowsTest, TestingScreensJudgeEveryRowOnItsOwn) {
  struct Case {
    const char* pattern;
    const char* added;
    int columns;
    // fewest and most bound the number of copies drawn in each row for that pattern and column
    // count.
    int fewest, most;
  };
  const Case cases[] = {
      {"b", "d/p/q", 4, 3, 3},
      {"a", "A/o/e", 9, 3, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    SameTasks(10, c.pattern, c.added);
    Configure(5, c.columns, 2);
    WatchResultDialog();
    Start();
    ASSERT_EQ(ShownRows(), 5);
    EXPECT_EQ(Get<QLabel>("LGCount")->text(), QStringLiteral("5/10"));
    for (int r = 1; r <= 5; ++r) {
      EXPECT_EQ(Pattern(r), U(c.pattern));
      int copies = 0;
      for (int col = 1; col <= 9; ++col) {
        // Cells beyond the column count are hidden, while all cells up to it are shown.
        EXPECT_EQ(Cell(r, col)->isVisible(), col <= c.columns) << r << "/" << col;
        if (col <= c.columns && Cell(r, col)->text() == U(c.pattern)) ++copies;
      }
      EXPECT_GE(copies, c.fewest);
      EXPECT_LE(copies, c.most);
    }
    // Row 1 right; row 2 with a look-alike marked; row 3 untouched; row 4
    // right after a look-alike was marked and unmarked again; row 5 right.
    MarkRow(1, true);
    MarkRow(2, false);
    MarkRow(4, false);
    for (int col = 1; col <= c.columns; ++col) {
      MarkCell* cell = Cell(4, col);
      // Unmarks the look-alike again, which leaves row 4 with only its copies marked.
      if (cell->text() != U(c.pattern) && cell->State() == CellState::kMarked) Click(cell);
    }
    MarkRow(5, true);
    EXPECT_TRUE(Cell(1, 1)->accessibleName().startsWith(Cell(1, 1)->text() + U(", riadok 1, ")));
    // The indicators as the judgement leaves them, read in the pause after it.
    const QStringList names = JudgedIndicators(5);
    EXPECT_EQ(names, (QStringList{U("správne"), U("nesprávne"), U("nesprávne"), U("správne"), U("správne")}));
    const QVector<TTask>& tasks = form_->Engine()->Run()->Tasks();
    // Outcome 1 for a right row, 3 for a wrong or untouched one; task 5 is the first of the second
    // screen and is still unjudged at -1.
    EXPECT_EQ(tasks.at(0).Outcome, 1);
    EXPECT_EQ(tasks.at(1).Outcome, 3);
    EXPECT_EQ(tasks.at(2).Outcome, 3);
    EXPECT_EQ(tasks.at(5).Outcome, -1);
    ASSERT_TRUE(form_->Running());
    AnswerScreen(true);
    EXPECT_FALSE(form_->Running());
    // Rows 2 and 3 were bad; the other three rows of screen 1 and all five rows of screen 2 give 8
    // good.
    EXPECT_EQ(StoredInt("good"), 8);
    EXPECT_EQ(StoredInt("bad"), 2);
    EXPECT_EQ(StoredInt("task_count"), 10);
    EXPECT_EQ(StoredInt("correct"), 1);
    ASSERT_TRUE(shown_->open);
    // All ten tasks were shown, as "10/10".
    EXPECT_EQ(shown_->tasks, QStringLiteral("10/10"));
  }
}

TEST_F(RowsTest, TimeOutJudgesRowsWithErrorsLateAndIgnoresLateClicks) {
  SameTasks(6, "p", "q/b/d");
  Configure(3, 5, 2);
  Get<QCheckBox>("CHBTimer")->setChecked(true);
  Get<QSpinBox>("SETaskTime")->setValue(3);
  WatchResultDialog();
  QStringList judged;
  bool late_click_changed = false;
  auto* bar = Get<QProgressBar>("PBTime");
  // Runs once, when the time bar first reaches 100: it tries a late click on row 3 and then reads
  // the indicators as the time-out left them.
  QObject::connect(bar, &QProgressBar::valueChanged, form_.get(), [&](int v) {
    if (v != 100 || !judged.isEmpty()) return;
    // The time has run out: a click changes nothing any more.
    const CellState before = Cell(3, 1)->State();
    Cell(3, 1)->click();
    late_click_changed = Cell(3, 1)->State() != before;
    QTimer::singleShot(0, form_.get(), [&] { judged = IndicatorNames(3); });
  });
  int presented = 0;
  QObject::connect(form_->Engine(), &RunEngine::TaskPresented, form_.get(), [&] { ++presented; });
  Start();
  MarkRow(1, true);
  MarkRow(2, false);
  // Row 3 untouched.
  ASSERT_TRUE(QTest::qWaitFor([&] { return presented == 2; }, 15000));
  EXPECT_FALSE(late_click_changed);
  // The finished right row stays green, while the row with an error and the untouched row are both
  // judged late.
  EXPECT_EQ(judged, (QStringList{U("správne"), U("neskoro"), U("neskoro")}));
  const QVector<TTask>& tasks = form_->Engine()->Run()->Tasks();
  EXPECT_EQ(tasks.at(0).Outcome, 1);
  EXPECT_EQ(tasks.at(1).Outcome, 2);
  EXPECT_EQ(tasks.at(2).Outcome, 2);
  AnswerScreen(true);
  EXPECT_FALSE(form_->Running());
  EXPECT_EQ(StoredInt("late"), 2);
  // Row 1 of the first screen and the three rows of the second give 4 good.
  EXPECT_EQ(StoredInt("good"), 4);
}

TEST_F(RowsTest, TheLastShortScreenShowsOnlyItsRowsWithOkBelowThem) {
  SameTasks(10, "d", "b/p/q");
  // Index 1 of CBRSystem makes wrong rows come back at the end, on a screen of their own.
  Get<QComboBox>("CBRSystem")->setCurrentIndex(1);
  Configure(5, 6, 2);
  WatchResultDialog();
  Start();
  // Two rows wrong: repeated once at the end, on a screen of their own.
  MarkRow(1, false);
  MarkRow(2, false);
  for (int r = 3; r <= 5; ++r) MarkRow(r, true);
  OK();
  AnswerScreen(true);
  ASSERT_TRUE(form_->Running());
  EXPECT_EQ(ShownRows(), 2);
  // Ten tasks plus the two repeated rows give 12.
  EXPECT_EQ(Get<QLabel>("LGCount")->text(), QStringLiteral("12/12"));
  auto* ok = Get<QToolButton>("SBOK3");
  auto* row2 = Get<QWidget>("PSD2");
  // On the short screen OK sits 6 px below the last shown row.
  EXPECT_EQ(ok->y(), row2->y() + row2->height() + 6);
  EXPECT_TRUE(ok->isVisible());
  AnswerScreen(true);
  EXPECT_FALSE(form_->Running());
  EXPECT_EQ(StoredInt("repeated"), 2);
  EXPECT_EQ(StoredInt("bad"), 2);
  EXPECT_EQ(StoredInt("good"), 10);
}

TEST_F(RowsTest, TeachingModeCorrectsTheScreenUntilItIsRight) {
  SameTasks(4, "b", "d/p/q");
  Configure(2, 5, 2);
  Get<QComboBox>("CBEdu")->setCurrentIndex(1);
  WatchResultDialog();
  Start();
  auto* info = Get<QLabel>("LInfo3");
  EXPECT_EQ(info->text(), U("Vyznač rovnaké písmená v riadku"));
  MarkCell* wrong = nullptr;
  for (int c = 1; c <= 5 && !wrong; ++c)
    if (Cell(1, c)->text() != Pattern(1)) wrong = Cell(1, c);
  ASSERT_NE(wrong, nullptr);
  // A look-alike turns to kWrong when clicked, and a second click does not undo it.
  Click(wrong);
  EXPECT_EQ(wrong->State(), CellState::kWrong);
  Click(wrong);
  EXPECT_EQ(wrong->State(), CellState::kWrong);
  MarkRow(1, true);
  Click(Cell(1, 1));  // a marked copy stays marked, a look-alike orange
  EXPECT_NE(Cell(1, 1)->State(), CellState::kUnmarked);
  // Row 2 left alone: the first OK only changes the instruction line.
  OK();
  EXPECT_EQ(info->text(), U("Oprav riadky vyznačené načerveno"));
  EXPECT_EQ(IndicatorColour(1), kGood);
  EXPECT_EQ(IndicatorColour(2), kBad);
  EXPECT_TRUE(Get<QWidget>("SBOK3")->isEnabled());
  EXPECT_TRUE(form_->Engine()->Keys()->Active());
  // The second shows the message.
  QString message;
  // Set up before OK opens the dialog: it presses SBOK in TFQuestion and keeps the dialog's
  // message.
  test::ClickInModal(QStringLiteral("TFQuestion"), QStringLiteral("SBOK"), &message);
  OK();
  EXPECT_EQ(message, U("Oprav tie riadky, ktoré sú na konci vyznačené červenou farbou!"));
  EXPECT_EQ(form_->Engine()->Run()->CurrentIndex(), 3);
  // Corrected: the next screen.
  MarkRow(2, true);
  OK();
  ASSERT_TRUE(form_->Running());
  EXPECT_EQ(info->text(), U("Vyznač rovnaké písmená v riadku"));
  // In teaching mode a screen that is corrected counts only as good: 2 good, 0 bad.
  EXPECT_EQ(form_->Engine()->Run()->Good(), 2);
  EXPECT_EQ(form_->Engine()->Run()->Bad(), 0);
  AnswerScreen(true);
  EXPECT_FALSE(form_->Running());
  // Teaching runs show no result dialog and store nothing.
  EXPECT_FALSE(shown_->open);
  EXPECT_EQ(ResultStore(form_->store()).CountResults(), 0);
}

TEST_F(RowsTest, StopInTheMiddleOfAScreenStoresItsRowsAsInterrupted) {
  SameTasks(10, "q", "p/b/d");
  Configure(5, 4, 2);
  WatchResultDialog();
  Start();
  // The first screen of five rows is answered right; the second screen is shown but left
  // untouched.
  AnswerScreen(true);
  // Answers the question that Escape raises with SBA, which stops the run.
  test::ClickInModal(QStringLiteral("TFQuestion"), QStringLiteral("SBA"));
  QTest::keyClick(form_.get(), Qt::Key_Escape);
  EXPECT_FALSE(form_->Running());
  EXPECT_EQ(StoredInt("correct"), 0);
  EXPECT_EQ(StoredInt("good"), 5);
  const QString report = folder_.File(QStringLiteral("report.html"));
  ASSERT_TRUE(ResultStore(form_->store()).SaveResultReport(QString::number(form_->Engine()->LastStoredId()), report));
  QFile file(report);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString html = QString::fromLatin1(file.readAll());
  // Only the five rows of the second screen, shown but never judged, carry the interrupted mark.
  EXPECT_EQ(html.count(QStringLiteral("PRERU")), 5) << "the five rows shown but not judged";
  EXPECT_EQ(html.count(QStringLiteral("class=\"good\">SPR")), 5);
}

TEST_F(RowsTest, PlayedWithTheKeyboardAlone) {
  SameTasks(4, "b", "d/p/q");
  Configure(2, 4, 2);
  WatchResultDialog();
  Start();
  QWidget* window = form_.get();
  // The first cell has focus at the start. Down moves down the rows, then to OK, then back to the
  // first cell.
  EXPECT_EQ(QApplication::focusWidget(), Cell(1, 1));
  QTest::keyClick(window, Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), Cell(2, 1));
  QTest::keyClick(window, Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), Get<QWidget>("SBOK3"));
  QTest::keyClick(window, Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), Cell(1, 1));
  // Letters and digits mark nothing.
  QTest::keyClick(window, Qt::Key_B);
  QTest::keyClick(window, Qt::Key_1);
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(Cell(1, c)->State(), CellState::kUnmarked);
  for (int screen = 0; screen < 2; ++screen) {
    for (int r = 1; r <= 2; ++r) {
      for (int c = 1; c <= 4; ++c) {
        ASSERT_EQ(QApplication::focusWidget(), Cell(r, c));
        // Space marks the focused cell, and Right moves to the next cell, going from the end of a
        // row to the start of the next one.
        if (Cell(r, c)->text() == Pattern(r)) QTest::keyClick(window, Qt::Key_Space);
        QTest::keyClick(window, Qt::Key_Right);
      }
    }
    // Return acts as OK for each screen.
    QTest::keyClick(window, Qt::Key_Return);
  }
  EXPECT_FALSE(form_->Running());
  EXPECT_EQ(StoredInt("good"), 4);
}

// The start button stays covered while not one screen of tasks matches, and
// the rows per screen set the maximum of screens at once.
TEST_F(RowsTest, FewerTasksThanOneScreenCoverTheStart) {
  SameTasks(9, "b", "d/p/q");
  // Nine tasks cannot fill a single screen of 10 rows, so the maximum is 0 and the start stays
  // covered.
  Configure(10, 9, 2);
  auto* cover = Get<QWidget>("PStartKrytka");
  auto* max_info = Get<QLabel>("LMaxInfo");
  EXPECT_TRUE(cover->isVisible());
  EXPECT_EQ(max_info->text(), QStringLiteral("(max. 0)"));
  // With 4 rows per screen, nine tasks fill 9 / 4 = 2 whole screens, which also becomes SELimit's
  // maximum.
  Get<QSpinBox>("SERow2")->setValue(4);
  EXPECT_FALSE(cover->isVisible());
  EXPECT_EQ(max_info->text(), QStringLiteral("(max. 2)"));
  EXPECT_EQ(Get<QSpinBox>("SELimit")->maximum(), 2);
  Get<QSpinBox>("SERow2")->setValue(9);
  EXPECT_EQ(max_info->text(), QStringLiteral("(max. 1)"));
  EXPECT_FALSE(cover->isVisible());
  // One screen matches although the task count asks for two: the run draws one.
  WatchResultDialog();
  Start();
  // The run takes all 9 matching tasks on one screen, although two screens were set.
  EXPECT_EQ(form_->Engine()->Run()->EntryCount(), 9);
  AnswerScreen(true);
  EXPECT_FALSE(form_->Running());
  EXPECT_EQ(StoredInt("good"), 9);
}

TEST_F(RowsTest, TenRowsOfNineCellsFitTheSmallestWindow) {
  // Patterns longer than the setting, and a task without look-alikes.
  QList<std::pair<const char*, const char*>> tasks = {{"abcdefghijkl", "lkjihgfedcba"}, {"m", ""}};
  for (int i = 0; i < 18; ++i) tasks.append(std::make_pair("ch", "hc/c/h"));
  Tasks(tasks);
  // The window is set to 1024 x 768, the smallest size the test covers.
  form_->resize(1024, 768);
  Configure(10, 9, 2, 2);
  Start();
  ASSERT_EQ(ShownRows(), 10);
  QApplication::processEvents();
  QList<QWidget*> controls = {Get<QWidget>("SBOK3"), Get<QWidget>("LInfo3"), Get<QWidget>("LVzorInfo3")};
  for (int r = 1; r <= 10; ++r) {
    controls << Indicator(r) << Get<QWidget>(QStringLiteral("LVzor%1").arg(r).toLatin1());
    for (int c = 1; c <= 9; ++c) controls << Cell(r, c);
  }
  QWidget* sheet = Get<QWidget>("PBack3");
  const QRect area(QPoint(0, 0), sheet->size());
  for (QWidget* w : controls) {
    // Each control's rectangle, mapped into PBack3, must lie fully inside that sheet.
    const QRect on_sheet(w->mapTo(sheet, QPoint(0, 0)), w->size());
    EXPECT_TRUE(area.contains(on_sheet)) << w->objectName().toStdString();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
  }
  for (int r = 1; r <= 10; ++r) {
    auto* pattern = Get<QLabel>(QStringLiteral("LVzor%1").arg(r).toLatin1());
    // Even the 12-letter pattern must fit its label at the font the label ends up with.
    EXPECT_LE(QFontMetrics(pattern->font()).horizontalAdvance(pattern->text()), pattern->width())
        << pattern->text().toStdString();
    EXPECT_FALSE(pattern->accessibleName().isEmpty());
  }
}

}  // namespace
}  // namespace mirvel
