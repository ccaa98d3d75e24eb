/*
 * Tests the results page of the main window: period and finished filters, sorting, deleting with
 * confirmation, informational messages, the report and records viewers, row colours and date
 * formats. ResultsPageTest stores runs through ResultStore, starting from TestRun defaults, then
 * calls ShowResultsPage to refill the grid SG and reads the cells back from its model. Modal
 * dialogs are answered in advance. Answer arms a handler for the TFQuestion box that records its
 * title and text and presses a button by object name. CloseViewer records what TFWebBrowser showed
 * and closes it. Each handler must be armed before the click that opens its dialog, because that
 * click blocks until the dialog closes.
 */
#include "results/resultspage.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <functional>
#include <set>
#include <vector>

#include "app/findcontrol.h"
#include "engine/exercisecatalog.h"
#include "engine/texambox.h"
#include "results/resultscelldelegate.h"
#include "results/resultsmodel.h"
#include "results/tfresults.h"
#include "results/tfwebbrowser.h"
#include "store/resultstore.h"
#include "users/mainwindowfixture.h"

namespace mirvel {
namespace {

using test::ClickInModal;
using test::OnModal;

QString U(const char* s) { return QString::fromUtf8(s); }

// The reference day of the period filters: 1 March, the day after the end of February.
const QDate kToday(2025, 3, 1);

// The defaults describe one completed run of user 1. Each test changes only the fields its cases
// are about.
struct TestRun {
  QDateTime date = QDateTime(QDate(2025, 2, 10), QTime(10, 0));
  QString duration = QStringLiteral("00:05:00");
  int user_id = 1;
  QString group = U("Sluchové cvičenia");
  QString exam = U("Dopĺňanie jedného písmena");
  QString mark = QStringLiteral("2");
  bool completed = true;
  int success = 80;
  int task_count = 10;
  QString report_text = QStringLiteral("Správa");
};

// A report as the engine stores it: XHTML in Windows-1250.
QByteArray Report(const QString& text) {
  // The text is HTML-escaped, so a name with markup characters shows literally in the viewer.
  return EncodeWindows1250(
      U("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\"/></head><body><p>") +
      text.toHtmlEscaped() + U("</p></body></html>"));
}

// What a message box showed.
struct Message {
  QString title;
  QString text;
};

class ResultsPageTest : public test::MainWindowTest {
 protected:
  // Copies the TestRun into a StoredRun and stores it. It returns the new id, which the tests
  // compare with the grid's id column. The expectations assume ids start at 1 in an empty store
  // and follow the order of storing.
  int Store(const TestRun& r) {
    StoredRun run;
    run.date = r.date;
    run.duration = r.duration;
    run.group = r.group;
    run.exam = r.exam;
    run.task_count = r.task_count;
    run.success = r.success;
    run.mark = r.mark;
    run.completed = r.completed;
    run.summary = Report(r.report_text);
    return ResultStore(form_->store()).StoreResult(QString(), r.user_id, run);
  }
  // Looks the id up by name after adding the user, because AddUser's result is not used.
  int AddUser(const QString& name) {
    form_->store().AddUser(name, 4);
    return form_->store().GetUserId(name);
  }

  ResultsPage* page() { return form_->resultsPage(); }
  QTableView* grid() { return Get<QTableView>("SG"); }
  // Reads the model's display data, so the value is the text as formatted for the grid.
  QString Cell(int row, int column) { return grid()->model()->index(row, column).data().toString(); }
  QStringList Column(int column) {
    QStringList out;
    for (int r = 0; r < grid()->model()->rowCount(); ++r) out << Cell(r, column);
    return out;
  }
  // Takes the ids from the id column into a set, so the filters are checked whatever the sort
  // order.
  std::set<int> ShownIds() {
    std::set<int> ids;
    for (const QString& id : Column(ResultsModel::kIdColumn)) ids.insert(id.toInt());
    return ids;
  }
  // The label reads shown/total; for example, 3 of 6 stored runs passing the filter give "3/6".
  QString Count() { return Get<QLabel>("LExamCount")->text(); }
  // Counts rows in the store itself, whatever the grid's filter, so deletions are checked where
  // they land.
  int Stored() { return ResultStore(form_->store()).CountResults(); }

