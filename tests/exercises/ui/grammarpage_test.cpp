/*
 * Tests the grammar exercise page for exercises 6 to 10 through the main form, driving each run by
 * clicking answer buttons or sending keys and then checking the task text, the button states, the
 * colours and the stored results. Each Case seeds the task table, chooses the exercise and applies
 * its own settings. The cases then run one after another in a single test body, sharing the
 * fixture's form and store. GrammarTest reads the task from RE6, finds the button captioned with
 * the answer expected for the current gap, and fills gaps until none of the case's width remain or
 * the run ends.
 */
#include "exercises/ui/grammarpage.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QSet>
#include <QSpinBox>

#include <functional>

#include "app/checklistbox.h"
#include "app/tform1.h"
#include "engine/ui/runengine.h"
#include "exercises/gapfinders.h"
#include "exercises/ui/spellingfixture.h"
#include "store/resultstore.h"

namespace mirvel {
namespace {

using test::U;

// Captions lists the visible buttons in this order, so each Case's captions must follow it too.
const QStringList kAnswers{QStringLiteral("SB6a"), QStringLiteral("SB6b"), QStringLiteral("SB6c"), QStringLiteral("SB6d")};

// One exercise setup: Prepare applies assignments, then chooses the exercise, then runs settings.
struct Case {
  const char* name;
  int exam;
  const char* assignments;  // for every row of the table; empty: the content as built
  std::function<void(TForm1*)> settings;
  const char* presented;  // empty: not checked
  // The gap width in underscores, which Fill and the checks search for: 2 for "ta__ny", where a
  // two-letter syllable fills it, and 1 for "v_b_janá".
  int gap;
  QStringList captions;  // of the first gap; empty: not checked
};

class GrammarTest : public test::SpellingFixture {
 protected:
  RichTaskText* Re6() { return Text("RE6"); }
  QString Task() { return Re6()->PlainText(); }
  // The tests call this with matching false to get a wrong answer button, and they assert it is
  // not nullptr.
  QToolButton* Answer(const QString& caption, bool matching = true) { return Button(kAnswers, caption, matching); }
  // Only visible buttons count, so exercise 7 yields two captions normally and four with CHBIIYY7
  // ticked.
  QStringList Captions() {
    QStringList out;
    for (const QString& n : kAnswers) {
      auto* b = Get<QToolButton>(n.toLatin1());
      if (b->isVisible()) out << b->text();
    }
    return out;
  }
  // Each click should close the first open gap of this width; an ASSERT failure here returns only
  // from Fill, and the caller goes on.
  void Fill(int gap) {
    // Checking Running also ends the loop once the run has finished.
    while (form_->Running() && Task().contains(QString(gap, u'_'))) {
      QToolButton* b = Answer(Expected(Task(), gap));
      ASSERT_NE(b, nullptr) << Expected(Task(), gap).toStdString() << " in " << Task().toStdString();
      Click(b);
    }
  }
  void Prepare(const Case& c) {
    // An empty assignments string keeps the built content, as in the "10 words" case.
    if (*c.assignments) AllTasks(c.exam, U(c.assignments));
    Choose(c.exam, 2);
    if (c.settings) c.settings(form_.get());
  }
  // The report of the newest stored run holds the text.
  void ExpectInReport(const QString& text) {
    // The text is encoded before the search so it is compared in the same encoding as the stored
    // report.
    EXPECT_TRUE(LastReport().contains(EncodeWindows1250(text))) << text.toStdString();
  }
};

// Captures the name pointer, so it must outlive the call; every caller passes a string literal.
std::function<void(TForm1*)> Combo(const char* name, int index) {
  return [name, index](TForm1* f) {
    f->Control<QComboBox>(QLatin1String(name))->setCurrentIndex(index);
  };
}
std::function<void(TForm1*)> Check(const char* name) {
  return [name](TForm1* f) { f->Control<QCheckBox>(QLatin1String(name))->setChecked(true); };
}

// Built once on first call and shared by every test; "10 words" checks only the gap width.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"6 words", 6, "word='tatiny', letter='1', pos='1', category='0', EXCEP='0'", nullptr, "ta__ny", 2,
       {U("ti"), U("ty")}},
      {"6 sentences", 6, "word='Deti sedia v tichu.', letter='010', category='1', EXCEP='0'", Combo("CBType6", 1),
       "De__ sedia v __chu.", 2, {U("ti"), U("ty")}},
      {"7", 7, "word='vybíjaná', category='0'", nullptr, "v_b_janá", 1, {U("i"), U("y")}},
      {"7 four buttons", 7, "word='vybíjaná', category='0'", Check("CHBIIYY7"), "v_b_janá", 1,
       {U("i"), U("í"), U("y"), U("ý")}},
      {"8 words", 8, "word='chyba', category='0', EXCEP='1'", nullptr, "ch_ba", 1, {U("i"), U("y")}},
      {"8 sentences", 8, "word='Chlapec chytil rybu.', category='1', EXCEP='1'", Combo("CBType8", 1),
       "Chlapec ch_til rybu.", 1, {U("i"), U("y")}},
      {"9", 9, "word='m.äso'", nullptr, "m_so", 1, {U("ä"), U("e")}},
      {"10 words", 10, "", nullptr, "", 2, {}},
      {"10 phrases", 10, "word='m.ydlo a b.ylinky', category='8'", Combo("CBType10", 1), "m_dlo  a  b_linky", 1,
       {U("i"), U("y")}},
  };
  return cases;
}

