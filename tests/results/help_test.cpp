/*
 * Drives the help viewer in three ways: through the main window's help button, through the
 * exercise help link, and through a direct ShowHelp call. In each test, OnModal arms a handler for
 * the modal TFWebBrowser before the action that opens it, and that action blocks until the viewer
 * closes. Look takes a snapshot of one moment, so several stages of navigation can be compared
 * after the dialog is gone. ClickLink clicks a link with the real mouse, so navigation goes
 * through the viewer's own anchor handling. After every help view the tests check that the shared
 * viewer's caption is the results caption again.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>
#include <vector>

#include "app/findcontrol.h"
#include "results/resultspage.h"
#include "results/tfwebbrowser.h"
#include "store/resultstore.h"
#include "users/mainwindowfixture.h"

namespace mirvel {
namespace {

using test::OnModal;

QString U(const char* s) { return QString::fromUtf8(s); }

// What the viewer shows at one moment.
struct Shown {
  QString caption;
  bool top_panel = false;
  bool menu_button = false;
  QString path;
  // True when the view's plain text contains the fragment the viewer uses for a page it could not
  // load; this matches part of the message, not the whole message.
  bool missing = false;
};

// Reads each part through findChild by object name. The cast to TFWebBrowser relies on OnModal
// having matched that class name.
Shown Look(QWidget* viewer) {
  Shown s;
  s.caption = viewer->windowTitle();
  s.top_panel = viewer->findChild<QWidget*>(QStringLiteral("PTop"))->isVisible();
  s.menu_button = viewer->findChild<QPushButton*>(QStringLiteral("BBM"))->isVisible();
  s.path = static_cast<TFWebBrowser*>(viewer)->CurrentPath();
  s.missing = viewer->findChild<QTextBrowser*>(QStringLiteral("WB"))->toPlainText().contains(U("nepodarilo"));
  return s;
}

// Clicks the link with the given address where the view shows it.
bool ClickLink(QTextBrowser* view, const QString& href) {
  // Walks every block and every fragment in it. The first fragment whose anchor equals href is
  // clicked; any later fragment with the same address is ignored.
  for (QTextBlock b = view->document()->begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (f.charFormat().anchorHref() != href) continue;
      QTextCursor c(view->document());
      // One past the fragment's start lies inside the link text, so the cursor rectangle falls
      // within the anchor rather than at its edge.
      c.setPosition(f.position() + 1);
      view->setTextCursor(c);
      // Scrolls the link into view; a click outside the viewport would miss it.
      view->ensureCursorVisible();
      // The cursor rectangle marks the gap after the link's first character. Moving 2 pixels left
      // puts the click on that character.
      const QPoint at = view->cursorRect(c).center() - QPoint(2, 0);
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
      return true;
    }
  }
  // Returning false when no fragment has the address lets the test fail on clicked instead of
  // crashing.
  return false;
}

class HelpTest : public test::MainWindowTest {};

TEST_F(HelpTest, MenuButtonShowsOnTopicPagesAndLeadsBackToTheIndex) {
  std::vector<Shown> steps;
  bool clicked = false;
  // Records three moments: the index, the topic reached through the link, and the index again
  // after the menu button. It then closes the viewer with its own button.
  OnModal(QStringLiteral("TFWebBrowser"), [&](QWidget* w) {
    auto* view = w->findChild<QTextBrowser*>(QStringLiteral("WB"));
    steps.push_back(Look(w));
    clicked = ClickLink(view, QStringLiteral("cvicenia/cvicenie5.html"));
    steps.push_back(Look(w));
    w->findChild<QPushButton*>(QStringLiteral("BBM"))->click();
    steps.push_back(Look(w));
    w->findChild<QPushButton*>(QStringLiteral("sBitBtn1"))->click();
  });
  // Returns only after the modal viewer closes, so steps and clicked are filled before the checks
  // below.
  QTest::mouseClick(Get<QToolButton>("SBHelp"), Qt::LeftButton);
  ASSERT_TRUE(clicked);
  ASSERT_EQ(steps.size(), 3u);
  struct Expected {
    const char* page;
    bool menu_button;
  };
  const Expected expected[] = {
      {"Pomoc/index.html", false}, {"Pomoc/cvicenia/cvicenie5.html", true}, {"Pomoc/index.html", false}};
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].caption, U("Pomocník programu Mirvel")) << i;
    EXPECT_TRUE(steps[i].top_panel) << i;
    EXPECT_EQ(steps[i].menu_button, expected[i].menu_button) << i;
    EXPECT_TRUE(steps[i].path.endsWith(QLatin1String(expected[i].page))) << steps[i].path.toStdString();
    EXPECT_FALSE(steps[i].missing) << i;
  }
  // The viewer is shared; after help has closed, its caption must no longer be the help caption.
  EXPECT_EQ(form_->FWebBrowser()->windowTitle(), U("Výsledky cvičenia"));

  // A stored report after the help: no top panel, the report caption.
  StoredRun run;
  run.date = QDateTime::currentDateTime();
  run.summary = "<html><body>Report</body></html>";
  const int id = ResultStore(form_->store()).StoreResult(QString(), 1, run);
  Shown report;
  OnModal(QStringLiteral("TFWebBrowser"), [&](QWidget* w) {
    report = Look(w);
    w->close();
  });
  // Opens the same shared viewer for a stored report, which must hide the top panel that help
  // showed.
  form_->resultsPage()->ShowStoredReport(QString::number(id));
  EXPECT_EQ(report.caption, U("Výsledky cvičenia"));
  EXPECT_FALSE(report.top_panel);
}

TEST_F(HelpTest, ExerciseHelpOpensTheTopicOfTheChosenExercise) {
  struct Case {
    int exam;
    const char* page;
  };
  // The exercise number and the help page number differ; exercise 14, for example, leads to
  // cvicenie5.
  for (const Case& c : {Case{14, "Pomoc/cvicenia/cvicenie5.html"}, Case{3, "Pomoc/cvicenia/cvicenie2.html"},
                        Case{17, "Pomoc/cvicenia/cvicenie12.html"}}) {
    form_->SubMenuBClick(FindControl<QAction>(form_->PMRun1(), QStringLiteral("SubMenu%1").arg(c.exam)));
    Shown shown;
    OnModal(QStringLiteral("TFWebBrowser"), [&](QWidget* w) {
      shown = Look(w);
      w->close();
    });
    // Emitting linkActivated directly avoids needing the link's position in the label.
    Q_EMIT Get<QLabel>("LHelp")->linkActivated(QStringLiteral("help"));
    EXPECT_TRUE(shown.path.endsWith(QLatin1String(c.page))) << c.exam << " " << shown.path.toStdString();
    EXPECT_EQ(shown.caption, U("Pomocník programu Mirvel"));
    EXPECT_TRUE(shown.top_panel);
    EXPECT_TRUE(shown.menu_button);
    EXPECT_FALSE(shown.missing);
    EXPECT_EQ(form_->FWebBrowser()->windowTitle(), U("Výsledky cvičenia"));
  }
}

TEST_F(HelpTest, MissingHelpPageShowsAMessageInTheView) {
  Shown shown;
  OnModal(QStringLiteral("TFWebBrowser"), [&](QWidget* w) {
    shown = Look(w);
    w->close();
  });
  // The page does not exist, yet the viewer still opens and shows its message inside the view.
  form_->FWebBrowser()->ShowHelp(form_->ProgramFolder() + QStringLiteral("Pomoc/cvicenia/cvicenie99.html"));
  EXPECT_TRUE(shown.missing);
  EXPECT_TRUE(shown.top_panel);
  EXPECT_TRUE(shown.menu_button);  // the way back to the index
}

}  // namespace
}  // namespace mirvel
