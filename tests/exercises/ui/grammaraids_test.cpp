// Exercises 11 to 13 on the grammar page: the aids of teaching mode (the
// gender, the case, the question word), the gaps they lead to, the parts of
// speech, by mouse and by keyboard, and the runs they store.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QSpinBox>

#include <functional>

#include "app/checklistbox.h"
#include "app/tform1.h"
#include "engine/ui/runengine.h"
#include "exercises/gapfinders.h"
#include "exercises/grammaraids.h"
#include "exercises/ui/spellingfixture.h"
#include "store/resultstore.h"
#include "store/tasks.h"

namespace mirvel {
namespace {

using test::U;

const QStringList kAnswers{QStringLiteral("SB6a"), QStringLiteral("SB6b"), QStringLiteral("SB6c"), QStringLiteral("SB6d")};
const char* const kCaseButtons[4] = {"SB12a", "SB12b", "SB12c", "SB12d"};
const char* const kParts[3] = {"SBSD1", "SBSD2", "SBSD3"};
const char* const kQuestions[4] = {"SBA13a", "SBA13b", "SBA13c", "SBA13d"};
const char* const kGenders[2] = {"SBTenTa11a", "SBTenTa11b"};
// Every form of one phrase, each told apart by its text.
const char* const kPhrases =
    "word1='mal.ý chlapec', word2='mal.í chlapci', word3='mal.ých chlapcov', word4='mal.ým chlapcom', "
    "word5='o mal.ých chlapcoch', word6='s mal.ými chlapcami', category='0'";

using Settings = std::function<void(TForm1*)>;
Settings Combo(const char* name, int index) {
  return [name, index](TForm1* f) { f->Control<QComboBox>(QLatin1String(name))->setCurrentIndex(index); };
}
Settings Check(const char* name) {
  return [name](TForm1* f) { f->Control<QCheckBox>(QLatin1String(name))->setChecked(true); };
}
// The items of CHLBPM12 as "0"/"1" flags.
Settings Cases(const char* flags) {
  return [flags](TForm1* f) {
    auto* list = f->Control<CheckListBox>(QStringLiteral("CHLBPM12"));
    for (int k = 0; flags[k]; ++k) list->SetChecked(k, flags[k] == '1');
  };
}

class AidTest : public test::SpellingFixture {
 protected:
  QString Task() { return Text("RE6")->PlainText(); }
  bool Shown(const char* name) { return Get<QWidget>(name)->isVisible(); }
  QToolButton* B(const char* name) { return Get<QToolButton>(name); }
  QString Info() { return Get<QLabel>("LInfo6")->text(); }
  LoadedTask Current(int exam) {
    return LoadTask(form_->store(), exam, form_->Engine()->Run()->CurrentTaskId(), QString());
  }
  void Type(const QString& text) {
    for (QChar ch : text) QTest::sendKeyEvent(QTest::Click, form_.get(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
  void Key(Qt::Key key) { QTest::keyClick(form_.get(), key); }
  // The arrows bring the focus to the button, Enter presses it.
  void FocusAndEnter(QToolButton* target) {
    // The window's own focus (the offscreen platform may leave no window active).
    for (int k = 0; k < 8 && form_->focusWidget() != target; ++k) Key(Qt::Key_Right);
    ASSERT_EQ(form_->focusWidget(), target) << target->objectName().toStdString();
    Key(Qt::Key_Return);
  }
  // The position of a button among the shown ones of its row (for its digit).
  int Position(const char* const* names, int n, QToolButton* target) {
    int position = 0;
    for (int k = 0; k < n; ++k) {
      if (B(names[k])->isVisible()) ++position;
      if (B(names[k]) == target) return position;
    }
    return 0;
  }

  // The aid's right button for the task on screen, and one that is wrong.
  QToolButton* RightGender() { return B(GenderOf(Current(11).category) == 0 ? "SBTenTa11a" : "SBTenTa11b"); }
  QToolButton* WrongGender() { return B(GenderOf(Current(11).category) == 0 ? "SBTenTa11b" : "SBTenTa11a"); }
  int Form() {
    const LoadedTask t = Current(12);
    const QString phrases[6] = {t.word1, t.word2, t.word3, t.word4, t.word5, t.word6};
    for (int k = 0; k < 6; ++k)
      if (CasePhraseTask(phrases[k]).presented == Presented()) return k + 1;
    return 0;
  }
  QToolButton* RightCase() {
    static const char* const kRight[7] = {"", "SB12a", "SB12b", "SB12a", "SB12b", "SB12c", "SB12d"};
    return B(kRight[Form()]);
  }
  QToolButton* RightQuestion() {
    const QString q = Current(13).question;
    QToolButton* right = nullptr;
    for (const char* n : kQuestions)
      if (B(n)->text() == q) right = B(n);
    return right;
  }
  QToolButton* RightPart() { return B(kParts[Current(13).category]); }
  QToolButton* WrongOf(const char* const* names, int n, QToolButton* right) {
    for (int k = 0; k < n; ++k)
      if (B(names[k]) != right && B(names[k])->isVisible() && B(names[k])->isEnabled()) return B(names[k]);
    return nullptr;
  }
  QToolButton* Answer(const QString& caption, bool matching = true) { return Button(kAnswers, caption, matching); }
  void Fill(int gap) {
    while (form_->Running() && Task().contains(QString(gap, u'_'))) {
      QToolButton* b = Answer(Expected(Task(), gap));
      ASSERT_NE(b, nullptr) << Expected(Task(), gap).toStdString() << " in " << Task().toStdString();
      Click(b);
    }
  }
  void Prepare(int exam, const char* assignments, const Settings& settings, bool teaching, int limit = 2) {
    if (*assignments) AllTasks(exam, U(assignments));
    Choose(exam, limit);
    // Each case starts from the same settings.
    for (const char* name : {"CHBTenTa11", "CHBChangePos11", "CHBIIYY12", "CHBTimer"})
      Get<QCheckBox>(name)->setChecked(false);
    Get<QCheckBox>("CHBChangePos12")->setChecked(true);
    Get<QComboBox>("CBType12")->setCurrentIndex(0);
    Cases("111111")(form_.get());
    if (settings) settings(form_.get());
    Get<QSpinBox>("SELimit")->setValue(limit);
    Get<QComboBox>("CBEdu")->setCurrentIndex(teaching ? 1 : 0);
  }
};

struct RunCase {
  const char* name;
  int exam;
  const char* assignments;  // for every row of the table; empty: the content as built
  Settings settings;
  const char* aid;          // the aid panel teaching mode shows first; empty: none
  const char* presented;    // in testing mode; empty: not checked
  int gap;
};

const std::vector<RunCase>& RunCases() {
  static const std::vector<RunCase> cases = {
      {"11", 11, "", nullptr, "PTenTa11", "", 2},
      {"11 last of two endings", 11, "word1='strom', word2='z ovocných stromov', category='0'", nullptr, "PTenTa11",
       "z ovocných strom__", 2},
      {"11 without the gender aid", 11, "", Check("CHBTenTa11"), "", "", 2},
      {"12 phrases", 12, "", nullptr, "PTTT12", "", 1},
      {"12 generic", 12, "", Cases("000001"), "", "", 1},  // testing mode only: teaching has none to ask
      {"12 four buttons", 12, "", Check("CHBIIYY12"), "PTTT12", "", 1},
      {"12 sentences", 12, "", Combo("CBType12", 1), "", "", 1},
      {"13", 13, "", nullptr, "PAux13", "", 0},
  };
  return cases;
}

// Testing mode: no aid; the first task right, the second wrong; the run is
// stored and its report names the tasks.
TEST_F(AidTest, TestingModeRunsAreJudgedAndStored) {
  for (const RunCase& c : RunCases()) {
    SCOPED_TRACE(c.name);
    Prepare(c.exam, c.assignments, c.settings, false);
    WatchResultDialog();
    Start();
    ASSERT_TRUE(form_->Running());
    for (const char* aid : {"PTenTa11", "PTTT12", "PAux13"}) EXPECT_FALSE(Shown(aid)) << aid;
    const QString solution = Solution();
    if (c.exam == 13) {
      EXPECT_TRUE(Shown("PSlovD13"));
      EXPECT_FALSE(Shown("Panel6"));
      EXPECT_FALSE(Shown("Panel6Aux"));
      EXPECT_EQ(Task(), solution);
      for (const char* n : kParts) EXPECT_EQ(B(n)->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::black));
      Click(RightPart());
      ASSERT_TRUE(form_->Running());
      // A wrong part of speech ends the task at once.
      Click(WrongOf(kParts, 3, RightPart()));
    } else {
      const QString presented = Presented();
      if (*c.presented) {
        EXPECT_EQ(presented, U(c.presented));
      }
      EXPECT_EQ(Task(), presented);
      EXPECT_EQ(Info(), c.exam == 11 ? U("Doplň v slove chýbajúce -ov/-ou")
                        : c.settings && Get<QComboBox>("CBType12")->currentIndex() == 1
                            ? U("Doplň v prídavnom mene chýbajúce písmená")
                            : U("Doplň v prídavnom mene chýbajúce písmeno"));
      EXPECT_TRUE(Get<QWidget>("SBErase6L")->isEnabled());
      EXPECT_FALSE(Shown("SBPlay6"));
      Fill(c.gap);
      EXPECT_EQ(Task(), solution);
      Click(Get<QWidget>("SBErase6L"));
      EXPECT_TRUE(Task().contains(QString(c.gap, u'_')));
      Fill(c.gap);
      Click(Get<QWidget>("SBOK6"));
      ASSERT_TRUE(form_->Running());
      Click(Answer(Expected(Task(), c.gap), false));
      Fill(c.gap);
      Click(Get<QWidget>("SBOK6"));
    }
    EXPECT_FALSE(form_->Running());
    EXPECT_EQ(StoredInt("good"), 1);
    EXPECT_EQ(StoredInt("bad"), 1);
    ASSERT_TRUE(shown_->open);
    EXPECT_TRUE(LastReport().contains(EncodeWindows1250(solution))) << solution.toStdString();
  }
}

// Teaching mode: the aid comes first; a wrong aid button is disabled, the
// right one leads to the gap (or the parts of speech); a wrong answer is
// refused; every task starts with all its buttons enabled again.
TEST_F(AidTest, TeachingModeAsksTheAidFirst) {
  for (const RunCase& c : RunCases()) {
    if (QString(c.name) == "12 generic") continue;  // teaching mode asks no generic adjectives
    SCOPED_TRACE(c.name);
    Prepare(c.exam, c.assignments, c.settings, true, 3);
    Start();
    for (int task = 0; task < 3 && form_->Running(); ++task) {
      SCOPED_TRACE(task);
      for (const char* aid : {"PTenTa11", "PTTT12", "PAux13"}) EXPECT_EQ(Shown(aid), QString(aid) == c.aid) << aid;
      const QString presented = Presented();
      if (c.exam == 11 && *c.aid) {
        EXPECT_FALSE(Shown("Panel6"));
        EXPECT_EQ(Info(), U("Urči rod slova"));
        EXPECT_EQ(Task(), Current(11).word1);
        EXPECT_EQ(B("SBTenTa11a")->palette().color(QPalette::Active, QPalette::ButtonText), Scheme(3));
        EXPECT_EQ(B("SBTenTa11b")->palette().color(QPalette::Active, QPalette::ButtonText), Scheme(2));
        EXPECT_TRUE(B("SBTenTa11a")->isEnabled() && B("SBTenTa11b")->isEnabled());
        Click(WrongGender());
        EXPECT_FALSE(WrongGender()->isEnabled());
        EXPECT_TRUE(Shown("PTenTa11"));
        Click(RightGender());
      } else if (c.exam == 12 && *c.aid) {
        EXPECT_EQ(Info(), U("Urči správny pád podstatného mena"));
        EXPECT_EQ(Task(), LastWord(presented));
        for (const char* n : kCaseButtons) EXPECT_TRUE(!B(n)->isVisible() || B(n)->isEnabled()) << n;
        QToolButton* wrong = WrongOf(kCaseButtons, 4, RightCase());
        Click(wrong);
        EXPECT_FALSE(wrong->isEnabled());
        EXPECT_EQ(Task(), LastWord(presented));
        Click(RightCase());
      } else if (c.exam == 13) {
        EXPECT_FALSE(Shown("PSlovD13"));
        EXPECT_EQ(Task(), Solution());
        QToolButton* right = RightQuestion();
        ASSERT_NE(right, nullptr);
        for (const char* n : kQuestions) {
          EXPECT_TRUE(B(n)->isEnabled()) << n;
          const int part = QuestionPart(B(n)->text());
          const QColor colour = part == kNoun ? QColor(0, 0, 128) : part == kAdjective ? QColor(0, 128, 0) : QColor(255, 128, 0);
          EXPECT_EQ(B(n)->palette().color(QPalette::Active, QPalette::ButtonText), colour) << n;
        }
        Click(WrongOf(kQuestions, 4, right));
        Click(right);
        EXPECT_EQ(Task(), Solution() + U(" - ") + right->text());
        EXPECT_FALSE(Shown("PAux13"));
        EXPECT_TRUE(Shown("PSlovD13"));
        for (const char* n : kParts) EXPECT_TRUE(B(n)->isEnabled()) << n;
        QToolButton* wrong = WrongOf(kParts, 3, RightPart());
        Click(wrong);
        EXPECT_TRUE(form_->Running());
        EXPECT_FALSE(wrong->isEnabled());
        Click(RightPart());
        continue;
      }
      // The gap, as in every exercise of the page.
      EXPECT_TRUE(Shown("Panel6"));
      EXPECT_EQ(Task(), presented);
      EXPECT_FALSE(Get<QWidget>("SBErase6L")->isEnabled());
      while (Task().contains(QString(c.gap, u'_'))) {
        const QString before = Task();
        const QString right = Expected(before, c.gap);
        QToolButton* wrong = Answer(right, false);
        ASSERT_NE(wrong, nullptr);
        Click(wrong);
        EXPECT_FALSE(wrong->isEnabled());
        EXPECT_EQ(Task(), before);
        const int at = static_cast<int>(before.indexOf(QString(c.gap, u'_')));
        Click(Answer(right));
        EXPECT_TRUE(Text("RE6")->BoldAt(at));
        EXPECT_EQ(Text("RE6")->ColourAt(at), Scheme(AnswerColourIndex(right)));
      }
      EXPECT_EQ(Task(), Solution());
      Click(Get<QWidget>("SBOK6"));
    }
    EXPECT_FALSE(form_->Running());
  }
  EXPECT_EQ(ResultStore(form_->store()).CountResults(), 0);
}

// The case question follows the checked items: only "3. pád" asks form 4
// (SB12b "tým" right); "1. pád+jed.č." shows two buttons, the right one by
// the form drawn. In teaching mode the i/y buttons change places at random,
// y always blue and i always red.
TEST_F(AidTest, CaseQuestionFollowsTheCheckedItems) {
  struct Case {
    const char* items;
    QSet<int> forms;
    int buttons;
  };
  for (const Case& c : {Case{"001000", {4}, 4}, Case{"100000", {1, 2}, 2}}) {
    SCOPED_TRACE(c.items);
    Prepare(12, kPhrases, Cases(c.items), true, 12);
    Start();
    QSet<int> forms;
    QSet<bool> swaps;
    while (form_->Running()) {
      const int form = Form();
      forms.insert(form);
      EXPECT_TRUE(c.forms.contains(form)) << form;
      int shown = 0;
      for (const char* n : kCaseButtons) shown += B(n)->isVisible() ? 1 : 0;
      EXPECT_EQ(shown, c.buttons);
      if (form == 4) {
        EXPECT_EQ(Task(), U("chlapcom"));
        EXPECT_EQ(RightCase(), B("SB12b"));
        EXPECT_TRUE(B("SB12b")->text().startsWith(U("tým")));
      }
      if (c.buttons == 2) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(B("SB12a"))->text(QAccessible::Name),
                  U("ten - jeden, 1. pád jednotné číslo"));
        EXPECT_EQ(B("SB12a")->palette().color(QPalette::Active, QPalette::ButtonText), Scheme(2));
        EXPECT_EQ(B("SB12b")->palette().color(QPalette::Active, QPalette::ButtonText), Scheme(3));
      }
      Click(RightCase());
      const bool swapped = B("SB6a")->property("tag").toInt() == 2;
      swaps.insert(swapped);
      const QString a = B("SB6a")->text();
      EXPECT_EQ(a == U("y") || a == U("ý"), swapped) << a.toStdString();
      EXPECT_EQ(B("SB6a")->palette().color(QPalette::Active, QPalette::ButtonText), Scheme(swapped ? 2 : 3));
      EXPECT_EQ(B("SB6b")->palette().color(QPalette::Active, QPalette::ButtonText), Scheme(swapped ? 3 : 2));
      Fill(1);
      Click(Get<QWidget>("SBOK6"));
    }
    EXPECT_EQ(forms, c.forms);
    EXPECT_EQ(swaps.size(), 2u);
  }
}

// Exercise 11 with CHBChangePos11: "ov" stands on either button over the
// tasks, always red in teaching mode, "ou" always blue.
TEST_F(AidTest, EndingButtonsChangePlaces) {
  Prepare(11, "", [](TForm1* f) {
    Check("CHBChangePos11")(f);
    Check("CHBTenTa11")(f);
  }, true, 12);
  Start();
  QSet<QString> first;
  while (form_->Running()) {
    EXPECT_FALSE(Shown("PTenTa11"));
    first.insert(B("SB6a")->text());
    for (const char* n : {"SB6a", "SB6b"})
      EXPECT_EQ(B(n)->palette().color(QPalette::Active, QPalette::ButtonText),
                Scheme(B(n)->text() == QStringLiteral("ov") ? 3 : 2));
    Fill(2);
    Click(Get<QWidget>("SBOK6"));
  }
  EXPECT_EQ(first, (QSet<QString>{QStringLiteral("ov"), QStringLiteral("ou")}));
}

// Each exercise, in both modes, with the keyboard alone: the aids by digit,
// arrows and Enter or by typing, the endings and letters typed, the parts of
// speech by digit and Enter.
TEST_F(AidTest, EachExercisePlayedWithTheKeyboardAlone) {
  struct Case {
    int exam;
    bool teaching;
    Settings settings;
  };
  const Case cases[] = {{11, true, nullptr}, {11, false, nullptr}, {12, true, nullptr},
                        {12, false, Combo("CBType12", 1)}, {13, true, nullptr}, {13, false, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.exam << (c.teaching ? " teaching" : " testing"));
    ResultStore(form_->store()).DeleteAllResults();
    Prepare(c.exam, "", c.settings, c.teaching);
    if (!c.teaching) WatchResultDialog();
    Start();
    for (int task = 0; task < 4 && form_->Running(); ++task) {
      if (c.exam == 11 && c.teaching) {
        Type(QString::number(Position(kGenders, 2, WrongGender())));
        EXPECT_FALSE(WrongGender()->isEnabled());
        Type(RightGender()->text());  // "ten" or "tá" typed
        ASSERT_FALSE(Shown("PTenTa11"));
      } else if (c.exam == 12 && c.teaching) {
        QToolButton* wrong = WrongOf(kCaseButtons, 4, RightCase());
        Type(QString::number(Position(kCaseButtons, 4, wrong)));
        EXPECT_FALSE(wrong->isEnabled());
        FocusAndEnter(RightCase());
        ASSERT_FALSE(Shown("PTTT12"));
      } else if (c.exam == 13) {
        if (c.teaching) {
          QToolButton* right = RightQuestion();
          ASSERT_NE(right, nullptr);
          Type(QString::number(Position(kQuestions, 4, right)));
          ASSERT_TRUE(Shown("PSlovD13"));
          QToolButton* wrong = WrongOf(kParts, 3, RightPart());
          Type(QString::number(Position(kParts, 3, wrong)));
          EXPECT_FALSE(wrong->isEnabled());
          FocusAndEnter(RightPart());
        } else {
          Type(QString::number(Position(kParts, 3, RightPart())));
        }
        continue;
      }
      const int gap = c.exam == 11 ? 2 : 1;
      while (Task().contains(QString(gap, u'_'))) {
        const QString before = Task();
        Type(Expected(before, gap));
        ASSERT_NE(Task(), before);
      }
      Key(Qt::Key_Return);
    }
    EXPECT_FALSE(form_->Running());
    if (!c.teaching) {
      EXPECT_TRUE(shown_->open);
      EXPECT_EQ(StoredInt("good"), 2);
    } else {
      EXPECT_EQ(ResultStore(form_->store()).CountResults(), 0);
    }
  }
}

// The task time runs out while the parts of speech wait (testing mode): the
// task is late. In teaching mode no task time runs: an aid waits as long as
// the pupil needs.
TEST_F(AidTest, TimeRunningOutDuringAnAid) {
  Prepare(13, "", [](TForm1* f) {
    Check("CHBTimer")(f);
    f->Control<QSpinBox>(QStringLiteral("SETaskTime"))->setValue(3);
  }, false);
  int presented = 0;
  QObject::connect(form_->Engine(), &RunEngine::TaskPresented, form_.get(), [&] { ++presented; });
  WatchResultDialog();
  Start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return presented == 2; }, 15000));
  Click(RightPart());
  ASSERT_FALSE(form_->Running());
  EXPECT_EQ(StoredInt("late"), 1);
  EXPECT_EQ(StoredInt("good"), 1);

  Get<QComboBox>("CBEdu")->setCurrentIndex(1);
  Start();
  ASSERT_TRUE(Shown("PAux13"));
  QTest::qWait(3500);
  EXPECT_TRUE(form_->Running());
  EXPECT_TRUE(Shown("PAux13"));
  EXPECT_EQ(presented, 3);
  form_->Engine()->AbandonRun(false);
}

