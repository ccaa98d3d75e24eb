/*
 * Tests the mirror spelling page of exercise 5 through its widgets. Each test fills the task table
 * with AllTasks, sets the task count with Choose and starts a run. It then presses the answer
 * buttons, erase and OK with the mouse or the keyboard, and checks the task text, the button
 * states and what the run stores. MirrorTest reads the buttons SB5a, SB5b and SB5c in that order,
 * so Order gives their captions left to right. Expected takes the right letter from the run's
 * solution at the first open gap, which lets the sentence tests answer without knowing which gaps
 * were drawn.
 */
#include "exercises/ui/mirrorpage.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QSet>

#include "exercises/ui/spellingfixture.h"
#include "store/resultstore.h"

namespace mirvel {
namespace {

using test::U;

class MirrorTest : public test::SpellingFixture {
 protected:
  // The answer buttons in their screen order; Order and Letter both walk this list, so Letter
  // returns the leftmost button that qualifies.
  const QStringList kLetters{QStringLiteral("SB5a"), QStringLiteral("SB5b"), QStringLiteral("SB5c")};
  RichTaskText* Re5() { return Text("RE5"); }
  // With matching false it returns the first shown, enabled button whose caption differs from c,
  // which is how the tests give a wrong answer.
  QToolButton* Letter(const QString& c, bool matching = true) { return Button(kLetters, c, matching); }
  void Press(const char* c) {
    QToolButton* b = Letter(QLatin1String(c));
    // A fatal assertion in a void helper only leaves Press, not the test; the streamed letter
    // tells which press found no enabled button.
    ASSERT_NE(b, nullptr) << c;
    Click(b);
  }
  // The sentence tests call this before Start and pair it with rows of category '1'.
  void Sentences() { Get<QComboBox>("CBType5")->setCurrentIndex(1); }
  QString Order() {
    QString o;
    // Joins the captions in button order, so captions b, d and p on SB5a to SB5c give "bdp".
    for (const QString& n : kLetters) o += form_->Control<QToolButton>(n)->text();
    return o;
  }
};

// "dom" with pos 1: d is good, b is bad, an erased answer can be given again.
TEST_F(MirrorTest, TestingModeJudgesTheFilledWord) {
  // Every row becomes 'dom' with pos '1', so each task presents "_om": pos counts from 1, and
  // position 1 is index 0.
  AllTasks(5, QStringLiteral("word='dom', pos='1'"));
  Choose(5, 3);
  WatchResultDialog();
  Start();
  EXPECT_EQ(Get<QLabel>("LInfo5")->text(), U("Doplň správne b/d/p"));
  EXPECT_EQ(Re5()->PlainText(), U("_om"));
  EXPECT_EQ(Presented(), U("_om"));
  // With position changing off, the buttons stay in the order b, d, p.
  EXPECT_EQ(Order(), U("bdp"));
  EXPECT_FALSE(Get<QWidget>("SBOK5")->isEnabled());
  // In testing mode erase is enabled from the start; the teaching test expects the opposite.
  EXPECT_TRUE(Get<QWidget>("SBErase5L")->isEnabled());
  Press("d");
  EXPECT_EQ(Re5()->PlainText(), U("dom"));
  EXPECT_TRUE(Re5()->BoldAt(0));
  EXPECT_FALSE(Re5()->BoldAt(1));
  EXPECT_TRUE(Get<QWidget>("SBOK5")->isEnabled());
  // Once the gap is filled every letter button is disabled, so a gap takes a single answer until
  // it is erased.
  for (const QString& n : kLetters) EXPECT_FALSE(Get<QWidget>(n.toLatin1())->isEnabled());
  Click(Get<QWidget>("SBOK5"));
  // Second task: answering b where the solution has d counts as bad.
  Press("b");
  EXPECT_EQ(Re5()->PlainText(), U("bom"));
  Click(Get<QWidget>("SBOK5"));
  // Third task: p is erased before OK, which reopens the gap, removes the bold and disables OK
  // again, so only the later d is judged: 2 good, 1 bad.
  Press("p");
  Click(Get<QWidget>("SBErase5L"));
  EXPECT_EQ(Re5()->PlainText(), U("_om"));
  EXPECT_FALSE(Re5()->BoldAt(0));
  EXPECT_FALSE(Get<QWidget>("SBOK5")->isEnabled());
  Press("d");
  Click(Get<QWidget>("SBOK5"));
  EXPECT_FALSE(form_->Running());
  EXPECT_EQ(StoredInt("good"), 2);
  EXPECT_EQ(StoredInt("bad"), 1);
  ASSERT_TRUE(shown_->open);
  const QString html = QString::fromLatin1(LastReport());
  // At least three matches, since each of the three tasks was 'dom'.
  EXPECT_GE(html.count(QStringLiteral("dom")), 3);
  EXPECT_TRUE(html.contains(QStringLiteral("_om")));
}

// Two gaps of three positions, never the same; erase reopens the gap filled last.
TEST_F(MirrorTest, SentenceGapsAndTheirEraseOrder) {
  // In "dub a buk pod bukom" the positions 1, 7 and 11 are the d of dub, the b of buk and the p of
  // pod.
  AllTasks(5, U("word='dub a buk pod bukom', pos='1/7/11', category='1'"));
  Sentences();
  Choose(5, 8);
  WatchResultDialog();
  Start();
  QSet<QString> shown;
  // The loop also stops early if the run ends before eight tasks.
  for (int task = 0; task < 8 && form_->Running(); ++task) {
    const QString p = Presented();
    EXPECT_EQ(p.count(u'_'), 2) << p.toStdString();
    shown.insert(p);
    // Each Expected call finds the leftmost remaining gap, so these two clicks fill the gaps left
    // to right.
    Click(Letter(Expected(Re5()->PlainText(), 1)));
    Click(Letter(Expected(Re5()->PlainText(), 1)));
    EXPECT_EQ(Re5()->PlainText(), Solution());
    const QString second_filled = Re5()->PlainText();
    // The first erase empties only the gap filled last, the second one.
    Click(Get<QWidget>("SBErase5L"));
    const int first = static_cast<int>(p.indexOf(u'_'));
    const int second = static_cast<int>(p.lastIndexOf(u'_'));
    EXPECT_EQ(Re5()->PlainText().at(second), u'_');
    EXPECT_NE(Re5()->PlainText().at(first), u'_');
    // A second erase empties the first gap too, which gives back the presented text.
    Click(Get<QWidget>("SBErase5L"));
    EXPECT_EQ(Re5()->PlainText(), p);
    for (int k = 0; k < p.size(); ++k) EXPECT_FALSE(Re5()->BoldAt(k));
    Click(Letter(Expected(Re5()->PlainText(), 1)));
    Click(Letter(Expected(Re5()->PlainText(), 1)));
    // Testing mode: only the letter filled last is bold, all in the text colour.
    EXPECT_FALSE(Re5()->BoldAt(first));
    EXPECT_TRUE(Re5()->BoldAt(second));
    EXPECT_EQ(Re5()->ColourAt(first), Re5()->ColourAt(second));
    Click(Get<QWidget>("SBOK5"));
  }
  // Two gaps chosen from three positions allow exactly three texts, and all three turn up in eight
  // tasks.
  EXPECT_EQ(shown.size(), 3u);
}

// A wrong letter turns red and off; a right one shows bold in its colour and
// keeps its formatting when the next gap is filled.
TEST_F(MirrorTest, TeachingModeColoursTheLetters) {
  AllTasks(5, U("word='dub a buk pod bukom', pos='1/7/11', category='1'"));
  Sentences();
  Choose(5, 3);
  // Index 1 of CBEdu starts the run in teaching mode.
  Get<QComboBox>("CBEdu")->setCurrentIndex(1);
  Start();
  const QColor letter_colour[] = {Scheme(2), Scheme(4), Scheme(5)};  // b, d, p
  for (int task = 0; task < 3 && form_->Running(); ++task) {
    // In teaching mode erase stays disabled for the whole task.
    EXPECT_FALSE(Get<QWidget>("SBErase5L")->isEnabled());
    const QString p = Presented();
    const int first = static_cast<int>(p.indexOf(u'_'));
    const int second = static_cast<int>(p.lastIndexOf(u'_'));
    for (int gap : {first, second}) {
      const QString right = Expected(Re5()->PlainText(), 1);
      // Any other enabled letter serves as the wrong answer for this gap.
      QToolButton* wrong = Letter(right, false);
      ASSERT_NE(wrong, nullptr);
      Click(wrong);
      EXPECT_FALSE(wrong->isEnabled());
      // A wrong press disables that button and paints its disabled caption red.
      EXPECT_EQ(wrong->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(Qt::red));
      EXPECT_EQ(Re5()->PlainText(), gap == first ? p : Re5()->PlainText());
      Click(Letter(right));
      EXPECT_TRUE(Re5()->BoldAt(gap));
      // The colour depends on where the letter stands in "bdp": a right "d" has index 1 and so
      // Scheme(4).
      EXPECT_EQ(Re5()->ColourAt(gap), letter_colour[QStringLiteral("bdp").indexOf(right)]);
      // After the first gap is filled all three buttons are enabled again with black captions, so
      // the letter rejected there can be used for the second gap.
      if (gap == first) {
        for (const QString& n : kLetters) {
          auto* b = Get<QToolButton>(n.toLatin1());
          EXPECT_TRUE(b->isEnabled());
          EXPECT_EQ(b->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::black));
        }
      }
    }
    // The first letter kept its colour and weight.
    EXPECT_TRUE(Re5()->BoldAt(first));
    EXPECT_EQ(Re5()->ColourAt(first), letter_colour[QStringLiteral("bdp").indexOf(Solution().at(first))]);
    // The letter after the gap stays plain, so the bold covers only the filled letter.
    EXPECT_FALSE(Re5()->BoldAt(first + 1));
    Click(Get<QWidget>("SBOK5"));
  }
  EXPECT_FALSE(form_->Running());
  // A teaching run stores no result.
  EXPECT_EQ(ResultStore(form_->store()).CountResults(), 0);
}

TEST_F(MirrorTest, ButtonOrders) {
  AllTasks(5, QStringLiteral("word='dom', pos='1'"));
  // Each pass starts its own two-task run and abandons it at the end, so the next pass can Start
  // again.
  for (bool shuffled : {false, true}) {
    Choose(5, 2);
    Get<QCheckBox>("CHBChangePos5")->setChecked(shuffled);
    Start();
    auto* page = form_->findChild<MirrorPage*>();
    ASSERT_NE(page, nullptr);
    QSet<QString> orders;
    for (int i = 0; i < 60; ++i) {
      // Presents the task again without answering it, only to sample the button order.
      page->PresentTask(5);
      orders.insert(Order());
    }
    // Shuffled, all 3! = 6 orders of b, d and p appear in 60 samples; unshuffled, only one order
    // ever appears.
    EXPECT_EQ(orders.size(), shuffled ? 6u : 1u);
    if (!shuffled) {
      EXPECT_TRUE(orders.contains(QStringLiteral("bdp")));
    }
    form_->Engine()->AbandonRun(false);
  }
}

// Pressing, dragging, double-clicking and keys in the text: no caret, no selection.
TEST_F(MirrorTest, TheTaskTextTakesNoCaretNorSelection) {
  AllTasks(5, U("word='dub a buk pod bukom', pos='1/7/11', category='1'"));
  Sentences();
  Choose(5, 2);
  Start();
  RichTaskText* text = Re5();
  QWidget* view = text->viewport();
  // The drag runs along the middle of the viewport, from 5 px inside its left edge to 5 px inside
  // its right edge.
  const QPoint from(5, view->height() / 2);
  const QPoint to(view->width() - 5, view->height() / 2);
  QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
  QTest::mouseMove(view, to);
  QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
  QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, from);
  // Ctrl+A and Shift+End would select text in an editable control with focus.
  QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(text, Qt::Key_End, Qt::ShiftModifier);
  EXPECT_FALSE(text->textCursor().hasSelection());
  EXPECT_FALSE(text->hasFocus());
  EXPECT_EQ(text->PlainText(), Presented());
  // A screen reader reads the text as shown.
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(text);
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->text(QAccessible::Name).contains(Presented()));
  form_->Engine()->AbandonRun(false);
}

