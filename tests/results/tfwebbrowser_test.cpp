/*
 * Tests the browser widget that loads an HTML file into its QTextBrowser named "WB", using the
 * declared charset to decode it, showing the button "BBM" for some pages, and printing through a
 * print dialog from the button "sBitBtn2". StoredReport builds a real result page through TExamBox
 * on a fixed clock, so the report tests check the same HTML the run engine stores. The printing
 * tests answer the modal print dialog with test::OnModal and check the PDF file it writes. Its
 * page count and page size show how pixel sizes are printed.
 */
#include "results/tfwebbrowser.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextFrame>
#include <QTextTable>
#include <vector>

#include "engine/texambox.h"
#include "users/mainwindowfixture.h"

namespace mirvel {
namespace {

// Turns a UTF-8 literal into a QString, so accented text in this source compares as written.
QString U(const char* s) { return QString::fromUtf8(s); }

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  // True only when the file opens and every byte is written; a short write counts as a failure.
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Every table of a frame and of the frames inside it.
void CollectTables(QTextFrame* frame, std::vector<QTextTable*>* tables) {
  // A QTextTable is itself a frame, so the recursion also finds tables nested inside the cells of
  // other tables.
  for (QTextFrame* child : frame->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(child)) tables->push_back(table);
    CollectTables(child, tables);
  }
}

// A stored report as the run engine makes it: six tasks, one bad, one late.
QByteArray StoredReport() {
  QDateTime now(QDate(2024, 3, 5), QTime(9, 7, 3));
  // The clock lambda holds now by reference, so each addSecs below moves the box's own clock as
  // well.
  TExamBox box([&now] { return now; });
  box.Setup(4, 6, false, U("Sluchové cvičenia"), U("Skladanie slova zo slabík"), 0);
  QStringList ids;
  // Task ids "101" to "106", one per task.
  for (int i = 1; i <= 6; ++i) ids << QString::number(100 + i);
  // A fixed seed makes the draw order the same on every run.
  QRandomGenerator random(5);
  box.DrawTasks(ids, random);
  // One outcome code per task, in order; four of the six are 1.
  for (int outcome : {1, 3, 1, 2, 1, 1}) {
    box.StartTaskClock();
    box.SetSolution(U("žaba"));
    // Moving the clock between StartTaskClock and StampTaskTime gives each task 3 seconds; six
    // tasks make the 18 seconds passed to SetDuration.
    now = now.addSecs(3);
    box.StampTaskTime();
    box.RecordOutcome(outcome);
  }
  box.SetDuration(QStringLiteral("00:00:18"));
  // The summary of the stored values is the HTML page that the browser tests write to disk and
  // load.
  return box.ValuesForStoring(U("Ján Ďurčo")).summary;
}

TEST(TFWebBrowserTest, DecodesDeclaredCharsetTogglesMenuButtonAndReportsMissingPage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString topic = dir.filePath(QStringLiteral("topic.html"));
  // "Čítanie" in Windows-1250
  ASSERT_TRUE(WriteFile(topic, "<html><head><meta charset=\"windows-1250\"></head><body>\xC8\xEDtanie</body></html>"));
  const QString index = dir.filePath(QStringLiteral("index.html"));
  ASSERT_TRUE(WriteFile(index, "<html><body>Obsah</body></html>"));

  TFWebBrowser w;
  auto* view = w.findChild<QTextBrowser*>(QStringLiteral("WB"));
  auto* bbm = w.findChild<QPushButton*>(QStringLiteral("BBM"));
  w.Load(index);
  // The button is hidden after the index page loads and shown again once the topic page loads.
  EXPECT_TRUE(bbm->isHidden());
  w.Load(topic);
  EXPECT_FALSE(bbm->isHidden());
  // The letters come out right only if the bytes were decoded with the charset the page declares.
  EXPECT_TRUE(view->toPlainText().contains(QStringLiteral("Čítanie")));
  // This file was never written, so the view shows a message containing "nepodarilo otvoriť" in
  // place of a page.
  w.Load(dir.filePath(QStringLiteral("chyba.html")));
  EXPECT_TRUE(view->toPlainText().contains(QStringLiteral("nepodarilo otvoriť")));
}

TEST(TFWebBrowserTest, StoredReportTablesSpanTheWidthAndShowTheirColours) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("result.html"));
  const QByteArray stored = StoredReport();
  ASSERT_TRUE(WriteFile(path, stored));

  TFWebBrowser w;
  w.Load(path);
  auto* view = w.findChild<QTextBrowser*>(QStringLiteral("WB"));
  EXPECT_TRUE(view->toPlainText().contains(U("Ján Ďurčo")));
  std::vector<QTextTable*> tables;
  CollectTables(view->document()->rootFrame(), &tables);
  int report_tables = 0;
  bool bad_cell_red = false;
  for (QTextTable* t : tables) {
    if (t->columns() < 4) continue;  // the two-cell heading
    ++report_tables;
    const QTextLength width = t->format().width();
    EXPECT_EQ(width.type(), QTextLength::PercentageLength);
    // A percentage of at least 99 means the table spans the view's full width.
    EXPECT_GE(width.rawValue(), 99.0);
    for (int r = 0; r < t->rows(); ++r) {
      for (int c = 0; c < t->columns(); ++c) {
        const QTextTableCell cell = t->cellAt(r, c);
        QTextCursor text(view->document());
        // The cursor selects the whole text of one cell so it can be compared with the bad-answer
        // label.
        text.setPosition(cell.firstPosition());
        text.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
        if (text.selectedText() == U("NESPRÁVNA ODPOVEĎ")) {
          // If several cells carry the label, the last one found decides the result.
          bad_cell_red = cell.format().background().color() == QColor(0xFF, 0x33, 0x00);
        }
      }
    }
  }
  EXPECT_EQ(report_tables, 2);  // figures and tasks
  EXPECT_TRUE(bad_cell_red);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), stored);  // only the view's copy is adapted
}