// Stopping while an aid is shown ends the run cleanly; the next run of any
// exercise of the page starts without it.
TEST_F(AidTest, StopWhileAnAidIsShown) {
  Prepare(12, "", nullptr, true);
  Start();
  ASSERT_TRUE(Shown("PTTT12"));
  test::ClickInModal(QStringLiteral("TFQuestion"), QStringLiteral("SBA"));
  Key(Qt::Key_Escape);
  EXPECT_FALSE(form_->Running());
  EXPECT_EQ(ResultStore(form_->store()).CountResults(), 0);
  // Testing mode of 13: stopped while the parts of speech wait, stored as interrupted.
  Prepare(13, "", nullptr, false);
  Start();
  ASSERT_TRUE(Shown("PSlovD13"));
  WatchResultDialog();
  test::ClickInModal(QStringLiteral("TFQuestion"), QStringLiteral("SBA"));
  form_->Engine()->SBStartStop1Click();
  EXPECT_FALSE(form_->Running());
  EXPECT_EQ(ResultStore(form_->store()).CountResults(), 1);
  Prepare(6, "", nullptr, false);
  Start();
  for (const char* aid : {"PTenTa11", "PTTT12", "PAux13", "PSlovD13"}) EXPECT_FALSE(Shown(aid)) << aid;
  EXPECT_TRUE(Shown("Panel6"));
  EXPECT_TRUE(Shown("Panel6Aux"));
  form_->Engine()->AbandonRun(false);
}