// A run played with the keyboard alone: letters, Backspace, Enter.
TEST_F(MirrorTest, PlayedWithTheKeyboardAlone) {
  AllTasks(5, QStringLiteral("word='dom', pos='1'"));
  Choose(5, 2);
  WatchResultDialog();
  Start();
  QWidget* window = form_.get();
  // A letter key fills the gap just as a click on the button with that caption does.
  QTest::keyClick(window, Qt::Key_B);
  EXPECT_EQ(Re5()->PlainText(), U("bom"));
  // Backspace erases the gap, so the b is never judged.
  QTest::keyClick(window, Qt::Key_Backspace);
  QTest::keyClick(window, Qt::Key_D);
  // Return acts as OK: the first task is judged with d, which counts as good.
  QTest::keyClick(window, Qt::Key_Return);
  // A digit key picks a button by its place: 3 is the third button, whose caption is p.
  QTest::keyClick(window, Qt::Key_3);  // p, third button
  EXPECT_EQ(Re5()->PlainText(), U("pom"));
  QTest::keyClick(window, Qt::Key_Return);
  EXPECT_FALSE(form_->Running());
  EXPECT_EQ(StoredInt("good"), 1);
  EXPECT_EQ(StoredInt("bad"), 1);
}

// A task whose gap cannot be placed is replaced by one that can.
TEST_F(MirrorTest, UnshowableTasksAreSkipped) {
  // Every row becomes 'Bod'; the next statement turns only the lowest id of category '0' back into
  // 'dom'.
  AllTasks(5, QStringLiteral("word='Bod', pos='1'"));
  form_->store().Exec(form_->store().ZQD(),
                      QStringLiteral("UPDATE exam5 SET word='dom' WHERE id=(SELECT MIN(id) FROM exam5 WHERE category='0')"));
  Choose(5, 3);
  WatchResultDialog();
  Start();
  for (int task = 0; task < 3 && form_->Running(); ++task) {
    // Every task shows "_om", so each drawn task is the single 'dom' row.
    EXPECT_EQ(Re5()->PlainText(), U("_om"));
    Press("d");
    Click(Get<QWidget>("SBOK5"));
  }
  EXPECT_FALSE(form_->Running());
  // Three good answers confirm that all three tasks were that row.
  EXPECT_EQ(StoredInt("good"), 3);
}

}  // namespace
}  // namespace mirvel