// Testing mode: the first task right (after an erase), the second wrong;
// the run is stored with its report.
TEST_F(GrammarTest, TestingModeRunsAreJudgedAndStored) {
  // Every case reuses the same form; SCOPED_TRACE names the failing case.
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    Prepare(c);
    WatchResultDialog();
    Start();
    ASSERT_TRUE(form_->Running());
    // Captured before any answer so it can later be matched against the reopened gap and the
    // report.
    const QString presented = Presented();
    if (*c.presented) {
      EXPECT_EQ(presented, U(c.presented));
    }
    EXPECT_EQ(Task(), presented);
    EXPECT_TRUE(presented.contains(QString(c.gap, u'_')));
    if (!c.captions.isEmpty()) {
      EXPECT_EQ(Captions(), c.captions);
    }
    // In testing mode OK stays off until the text is complete, while erase is available from the
    // start.
    EXPECT_FALSE(Get<QWidget>("SBOK6")->isEnabled());
    EXPECT_TRUE(Get<QWidget>("SBErase6L")->isEnabled());
    // Taken while the task is still open, so it can be compared after filling and searched in the
    // report.
    const QString solution = Solution();
    Fill(c.gap);
    EXPECT_EQ(Task(), solution);
    EXPECT_TRUE(Get<QWidget>("SBOK6")->isEnabled());
    // Erase reopens the gap filled last; no answer stays bold.
    Click(Get<QWidget>("SBErase6L"));
    const QString gap(c.gap, u'_');
    EXPECT_EQ(Task().count(gap), 1);
    // For "ta__ny" the reopened gap must sit at index 2, which is presented.lastIndexOf("__").
    EXPECT_EQ(Task().indexOf(gap), presented.lastIndexOf(gap));
    for (int k = 0; k < Task().size(); ++k) EXPECT_FALSE(Re6()->BoldAt(k)) << k;
    EXPECT_FALSE(Get<QWidget>("SBOK6")->isEnabled());
    Fill(c.gap);
    // The first task, submitted complete and right, is the one counted as good.
    Click(Get<QWidget>("SBOK6"));
    // Wrong: the first gap gets a wrong answer, the rest right.
    ASSERT_TRUE(form_->Running());
    QToolButton* wrong = Answer(Expected(Task(), c.gap), false);
    ASSERT_NE(wrong, nullptr);
    Click(wrong);
    Fill(c.gap);
    // Confirms the wrong first gap made the text differ, so the second task counts as bad.
    EXPECT_NE(Task(), Solution());
    Click(Get<QWidget>("SBOK6"));
    EXPECT_FALSE(form_->Running());
    EXPECT_EQ(StoredInt("good"), 1);
    EXPECT_EQ(StoredInt("bad"), 1);
    // shown_ records the result dialog watched since WatchResultDialog.
    ASSERT_TRUE(shown_->open);
    ExpectInReport(solution);
    ExpectInReport(presented);
  }
}