TEST(TFWebBrowserTest, RightClickInADocumentOpensNoMenu) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("page.html"));
  ASSERT_TRUE(WriteFile(path, "<html><body><p>Text <a href=\"x.html\">odkaz</a></p></body></html>"));
  TFWebBrowser w;
  w.Load(path);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  auto* view = w.findChild<QTextBrowser*>(QStringLiteral("WB"));
  // One point near the top-left, over the text, and one at the viewport's centre.
  for (const QPoint& at : {QPoint(20, 10), view->viewport()->rect().center()}) {
    // The right button's press, then the context menu request it makes on this platform.
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, at);
    // The explicit context menu event makes the request arrive even where a mouse click alone does
    // not send one.
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &request);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // Closing any menu that did open keeps a failed check from leaving a popup over the later
    // steps.
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
  }
  w.close();
}

TEST(TFWebBrowserTest, PrintsThroughThePrintDialog) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString page = dir.filePath(QStringLiteral("result.html"));
  ASSERT_TRUE(WriteFile(page, StoredReport()));
  struct Case {
    bool accept;
    bool printed;
  };
  // A rejected dialog must leave no PDF; an accepted one must write a file that starts with
  // "%PDF".
  for (const Case& c : {Case{false, false}, Case{true, true}}) {
    // Each case has its own file name, so neither case can see the other's PDF.
    const QString pdf = dir.filePath(c.accept ? QStringLiteral("tlac.pdf") : QStringLiteral("zrusene.pdf"));
    TFWebBrowser w;
    w.Load(page);
    bool asked = false;
    // The QPointer turns null if the timer is deleted first, so the later delete is then a delete
    // of nullptr.
    QPointer<QTimer> watcher = test::OnModal(QStringLiteral("PrintDialog"), [&](QWidget* dialog) {
      asked = true;
      // Where the system dialog prints to a file, the file's name is typed in.
      if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) file->setText(pdf);
      QMetaObject::invokeMethod(dialog, c.accept ? "accept" : "reject");
    });
    // The checks after the click assume the dialog was opened and answered during the click.
    w.findChild<QPushButton*>(QStringLiteral("sBitBtn2"))->click();
    delete watcher;  // a dialog that never opened leaves no watcher behind
    EXPECT_TRUE(asked);
    QFile f(pdf);
    // The streamed accept flag shows which case failed.
    EXPECT_EQ(f.open(QIODevice::ReadOnly) && f.read(4) == "%PDF", c.printed) << c.accept;
  }
}

// A page whose sizes are in pixels prints at its size on screen on A4: a
// long report takes several pages instead of shrinking onto one.
TEST(TFWebBrowserTest, PrintedPixelSizesKeepTheirScreenSize) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // If a pixel is 1/96 inch, 150 rows of at least 20 px make at least 3000 px, about 31 inches; an
  // A4 page is about 11.7 inches tall, so at least three pages are needed.
  QByteArray html = "<html><head><style>td { font-size: 16px; height: 20px; }</style></head><body><table>";
  for (int i = 1; i <= 150; ++i) html += "<tr><td>riadok " + QByteArray::number(i) + "</td></tr>";
  html += "</table>";
  html += "</body></html>";
  const QString page = dir.filePath(QStringLiteral("dlhy.html"));
  ASSERT_TRUE(WriteFile(page, html));
  const QString pdf = dir.filePath(QStringLiteral("dlhy.pdf"));
  TFWebBrowser w;
  w.Load(page);
  QPointer<QTimer> watcher = test::OnModal(QStringLiteral("PrintDialog"), [&](QWidget* dialog) {
    if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) file->setText(pdf);
    QMetaObject::invokeMethod(dialog, "accept");
  });
  w.findChild<QPushButton*>(QStringLiteral("sBitBtn2"))->click();
  delete watcher;
  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  // Each page object is counted by the delimiter that follows "/Type /Page"; "/Type /Pages" is
  // never counted because an 's' follows.
  const int pages = static_cast<int>(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                                     bytes.count("/Type /Page ") + bytes.count("/Type /Page/") +
                                     bytes.count("/Type /Page>"));
  EXPECT_GE(pages, 3) << "150 lines of 16 px fit on " << pages << " A4 page(s)";
  // A MediaBox 595 points wide is the width of A4.
  EXPECT_TRUE(bytes.contains("/MediaBox [0 0 595")) << "not A4";
}

}  // namespace
}  // namespace mirvel