  // Selects whole rows from first to last across every column and replaces any earlier selection.
  // The buttons pressed afterwards act on this selection.
  void Select(int first, int last) {
    QAbstractItemModel* m = grid()->model();
    grid()->selectionModel()->select(QItemSelection(m->index(first, 0), m->index(last, ResultsModel::kColumns - 1)),
                                     QItemSelectionModel::ClearAndSelect);
  }

  // Answers the next question or notice with the button and tells what it showed.
  void Answer(const char* button, Message* shown) {
    // Captures the pointers by value. The Message they point to lives in the test body, which
    // outlasts the blocking click that shows the dialog.
    OnModal(QStringLiteral("TFQuestion"), [button, shown](QWidget* w) {
      shown->title = w->windowTitle();
      shown->text = w->findChild<QLabel*>(QStringLiteral("LText"))->text();
      w->findChild<QPushButton*>(QLatin1String(button))->click();
    });
  }

  // What the viewer showed when it opened; it is closed at once.
  struct Viewed {
    bool opened = false;
    QString caption;
    bool top_panel = false;
    QString text;
    QString path;
    bool file_there = false;
  };
  // Closes the viewer through sBitBtn1 rather than close(), so the viewer's own closing path runs.
  void CloseViewer(Viewed* seen) {
    OnModal(QStringLiteral("TFWebBrowser"), [seen](QWidget* w) {
      auto* viewer = static_cast<TFWebBrowser*>(w);
      seen->opened = true;
      seen->caption = w->windowTitle();
      seen->top_panel = w->findChild<QWidget*>(QStringLiteral("PTop"))->isVisible();
      seen->text = w->findChild<QTextBrowser*>(QStringLiteral("WB"))->toPlainText();
      seen->path = viewer->CurrentPath();
      // Must be read while the viewer is open; the tests expect the file to be gone once it
      // closes.
      seen->file_there = QFile::exists(viewer->CurrentPath());
      w->findChild<QPushButton*>(QStringLiteral("sBitBtn1"))->click();
    });
  }
};

TEST_F(ResultsPageTest, PeriodFiltersCountFromMidnightAndTheCalendarMonth) {
  // Fixing the reference day keeps the period filters independent of the clock.
  page()->SetReferenceDate(kToday);
  TestRun r;
  // Runs get ids 1 to 6 in this order, and the comment on each line names its id.
  const std::vector<std::pair<QDateTime, bool>> runs = {
      {QDateTime(kToday, QTime(0, 1)), true},                // 1: a minute after midnight
      {QDateTime(QDate(2025, 2, 28), QTime(21, 0)), true},   // 2: the evening before
      {QDateTime(QDate(2025, 2, 26), QTime(10, 0)), false},  // 3: within three days, interrupted
      {QDateTime(QDate(2025, 2, 25), QTime(10, 0)), true},   // 4: within the week
      {QDateTime(QDate(2025, 2, 20), QTime(10, 0)), true},   // 5: older than a week
      {QDateTime(QDate(2024, 3, 5), QTime(10, 0)), true}};   // 6: March of the year before
  for (const auto& [date, completed] : runs) {
    r.date = date;
    r.completed = completed;
    Store(r);
  }
  page()->ShowResultsPage();
  struct Case {
    int period;
    bool finished_only;
    std::set<int> ids;
  };
  // Each case pairs a combo index with the ids it must show. Index 1 counts from midnight, so run
  // 2 at 21:00 the evening before is excluded. Index 4 is the calendar month of the reference day:
  // only run 1 is in it, and run 6 falls in the same month a year earlier. With finished_only set,
  // interrupted run 3 drops out.
  const std::vector<Case> cases = {{0, false, {1, 2, 3, 4, 5, 6}}, {1, false, {1}}, {2, false, {1, 2, 3}},
                                   {3, false, {1, 2, 3, 4}},       {4, false, {1}}, {3, true, {1, 2, 4}},
                                   {0, true, {1, 2, 4, 5, 6}}};
  auto* filter = Get<QComboBox>("CBFilter");
  auto* finished = Get<QCheckBox>("CHBFinished");
  for (const Case& c : cases) {
    filter->setCurrentIndex(c.period);
    // Clicks only when the state differs, so the box toggles through its own signal and stays as
    // the case requires.
    if (finished->isChecked() != c.finished_only) finished->click();
    EXPECT_EQ(ShownIds(), c.ids) << filter->currentText().toStdString() << " " << c.finished_only;
    // The total stays 6 under every filter; only the shown part changes.
    EXPECT_EQ(Count(), QStringLiteral("%1/6").arg(c.ids.size()));
  }
}

// Without SetReferenceDate the week is counted from the present. Runs two days back fall inside it
// and runs thirty days back do not, giving "1/2".
TEST_F(ResultsPageTest, WeekFilterCountsFromTheDatabaseDate) {
  TestRun r;
  r.date = QDateTime::currentDateTime().addDays(-2);
  Store(r);
  r.date = QDateTime::currentDateTime().addDays(-30);
  Store(r);
  page()->ShowResultsPage();
  Get<QComboBox>("CBFilter")->setCurrentIndex(3);
  EXPECT_EQ(ShownIds(), std::set<int>({1}));
  EXPECT_EQ(Count(), QStringLiteral("1/2"));
}

TEST_F(ResultsPageTest, SortsByUserAndByDuration) {
  // Stored in an order that neither sort gives.
  const std::vector<std::pair<QString, QString>> runs = {{U("Zuzana"), QStringLiteral("00:10:00")},
                                                         {U("Adam"), QStringLiteral("00:09:59")},
                                                         {U("Peter"), QStringLiteral("01:00:00")}};
  TestRun r;
  // Each run is dated a minute after the one before, so both the stored order and the date order
  // are Zuzana, Adam, Peter.
  for (const auto& [name, duration] : runs) {
    r.user_id = AddUser(name);
    r.duration = duration;
    r.date = r.date.addSecs(60);
    Store(r);
  }
  page()->ShowResultsPage();
  struct Case {
    int sort;
    int direction;
    int column;
    QStringList expected;
  };
  // Sort index 2 with direction 1 must give names from Z to A. Sort index 1 with direction 0 must
  // order the durations as times, so 00:09:59 comes first and 01:00:00 comes last.
  const std::vector<Case> cases = {
      {2, 1, 2, {U("Zuzana"), U("Peter"), U("Adam")}},
      {1, 0, 1, {QStringLiteral("00:09:59"), QStringLiteral("00:10:00"), QStringLiteral("01:00:00")}}};
  for (const Case& c : cases) {
    Get<QComboBox>("CBSort")->setCurrentIndex(c.sort);
    Get<QComboBox>("CBAsc")->setCurrentIndex(c.direction);
    EXPECT_EQ(Column(c.column), c.expected) << c.sort;
  }
}

TEST_F(ResultsPageTest, DeletesTheSelectedRowsAfterAsking) {
  struct Case {
    int first;
    int last;
    const char* button;
    const char* question;
    const char* count;
    std::set<int> remaining;
  };
  // Rows 1 to 3 are the three middle runs, leaving ids 1 and 5. One row gets the singular
  // question, and answering with SBN keeps all five.
  const std::vector<Case> cases = {{1, 3, "SBA", "Chcete naozaj vymazať vyznačené výsledky?", "2/2", {1, 5}},
                                   {2, 2, "SBA", "Chcete naozaj vymazať vyznačený výsledok?", "4/4", {1, 2, 4, 5}},
                                   {0, 1, "SBN", "Chcete naozaj vymazať vyznačené výsledky?", "5/5", {1, 2, 3, 4, 5}}};
  for (const Case& c : cases) {
    // Each case begins from an empty store; the expected sets assume ids restart at 1 after
    // DeleteAllResults.
    ResultStore(form_->store()).DeleteAllResults();
    TestRun r;
    for (int i = 0; i < 5; ++i) {
      r.date = r.date.addSecs(60);
      Store(r);
    }
    page()->ShowResultsPage();
    ASSERT_EQ(Count(), QStringLiteral("5/5"));
    Select(c.first, c.last);
    Message asked;
    Answer(c.button, &asked);
    QTest::mouseClick(Get<QPushButton>("SBDelItem"), Qt::LeftButton);
    EXPECT_EQ(asked.title, QStringLiteral("UPOZORNENIE"));
    EXPECT_EQ(asked.text, U(c.question));
    EXPECT_EQ(Count(), QLatin1String(c.count));
    EXPECT_EQ(ShownIds(), c.remaining);
    // The store's count matches the grid, so the deletion reached the database and not only the
    // view.
    EXPECT_EQ(Stored(), static_cast<int>(c.remaining.size()));
  }
}

// The filter shows 1 of 3 runs, yet SBDelAll must remove all three, and the count becomes "0/0".
TEST_F(ResultsPageTest, DeletingAllIgnoresTheFilter) {
  page()->SetReferenceDate(kToday);
  TestRun r;
  for (const QDate& d : {kToday, QDate(2025, 2, 1), QDate(2024, 12, 24)}) {
    r.date = QDateTime(d, QTime(9, 0));
    Store(r);
  }
  page()->ShowResultsPage();
  Get<QComboBox>("CBFilter")->setCurrentIndex(1);
  ASSERT_EQ(Count(), QStringLiteral("1/3"));
  Message asked;
  Answer("SBA", &asked);
  QTest::mouseClick(Get<QPushButton>("SBDelAll"), Qt::LeftButton);
  EXPECT_EQ(asked.text, U("Chcete naozaj vymazať ÚPLNE VŠETKY výsledky?!"));
  EXPECT_EQ(Stored(), 0);
  EXPECT_EQ(grid()->model()->rowCount(), 0);
  EXPECT_EQ(Count(), QStringLiteral("0/0"));
}

// None of these cases deletes anything or opens the viewer. An empty table informs, no selection
// informs, and two selected rows for the detail view warn under a different title.
TEST_F(ResultsPageTest, EmptyTableAndWrongSelectionOnlyInform) {
  struct Case {
    int runs;
    int selected;  // rows from the first; 0 selects none
    const char* button;
    const char* title;
    const char* text;
  };
  const std::vector<Case> cases = {
      {0, 0, "SBDetail", "INFORMÁCIA", "Vyberte cvičenie pre zobrazenie podrobnosti!"},
      {0, 0, "SBDelItem", "INFORMÁCIA", "Tabuľka s výsledkami je už prázdna!"},
      {0, 0, "SBDelAll", "INFORMÁCIA", "Tabuľka s výsledkami je už prázdna!"},
      {2, 2, "SBDetail", "UPOZORNENIE", "Vyberte len jedno cvičenie pre zobrazenie podrobnosti!"},
      {2, 0, "SBDetail", "INFORMÁCIA", "Vyberte cvičenie pre zobrazenie podrobnosti!"},
      {2, 0, "SBDelItem", "INFORMÁCIA", "Vyberte výsledok, ktorý chcete vymazať!"}};
  for (const Case& c : cases) {
    ResultStore(form_->store()).DeleteAllResults();
    for (int i = 0; i < c.runs; ++i) Store(TestRun());
    page()->ShowResultsPage();
    // ShowResultsPage selects a row by itself, so the selection is cleared before each case sets
    // its own.
    grid()->clearSelection();
    if (c.selected > 0) Select(0, c.selected - 1);
    Message shown;
    Answer("SBOK", &shown);
    QTest::mouseClick(Get<QPushButton>(c.button), Qt::LeftButton);
    EXPECT_EQ(shown.title, U(c.title)) << c.button;
    EXPECT_EQ(shown.text, U(c.text)) << c.button;
    EXPECT_EQ(Stored(), c.runs);
    EXPECT_FALSE(form_->FWebBrowser()->isVisible());
  }
}

// The "1*" mark stays as stored in column 7. After the page is shown, its only row already has
// focus and selection, so SBDetail needs no Select.
TEST_F(ResultsPageTest, BestMarkShowsAsStarAndItsReportOpensFromEveryOpener) {
  TestRun r;
  r.mark = QStringLiteral("1*");
  r.report_text = U("Ján Ďurčo: výborne");
  const int id = Store(r);
  page()->ShowResultsPage();
  ASSERT_EQ(grid()->model()->rowCount(), 1);
  EXPECT_EQ(Cell(0, 7), QStringLiteral("1*"));
  EXPECT_TRUE(grid()->hasFocus());
  EXPECT_TRUE(grid()->selectionModel()->isRowSelected(0, QModelIndex()));

  // The viewer is expected to show the report from this file while it is open and remove the file
  // afterwards; this is checked for each opener.
  const QString report = folder_.File(QStringLiteral("result.html"));
  const std::vector<std::pair<const char*, std::function<void()>>> openers = {
      {"SBDetail", [&] { QTest::mouseClick(Get<QPushButton>("SBDetail"), Qt::LeftButton); }},
      {"double-click",
       [&] {
         // The first click selects the row and the double click then opens it. Column 4 is the
         // exercise name.
         const QRect cell = grid()->visualRect(grid()->model()->index(0, 4));
         QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
         QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
       }},
      {"result dialog", [&] {
         // The result dialog opens the same report by result_id rather than by a row of the grid.
         RunSummary summary;
         summary.result_id = id;
         form_->FResults()->Fill(summary);
         form_->FResults()->findChild<QPushButton*>(QStringLiteral("SBDetail"))->click();
       }}};
  for (const auto& [name, open] : openers) {
    Viewed seen;
    CloseViewer(&seen);
    open();
    ASSERT_TRUE(seen.opened) << name;
    EXPECT_EQ(seen.caption, U("Výsledky cvičenia")) << name;
    EXPECT_FALSE(seen.top_panel) << name;
    EXPECT_TRUE(seen.text.contains(U("Ján Ďurčo: výborne"))) << name;
    EXPECT_EQ(seen.path, report) << name;
    EXPECT_TRUE(seen.file_there) << name;
    EXPECT_FALSE(QFile::exists(report)) << name;
  }
}

TEST_F(ResultsPageTest, VanishedRunAndUnwritableReportFileGiveAMessage) {
  struct Case {
    const char* fault;
    const char* title;
    const char* text_part;
  };
  // Two failures between listing and viewing: the run is deleted from the store while still
  // listed, or a folder takes the report file's path so writing fails. Either way a message
  // appears, no viewer opens and no file is left.
  const std::vector<Case> cases = {{"deleted meanwhile", "INFORMÁCIA", "už nie je uložený"},
                                   {"result.html is a folder", "CHYBA", "nepodarilo zapísať"}};
  const QString report = folder_.File(QStringLiteral("result.html"));
  for (const Case& c : cases) {
    ResultStore(form_->store()).DeleteAllResults();
    Store(TestRun());
    Store(TestRun());
    page()->ShowResultsPage();
    if (QLatin1String(c.fault) == QLatin1String("deleted meanwhile")) {
      // The expectations assume the row selected by ShowResultsPage is this deleted run, which the
      // grid still lists.
      ResultStore(form_->store()).DeleteResult(QStringLiteral("2"));
    } else {
      ASSERT_TRUE(QDir().mkpath(report));
    }
    Message shown;
    Answer("SBOK", &shown);
    Viewed seen;
    // The viewer must not open here, so the armed handler is destroyed after the click and cannot
    // fire on a later modal. QPointer turns null if the timer is already gone, and deleting null
    // does nothing.
    QPointer<QTimer> watcher = OnModal(QStringLiteral("TFWebBrowser"), [&seen](QWidget* w) {
      seen.opened = true;
      w->close();
    });
    QTest::mouseClick(Get<QPushButton>("SBDetail"), Qt::LeftButton);
    delete watcher;
    EXPECT_EQ(shown.title, U(c.title)) << c.fault;
    EXPECT_TRUE(shown.text.contains(U(c.text_part))) << c.fault << ": " << shown.text.toStdString();
    EXPECT_FALSE(seen.opened) << c.fault;
    EXPECT_FALSE(QFileInfo(report).isFile()) << c.fault;
    EXPECT_EQ(Stored(), QLatin1String(c.fault) == QLatin1String("deleted meanwhile") ? 1 : 2) << c.fault;
    // Removes the folder so the next case, and later tests, can write the file again.
    QDir(report).removeRecursively();
  }
}

// One interrupted run followed by two finished ones. The page selects the last row, so the three
// rows show the interrupted, finished and selection colours.
TEST_F(ResultsPageTest, GridDrawsRowColoursAndTheYellowSelection) {
  TestRun r;
  r.completed = false;
  Store(r);
  r.completed = true;
  Store(r);
  Store(r);
  page()->ShowResultsPage();  // selects the last row
  for (int c : {8, 9}) EXPECT_TRUE(grid()->isColumnHidden(c)) << c;
  EXPECT_EQ(grid()->model()->headerData(4, Qt::Horizontal).toString(), U("Cvičenie"));
  EXPECT_EQ(grid()->columnWidth(4), 195);
  const QImage image = grid()->viewport()->grab().toImage();
  // A point at the right of the mark cell, clear of its text.
  auto colour = [&](int row) {
    const QRect cell = grid()->visualRect(grid()->model()->index(row, 7));
    // Samples a pixel 4 to the left of the cell's right edge, where the background is not covered
    // by text.
    return QColor(image.pixel(cell.right() - 4, cell.center().y()));
  };
  EXPECT_EQ(colour(0), ResultsModel::kInterruptedColour);
  EXPECT_EQ(colour(1), ResultsModel::kFinishedColour);
  EXPECT_EQ(colour(2), ResultsCellDelegate::kSelectionColour);
  // The interrupted run is marked with "x" in its column.
  EXPECT_EQ(Cell(0, ResultsModel::kInterruptedColumn), QStringLiteral("x"));
}

// Exercise 6 has " - " in its name, so the Last link must match the whole name. With nothing
// stored it only informs. After storing, it must show the report of the later of the two runs of
// this exercise; the run of exercise 7, stored last, is ignored.
TEST_F(ResultsPageTest, LastLinkShowsTheNewestRunOfTheCurrentExercise) {
  // Exercise 6: its name holds " - " as well.
  const TExam* exam = FindExam(6);
  ASSERT_NE(exam, nullptr);
  form_->SubMenuBClick(FindControl<QAction>(form_->PMRun1(), QStringLiteral("SubMenu6")));
  auto* last = Get<QLabel>("LLast");
  Message shown;
  Answer("SBOK", &shown);
  Q_EMIT last->linkActivated(QStringLiteral("last"));
  EXPECT_EQ(shown.text, U("Toto cvičenie neobsahuje žiadne výsledky."));

  TestRun r;
  r.group = exam->group();
  r.exam = exam->name();
  r.report_text = QStringLiteral("prvý");
  Store(r);
  r.report_text = QStringLiteral("posledný");
  Store(r);
  r.exam = FindExam(7)->name();
  r.report_text = QStringLiteral("iné cvičenie");
  Store(r);
  Viewed seen;
  CloseViewer(&seen);
  Q_EMIT last->linkActivated(QStringLiteral("last"));
  ASSERT_TRUE(seen.opened);
  EXPECT_TRUE(seen.text.contains(U("posledný"))) << seen.text.toStdString();
}

// The machine's locale for the life of the object.
class LocaleGuard {
 public:
  // saved_ is built before the constructor body runs, so it holds the default as it was before the
  // change, and the destructor restores it.
  explicit LocaleGuard(const QLocale& locale) { QLocale::setDefault(locale); }
  ~LocaleGuard() { QLocale::setDefault(saved_); }