// Teaching mode: a wrong answer is refused, a right one shows bold in its
// colour; OK comes once the text is complete; nothing is stored.
TEST_F(GrammarTest, TeachingModeGuidesToTheRightAnswer) {
  for (const Case& c : Cases()) {
    if (c.exam == 10 && !*c.assignments) continue;  // the word list, below
    SCOPED_TRACE(c.name);
    Prepare(c);
    // Index 1 of CBEdu switches the run to teaching mode.
    Get<QComboBox>("CBEdu")->setCurrentIndex(1);
    Start();
    // At most two tasks are played; the loop stops early if the run ends.
    for (int task = 0; task < 2 && form_->Running(); ++task) {
      EXPECT_FALSE(Get<QWidget>("SBErase6L")->isEnabled());
      // Two buttons: the first red, the second blue; four: two red, two blue.
      const QStringList captions = Captions();
      for (int k = 0; k < captions.size(); ++k) {
        const bool red = captions.size() == 4 ? k < 2 : k == 0;
        EXPECT_EQ(Get<QWidget>(kAnswers.at(k).toLatin1())->palette().color(QPalette::Active, QPalette::ButtonText),
                  Scheme(red ? 3 : 2));
      }
      while (Task().contains(QString(c.gap, u'_'))) {
        const QString before = Task();
        const QString right = Expected(before, c.gap);
        // The position of the first gap, where the right answer's bold, coloured text must appear.
        const int at = static_cast<int>(before.indexOf(QString(c.gap, u'_')));
        QToolButton* wrong = Answer(right, false);
        ASSERT_NE(wrong, nullptr);
        Click(wrong);
        // A refused answer turns its button off and leaves the text unchanged.
        EXPECT_FALSE(wrong->isEnabled());
        EXPECT_EQ(Task(), before);
        Click(Answer(right));
        EXPECT_TRUE(Re6()->BoldAt(at));
        EXPECT_EQ(Re6()->ColourAt(at), Scheme(AnswerColourIndex(right)));
        // The refused button comes back for the next gap unless the text has no gap left.
        EXPECT_TRUE(wrong->isEnabled() || !Task().contains(u'_'));
      }
      EXPECT_EQ(Task(), Solution());
      EXPECT_TRUE(Get<QWidget>("SBOK6")->isEnabled());
      Click(Get<QWidget>("SBOK6"));
    }
    EXPECT_FALSE(form_->Running());
  }
  // Counted once after all cases: teaching runs add no results.
  EXPECT_EQ(ResultStore(form_->store()).CountResults(), 0);
}

// Exercise 10 with words in teaching mode, by keyboard alone: the syllable
// typed, then the completed word found in the list by its digit.
TEST_F(GrammarTest, WordListOfSelectedWordsByKeyboard) {
  // No rows are seeded, so the built word list of exercise 10 is used.
  Choose(10, 2);
  Get<QComboBox>("CBEdu")->setCurrentIndex(1);
  Start();
  QWidget* window = form_.get();
  for (int task = 0; task < 2 && form_->Running(); ++task) {
    const QString syllable = Expected(Task(), 2);
    ASSERT_FALSE(syllable.isEmpty());
    // Key_unknown with text means only the typed character matters, one lowercase character at a
    // time.
    for (QChar ch : syllable.toLower()) QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    EXPECT_EQ(Task(), Solution());
    EXPECT_EQ(Get<QLabel>("LInfo6")->text(), U("Nájdi zobrazené slovo v zozname slov"));
    EXPECT_TRUE(Get<QWidget>("PVariants10")->isVisible());
    EXPECT_FALSE(Get<QWidget>("Panel6")->isVisible());
    EXPECT_FALSE(Get<QWidget>("SBOK6")->isEnabled());
    QStringList words;
    int right = -1;
    // Scans SBT1 to SBT10, skipping empty captions; right is the 1-based number of the button
    // showing the completed word.
    for (int k = 1; k <= 10; ++k) {
      const QString w = Get<QToolButton>(QStringLiteral("SBT%1").arg(k).toLatin1())->text();
      if (!w.isEmpty()) words << w;
      if (w == Task()) right = k;
    }
    EXPECT_EQ(words.count(Task()), 1);
    EXPECT_EQ(QSet<QString>(words.begin(), words.end()).size(), words.size());
    ASSERT_GT(right, 0);
    // A wrong word turns pure red and off.
    const int wrong = right == 1 ? 2 : 1;
    QTest::keyClick(window, static_cast<Qt::Key>(Qt::Key_0 + wrong));
    auto* wrong_button = Get<QToolButton>(QStringLiteral("SBT%1").arg(wrong).toLatin1());
    EXPECT_FALSE(wrong_button->isEnabled());
    EXPECT_EQ(wrong_button->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(255, 0, 0));
    // Digit keys reach only 9, so a right word on SBT10 is clicked instead.
    if (right <= 9) {
      QTest::keyClick(window, static_cast<Qt::Key>(Qt::Key_0 + right));
    } else {
      Click(Get<QWidget>("SBT10"));
    }
    EXPECT_FALSE(Get<QWidget>("PVariants10")->isVisible());
    EXPECT_TRUE(Get<QWidget>("SBOK6")->isEnabled());
    // Once chosen, every character of the word is bold in Scheme(5).
    for (int k = 0; k < Task().size(); ++k) {
      EXPECT_TRUE(Re6()->BoldAt(k));
      EXPECT_EQ(Re6()->ColourAt(k), Scheme(5));
    }
    QTest::keyClick(window, Qt::Key_Return);
  }
  EXPECT_FALSE(form_->Running());
}