// A phrase whose marker is missing is skipped for another; with none left it
// is shown whole and only OK is offered.
TEST_F(AidTest, PhraseWithoutItsMarker) {
  form_->store().Exec(form_->store().ZQD(),
                      QStringLiteral("UPDATE exam12 SET word4='malým chlapcom' WHERE category=0 AND id>1"));
  Prepare(12, "", Cases("001000"), true, 3);
  Start();
  ASSERT_TRUE(form_->Running());
  EXPECT_EQ(form_->Engine()->Run()->CurrentTaskId(), 1);
  EXPECT_TRUE(Shown("PTTT12"));
  form_->Engine()->AbandonRun(false);
  AllTasks(12, U("word4='malým chlapcom'"));
  Prepare(12, "", Cases("001000"), true, 3);
  Start();
  ASSERT_TRUE(form_->Running());
  EXPECT_FALSE(Shown("PTTT12"));
  EXPECT_EQ(Task(), U("malým chlapcom"));
  EXPECT_TRUE(Get<QWidget>("SBOK6")->isEnabled());
  form_->Engine()->AbandonRun(false);
}

// The longest sentence in the largest task font at 1024 x 768 wraps inside
// RE6 and every control stays whole.
TEST_F(AidTest, TheLongestSentenceFitsTheSmallestWindow) {
  AllTasks(12, U("word1='Na školskom dvore sa hrali vesel.í žiaci s mal.ými psíkmi a s ostatn.ými "
                 "kamarátmi z vedľajšej triedy.', category='1'"));
  form_->resize(1024, 768);
  Get<QComboBox>("CBFontSize")->setCurrentIndex(0);
  Prepare(12, "", Combo("CBType12", 1), false);
  Start();
  QApplication::processEvents();
  RichTaskText* text = Text("RE6");
  EXPECT_LE(text->document()->size().height(), text->viewport()->height());
  QWidget* sheet = Get<QWidget>("PBack6");
  const QRect area(QPoint(0, 0), sheet->size());
  for (const char* name : {"LInfo6", "RE6", "SB6a", "SB6b", "SBOK6", "SBErase6L"}) {
    QWidget* w = Get<QWidget>(name);
    EXPECT_TRUE(w->isVisible()) << name;
    EXPECT_TRUE(area.contains(QRect(w->mapTo(sheet, QPoint(0, 0)), w->size()))) << name;
  }
  form_->Engine()->AbandonRun(false);
}

}  // namespace
}  // namespace mirvel