 private:
  QLocale saved_;
};

TEST_F(ResultsPageTest, DatesAreSlovakUnderEveryLocaleAndFitTheirColumn) {
  TestRun r;
  // Each run pairs a date with its expected cell text: day and month without leading zeros, an
  // hour without a leading zero, and seconds dropped, so 14:47:30 shows as 14:47.
  const std::vector<std::pair<QDateTime, const char*>> runs = {
      {QDateTime(QDate(2026, 3, 1), QTime(8, 5)), "1. 3. 2026 8:05"},
      {QDateTime(QDate(2026, 12, 12), QTime(14, 47, 30)), "12. 12. 2026 14:47"}};
  for (const auto& [date, text] : runs) {
    r.date = date;
    Store(r);
  }
  // The grid is built when the page is first shown.
  page()->ShowResultsPage();
  // The grid's font is the same under every locale, so the metrics are taken once.
  const QFontMetrics metrics(grid()->font());
  for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German),
                                QLocale(QLocale::Slovak, QLocale::Slovakia)}) {
    LocaleGuard guard(locale);
    // Refilling the grid under each locale makes the cells be formatted again with that locale as
    // the default.
    page()->ShowResultsPage();
    for (size_t i = 0; i < runs.size(); ++i) {
      const QString shown = Cell(static_cast<int>(i), 0);
      EXPECT_EQ(shown, U(runs[i].second)) << locale.name().toStdString();
      // The text starts 2 pixels in and is not cut off by the cell's edge.
      EXPECT_LE(metrics.horizontalAdvance(shown) + 4, grid()->columnWidth(0)) << shown.toStdString();
    }
  }
}