// Four buttons, keyboard alone: typed í and ý, Backspace, Enter; the right
// letter in the wrong length is wrong.
TEST_F(GrammarTest, FourButtonsByKeyboard) {
  // A single row, býk, feeds both tasks of the run.
  AllTasks(7, U("word='býk', category='0'"));
  Choose(7, 2);
  Get<QCheckBox>("CHBIIYY7")->setChecked(true);
  WatchResultDialog();
  Start();
  QWidget* window = form_.get();
  auto type = [window](const char* text) {
    QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, U(text), Qt::NoModifier);
  };
  EXPECT_EQ(Captions(), (QStringList{U("i"), U("í"), U("y"), U("ý")}));
  type("y");
  EXPECT_EQ(Task(), U("byk"));
  // Backspace reopens the gap that "y" filled, so "ý" can replace it.
  QTest::keyClick(window, Qt::Key_Backspace);
  type("ý");
  EXPECT_EQ(Task(), U("býk"));
  // Return submits the right first task; Key_3 then picks the third caption, y, for the second,
  // which counts as bad.
  QTest::keyClick(window, Qt::Key_Return);
  QTest::keyClick(window, Qt::Key_3);  // y
  QTest::keyClick(window, Qt::Key_Return);
  EXPECT_FALSE(form_->Running());
  EXPECT_EQ(StoredInt("good"), 1);
  EXPECT_EQ(StoredInt("bad"), 1);
}

// The longest sentence in the largest task font at 1024 x 768: wrapped
// inside RE6, every control whole and named.
TEST_F(GrammarTest, TheLongestSentenceFitsTheSmallestWindow) {
  AllTasks(6, U("word='Na hodine histórie sme sa učili o hradoch, o rytieroch a o tom, ako ľudia tkali látky a "
                "vyrábali nite.', letter='111', category='1', EXCEP='0'"));
  // The smallest window together with CBFontSize index 0 sets the hardest layout for the longest
  // row.
  form_->resize(1024, 768);
  Get<QComboBox>("CBFontSize")->setCurrentIndex(0);
  Choose(6, 2);
  Get<QComboBox>("CBType6")->setCurrentIndex(1);
  Start();
  // Lets pending layout run before the sizes are measured.
  QApplication::processEvents();
  RichTaskText* text = Re6();
  // The wrapped document must fit the viewport's height, with no overflow.
  EXPECT_LE(text->document()->size().height(), text->viewport()->height());
  EXPECT_GT(text->document()->lineCount() + text->document()->documentLayout()->documentSize().height(), 0);
  QWidget* sheet = Get<QWidget>("PBack6");
  const QRect area(QPoint(0, 0), sheet->size());
  // Each control must be visible, lie wholly inside PBack6 and have a non-empty accessible name.
  for (const char* name : {"LInfo6", "RE6", "SB6a", "SB6b", "SBOK6", "SBPlay6", "SBErase6L"}) {
    QWidget* w = Get<QWidget>(name);
    EXPECT_TRUE(w->isVisible()) << name;
    EXPECT_TRUE(area.contains(QRect(w->mapTo(sheet, QPoint(0, 0)), w->size()))) << name;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << name;
  }
  // Ends the unfinished run so the next test starts from an idle form.
  form_->Engine()->AbandonRun(false);
}

}  // namespace
}  // namespace mirvel

namespace mirvel {
namespace {

// The task time runs out: with a gap still open the task is late; with the
// text complete and right it is good.
TEST_F(GrammarTest, TimeOutJudgesTheTextOfThatMoment) {
  AllTasks(7, U("word='vybíjaná', category='0'"));
  Choose(7, 2);
  // The timer is on with a one-second task time.
  Get<QCheckBox>("CHBTimer")->setChecked(true);
  Get<QSpinBox>("SETaskTime")->setValue(1);
  Get<QComboBox>("CBSpeech7")->setCurrentIndex(1);
  int presented = 0;
  // presented reaching 2 means the first task timed out and the second was shown.
  QObject::connect(form_->Engine(), &RunEngine::TaskPresented, form_.get(), [&] { ++presented; });
  WatchResultDialog();
  Start();
  // Only one of the two gaps in "v_b_janá" is filled, so the first task times out with a gap open
  // and is judged late.
  Click(Answer(Expected(Task(), 1)));  // one of two gaps
  ASSERT_TRUE(QTest::qWaitFor([&] { return presented == 2; }, 15000));
  // The second task is completed right before its time runs out, which gives one good and one late
  // result.
  Fill(1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form_->Running(); }, 15000));
  EXPECT_EQ(StoredInt("late"), 1);
  EXPECT_EQ(StoredInt("good"), 1);
}

}  // namespace
}  // namespace mirvel