// Double-clicking the title label opens the records page; with no runs stored it only informs. The
// English locale shows that the record's date is still Slovak.
TEST_F(ResultsPageTest, RecordsPageIsWrittenInWindows1250AndRemovedAfterViewing) {
  LocaleGuard english(QLocale(QLocale::English, QLocale::UnitedStates));
  page()->ShowResultsPage();
  auto* title = Get<QLabel>("sLabelFX2");
  Message shown;
  Answer("SBOK", &shown);
  QTest::mouseDClick(title, Qt::LeftButton);
  EXPECT_EQ(shown.text, U("Tabuľka rekordov je zatiaľ prázdna."));

  TestRun r;
  r.user_id = AddUser(U("Ján Ďurčo"));
  r.exam = U("Skladanie slova zo slabík");
  r.success = 95;
  r.task_count = 12;
  r.date = QDateTime(QDate(2025, 2, 3), QTime(8, 30));
  Store(r);
  const QString records = folder_.File(QStringLiteral("records.html"));
  QByteArray written;
  Viewed seen;
  OnModal(QStringLiteral("TFWebBrowser"), [&](QWidget* w) {
    seen.caption = w->windowTitle();
    seen.top_panel = w->findChild<QWidget*>(QStringLiteral("PTop"))->isVisible();
    seen.text = w->findChild<QTextBrowser*>(QStringLiteral("WB"))->toPlainText();
    QFile f(records);
    // Read while the viewer is open, because the file is removed once the viewer closes.
    if (f.open(QIODevice::ReadOnly)) written = f.readAll();
    w->findChild<QPushButton*>(QStringLiteral("sBitBtn1"))->click();
  });
  QTest::mouseDClick(title, Qt::LeftButton);
  // Slovak format even though an English default locale is in force.
  const QString date = QStringLiteral("3. 2. 2025 8:30");
  const QString expected =
      U("<html><head><meta http-equiv=Content-Type content=\"text/html; charset=windows-1250\"><title>Rekordy</title>"
        "</head>\r\n"
        "<body style=\"background-color: #FFFFF0; font-family: Tahoma, Arial;\"> <table style=\"width:100%;"
        "background-color: #F0F0F0; border: 1px solid #C0C0C0; border-collapse: collapse; text-align: center;\">\r\n"
        "<tr style=\"height:30px; font-size: 12px; font-weight:bold; background-color: #D0D0D0;\"><th>Meno</th>"
        "<th>Cvičenie</th><th>Počet úloh</th><th>Úspešnosť [%]</th><th>Dátum</th></tr>\r\n"
        "<tr style=\"height:25px; font-size: 12px; border-bottom:1px solid #C0C0C0;\"> <td><b>Ján Ďurčo</b></td> "
        "<td>Skladanie slova zo slabík</td> <td>12</td> <td>95</td> <td>") +
      date + U("</td></tr>\r\n</table></body></html>\r\n");
  // A byte-for-byte comparison, including the CRLF line ends and the Windows-1250 encoding of
  // every letter.
  EXPECT_EQ(written, EncodeWindows1250(expected));
  EXPECT_TRUE(written.contains("<b>J\xE1n \xCF"));  // Windows-1250 letters, not UTF-8
  EXPECT_EQ(seen.caption, U("Rekordy Mirvel"));
  EXPECT_FALSE(seen.top_panel);
  EXPECT_TRUE(seen.text.contains(U("Ján Ďurčo")));
  EXPECT_FALSE(QFile::exists(records));
  // The records view must hand the shared viewer back with the results caption.
  EXPECT_EQ(form_->FWebBrowser()->windowTitle(), U("Výsledky cvičenia"));
}

}  // namespace
}  // namespace mirvel
