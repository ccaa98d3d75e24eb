#include "exercises/ui/lengthpage.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QStringDecoder>
#include <QTest>
#include <QTimer>

#include "app/checklistbox.h"
#include "app/runpage.h"
#include "audio/soundchannel.h"
#include "engine/texambox.h"
#include "engine/ui/runfixture.h"
#include "exercises/readingtext.h"
#include "exercises/texthelpers.h"
#include "exercises/ui/wordcanvas.h"
#include "settings/settingspage.h"
#include "store/resultstore.h"

namespace mirvel {
namespace {

using test::U;

const QColor kRed(255, 0, 0);
const QColor kGrey(128, 128, 128);

struct Row {
  const char* word;
  const char* category;
  const char* answer1 = "";
  const char* answer2 = "";
  const char* answer3 = "";
};

class LengthTest : public test::RunFixture {
 protected:
  // The task table of the exercise holds exactly these rows.
  void Rows(int exam, const QList<Row>& rows) {
    Store& store = form_->store();
    store.Exec(store.ZQD(), QStringLiteral("DELETE FROM exam%1").arg(exam));
    int id = 0;
    for (const Row& r : rows) {
      auto quoted = [](const char* text) { return U(text).replace(u'\'', QStringLiteral("''")); };
      const QString sql =
          exam == 16 ? QStringLiteral("INSERT INTO exam16 VALUES (%1, '%2', '%3', '%4', '%5', '%6')")
                           .arg(++id)
                           .arg(quoted(r.word), quoted(r.answer1), quoted(r.answer2), quoted(r.answer3),
                                quoted(r.category))
                     : QStringLiteral("INSERT INTO exam%1 VALUES (%2, '%3', '%4')")
                           .arg(exam)
                           .arg(++id)
                           .arg(quoted(r.word), quoted(r.category));
      store.Exec(store.ZQD(), sql);
    }
  }
  // Exercise 14 chosen with every syllable count, one voice setting and mode.
  void Choose14(int limit, int voice, bool teaching) {
    Choose(14, 1);
    auto* list = Get<CheckListBox>("CHLB14");
    for (int i = 0; i < 5; ++i) list->SetChecked(i, true);
    Get<QComboBox>("CBSpeech14")->setCurrentIndex(voice);
    Get<QComboBox>("CBEdu")->setCurrentIndex(teaching ? 1 : 0);
    form_->runPage()->UpdateTaskCounts();
    Get<QSpinBox>("SELimit")->setValue(limit);
  }

  WordCanvas* I14() { return Get<WordCanvas>("I14"); }
  QString Shown() { return I14()->DisplayedWord(); }
  QPoint LetterCentre(int i) {
    const WordBox& b = I14()->Box();
    return QPoint(b.x.at(i) + b.width.at(i) / 2, (b.top + b.bottom) / 2);
  }
  void Mouse(QEvent::Type type, QWidget* w, QPoint at) {
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
  }
  void Hover(int letter) { Mouse(QEvent::MouseMove, I14(), LetterCentre(letter)); }
  void ClickLetter(int letter) {
    Hover(letter);
    Mouse(QEvent::MouseButtonPress, I14(), LetterCentre(letter));
    Mouse(QEvent::MouseButtonRelease, I14(), LetterCentre(letter));
  }
  // Does the picture hold the colour anywhere in the rectangle?
  bool HasColour(WordCanvas* canvas, const QRect& r, const QColor& colour) {
    const QImage& picture = canvas->Picture();
    for (int y = std::max(r.top(), 0); y <= std::min(r.bottom(), picture.height() - 1); ++y)
      for (int x = std::max(r.left(), 0); x <= std::min(r.right(), picture.width() - 1); ++x)
        if (picture.pixelColor(x, y) == colour) return true;
    return false;
  }
  QRect LetterCell(int i) {
    const WordBox& b = I14()->Box();
    return QRect(b.x.at(i), b.top, b.width.at(i), b.bottom - b.top);
  }
  QRect UnderlineOf(int i) {
    const WordBox& b = I14()->Box();
    return QRect(b.x.at(i) + 1, b.bottom + 4, std::max(1, b.width.at(i) - 2), 3);
  }
  // The letter drawn in red with its hint picture, -1 for none.
  int Marked() {
    for (int i = 0; i < Shown().size(); ++i)
      if (HasColour(I14(), LetterCell(i), kRed)) return i;
    return -1;
  }
  void MakeRight() {
    const QString solution = form_->Engine()->Run()->GetSolution();
    for (int i = 0; i < Shown().size(); ++i)
      if (Shown().at(i) != solution.at(i)) ClickLetter(i);
  }
  void Key(int key, const QString& text = QString()) {
    // The main window's own focus: a closed dialog may still hold the application's.
    QWidget* target = form_->focusWidget() ? form_->focusWidget() : form_.get();
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key), text, Qt::NoModifier);
  }
  int StoredRuns() { return form_->store().SelectInt(form_->store().ZQS(), QStringLiteral("SELECT COUNT(*) AS n FROM results"), QStringLiteral("n")); }
  QToolButton* Option(int exam, const QString& caption) {
    for (const char* k : {"a", "b", "c"}) {
      auto* b = form_->Control<QToolButton>(QStringLiteral("SB%1%2").arg(exam).arg(QLatin1String(k)));
      if (b && b->property(exam == 16 ? "option" : "text").toString() == caption) return b;
    }
    return nullptr;
  }
};

// Pointing marks only the twelve vowels (never a capital, ä or ô), a click
// toggles the length of the letter under the pointer and a second one
// restores it; leaving the word removes the mark.
TEST_F(LengthTest, PointerMarksAndTogglesTheRightLetters) {
  struct Case {
    const char* word;
    int letter;
    bool marks;
    const char* after_click;
  };
  const Case cases[] = {
      {"tráva", 2, true, "tráva"},  {"tráva", 0, false, "trava"}, {"tráva", 4, true, "travá"},
      {"Údolie", 0, false, "Údolie"}, {"kôň", 1, false, "kôň"},   {"mäso", 1, false, "mäso"},
      {"výr", 1, true, "výr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    Rows(14, {{c.word, "-."}});
    Choose14(1, 3, true);
    Start();
    ASSERT_TRUE(form_->Running());
    EXPECT_EQ(Shown(), StripLengthMarks(U(c.word)));
    Hover(c.letter);
    EXPECT_EQ(Marked(), c.marks ? c.letter : -1);
    EXPECT_EQ(I14()->accessibleName().contains(U("označené")), c.marks);
    // Toggleable vowels are grey while not marked.
    for (int i = 0; i < Shown().size(); ++i) {
      if (i != c.letter && U("aeiouyáéíóúý").contains(Shown().at(i))) {
        EXPECT_TRUE(HasColour(I14(), LetterCell(i), kGrey)) << i;
      }
    }
    ClickLetter(c.letter);
    EXPECT_EQ(Shown(), U(c.after_click));
    ClickLetter(c.letter);
    EXPECT_EQ(Shown(), StripLengthMarks(U(c.word)));
    Mouse(QEvent::MouseMove, I14(), QPoint(2, 2));
    EXPECT_EQ(Marked(), -1);
    MakeRight();
    Get<QToolButton>("SBOK14")->click();
    ASSERT_FALSE(form_->Running());
  }
}

// Teaching mode: a wrong OK underlines exactly the letters that differ from
// the solution; a click on such a letter takes its underline away; only the
// right word ends the task.
TEST_F(LengthTest, WrongOkUnderlinesExactlyTheDifferingLetters) {
  Rows(14, {{"dáma", "-."}});
  Choose14(1, 3, true);
  Start();
  ClickLetter(3);
  ASSERT_EQ(Shown(), U("damá"));
  Get<QToolButton>("SBOK14")->click();
  ASSERT_TRUE(form_->Running());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(HasColour(I14(), UnderlineOf(i), kRed), i == 1 || i == 3) << i;
  ClickLetter(3);
  EXPECT_FALSE(HasColour(I14(), UnderlineOf(3), kRed));
  EXPECT_TRUE(HasColour(I14(), UnderlineOf(1), kRed));
  ClickLetter(1);
  EXPECT_FALSE(HasColour(I14(), UnderlineOf(1), kRed));
  ASSERT_EQ(Shown(), U("dáma"));
  Get<QToolButton>("SBOK14")->click();
  EXPECT_FALSE(form_->Running());
}

// The four voice settings: the word before the task, the word after the
// answer, the buzzer before the task, nothing; and what "Vypočuť znova" does.
TEST_F(LengthTest, EachVoiceSettingSoundsAtTheRightMoment) {
  struct Case {
    int voice;
    bool word_before;
    bool buzzer;
    bool word_after;
    bool replay_shown;
  };
  const Case cases[] = {
      {0, true, false, false, true},
      {1, false, false, true, false},
      {2, false, true, false, true},
      {3, false, false, false, false},
  };
  // One word of the built content, with its recording: a run of one task.
  form_->store().Exec(form_->store().ZQD(), QStringLiteral("DELETE FROM exam14 WHERE id <> (SELECT MIN(id) FROM exam14)"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.voice);
    Choose14(1, c.voice, true);
    QSignalSpy words(form_->Engine()->Sound(), &SoundChannel::PlaybackFinished);
    Start();
    ASSERT_TRUE(form_->Running());
    // The buzzer clears the stop flag that every new task sets.
    EXPECT_EQ(!form_->StopFlag(), c.buzzer);
    EXPECT_EQ(words.count() > 0, c.word_before);
    EXPECT_EQ(Get<QWidget>("SBPlay14")->isVisible(), c.replay_shown);
    EXPECT_TRUE(Get<QWidget>("SBOK14")->isEnabled());
    if (c.replay_shown) {
      EXPECT_TRUE(Get<QWidget>("SBPlay14")->isEnabled());
      form_->SetStopFlag(true);
      const int before = static_cast<int>(words.count());
      Get<QToolButton>("SBPlay14")->click();
      if (c.buzzer) {
        EXPECT_FALSE(form_->StopFlag());
        EXPECT_TRUE(Get<QWidget>("SBOK14")->isEnabled());
      } else {
        ASSERT_TRUE(words.wait(5000));
        EXPECT_GT(words.count(), before);
      }
    }
    const int before_answer = static_cast<int>(words.count());
    MakeRight();
    ASSERT_EQ(Shown(), form_->Engine()->Run()->GetSolution());
    Get<QToolButton>("SBOK14")->click();

    ASSERT_FALSE(form_->Running());
    EXPECT_EQ(words.count() > before_answer, c.word_after);
    EXPECT_TRUE(TempSounds().isEmpty());
  }
}

// A stop while the buzzer pattern sounds ends it after the current tone; a
// stop while the word plays after the answer ends the playback. Nothing is
// left behind, nothing hangs.
TEST_F(LengthTest, StopWhileTheBuzzerOrTheAfterWordSounds) {
  Rows(14, {{"tráva", "-----"}, {"lúka", "-----"}});
  Choose14(2, 2, false);
  WatchResultDialog();
  QTimer::singleShot(900, form_.get(), [this] {
    test::ClickInModal(QStringLiteral("TFQuestion"), QStringLiteral("SBA"));
    Get<QToolButton>("SBStartStop1")->click();
  });
  QElapsedTimer clock;
  clock.start();
  Start();
  EXPECT_FALSE(form_->Running());
  // Five long tones take 4 s; the stop came after the first or second.
  EXPECT_LT(clock.elapsed(), 2500);
  EXPECT_TRUE(shown_->open);
  EXPECT_TRUE(TempSounds().isEmpty());

  // A close request answered "Nie" asks the pattern to stop after its tone;
  // the run goes on with OK ready.
  Choose14(2, 2, true);
  QTimer::singleShot(300, form_.get(), [this] {
    test::ClickInModal(QStringLiteral("TFQuestion"), QStringLiteral("SBN"));
    form_->close();
  });
  clock.restart();
  Start();
  EXPECT_LT(clock.elapsed(), 2500);
  ASSERT_TRUE(form_->Running());
  EXPECT_TRUE(form_->isVisible());
  EXPECT_TRUE(Get<QWidget>("SBOK14")->isEnabled());
  form_->Engine()->AbandonRun(false);

  Choose14(1, 1, false);
  WatchResultDialog();
  Start();
  ASSERT_TRUE(form_->Running());
  QTimer::singleShot(50, form_.get(), [this] {
    test::ClickInModal(QStringLiteral("TFQuestion"), QStringLiteral("SBA"));
    Get<QToolButton>("SBStartStop1")->click();
  });
  Get<QToolButton>("SBOK14")->click();
  EXPECT_FALSE(form_->Running());
  EXPECT_FALSE(form_->Engine()->Sound()->IsPlaying());
  EXPECT_TRUE(TempSounds().isEmpty());
}

// Exercises 15 and 16: a task whose time runs out before any choice is late,
// even when the choice of the task before would be right for it.
TEST_F(LengthTest, TimeOutWithoutAChoiceIsNeverRight) {
  struct Case {
    int exam;
    QList<Row> rows;
    const char* right;
  };
  const Case cases[] = {
      {15, {{"dom", "."}, {"pes", "."}, {"les", "."}}, "."},
      {16, {{"lekár", "0", "lieči", "pečie", "varí"}, {"pekár", "0", "lieči", "šije", "píše"}}, "lieči"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exam);
    Rows(c.exam, c.rows);
    Choose(c.exam, 2);
    if (c.exam == 16) {
      auto* list = Get<CheckListBox>("CHLBSZ16");
      for (int i = 0; i < 3; ++i) list->SetChecked(i, true);
      form_->runPage()->UpdateTaskCounts();
      Get<QSpinBox>("SELimit")->setValue(2);
    }
    Get<QComboBox>("CBEdu")->setCurrentIndex(0);
    Get<QCheckBox>("CHBTimer")->setChecked(true);
    Get<QSpinBox>("SETaskTime")->setValue(1);
    if (c.exam == 15) Get<QComboBox>("CBSpeech15")->setCurrentIndex(1);
    WatchResultDialog();
    Start();
    QToolButton* right = Option(c.exam, U(c.right));
    ASSERT_NE(right, nullptr);
    right->click();
    if (c.exam == 15) Get<QToolButton>("SBOK15")->click();
    QElapsedTimer clock;
    clock.start();
    while (form_->Running() && clock.elapsed() < 10000) QTest::qWait(20);
    EXPECT_FALSE(form_->Running());
    EXPECT_EQ(StoredInt("good"), 1);
    EXPECT_EQ(StoredInt("late"), 1);
  }
}

// Exercise 15: the pattern chosen shows below the word; in testing mode the
// last choice counts; a row whose category is none of the ten patterns is
// left out of the run.
TEST_F(LengthTest, PatternChoiceShowsBelowTheWordAndUnusableRowsAreSkipped) {
  Rows(15, {{"dom", "x"}, {"tráva", "-."}, {"dom", ""}});
  Choose(15, 3);
  Get<QComboBox>("CBEdu")->setCurrentIndex(0);
  Get<QComboBox>("CBSpeech15")->setCurrentIndex(1);
  WatchResultDialog();
  Start();
  ASSERT_TRUE(form_->Running());
  EXPECT_EQ(Get<QLabel>("LZadanie15")->text(), U("trava"));
  QStringList captions;
  for (const char* k : {"SB15a", "SB15b", "SB15c"}) captions << Get<QToolButton>(k)->text();
  EXPECT_EQ(captions.count(QStringLiteral("-.")), 1);
  QToolButton* wrong = nullptr;
  for (const char* k : {"SB15a", "SB15b", "SB15c"})
    if (Get<QToolButton>(k)->text() != QStringLiteral("-.")) wrong = Get<QToolButton>(k);
  wrong->click();
  EXPECT_EQ(Get<QLabel>("LZadanie15")->text(), U("trava\n") + SpreadLetters(wrong->text()));
  Option(15, QStringLiteral("-."))->click();
  EXPECT_EQ(Get<QLabel>("LZadanie15")->text(), U("trava\n- ."));
  Get<QToolButton>("SBOK15")->click();
  EXPECT_FALSE(form_->Running());
  EXPECT_EQ(StoredInt("good"), 1);
  EXPECT_EQ(StoredInt("task_count"), 1);
}

// Teaching mode of 15 and 16: wrong options are switched off one by one, the
// right one ends the task (16 at once, green; 15 with OK).
TEST_F(LengthTest, TeachingModeKeepsOnlyTheRightOption) {
  Rows(16, {{"Kto druhému jamu kope, sám do nej padne.", "2", "zlo sa vráti", "jama je hlboká", "kopať je ťažké"}});
  Choose(16, 1);
  auto* list = Get<CheckListBox>("CHLBSZ16");
  for (int i = 0; i < 3; ++i) list->SetChecked(i, true);
  Get<QComboBox>("CBEdu")->setCurrentIndex(1);
  Start();
  EXPECT_EQ(Get<QLabel>("LInfo14")->text(), U("Vyber správnu možnosť, ktorá vystihuje vetu"));
  QToolButton* wrong = Option(16, U("jama je hlboká"));
  wrong->click();
  EXPECT_FALSE(wrong->isEnabled());
  ASSERT_TRUE(form_->Running());
  QToolButton* right = Option(16, U("zlo sa vráti"));
  QColor caption;
  QTimer::singleShot(0, form_.get(), [&] { caption = right->palette().color(QPalette::Disabled, QPalette::ButtonText); });
  right->click();
  EXPECT_EQ(caption, QColor(0, 128, 0));
  EXPECT_FALSE(form_->Running());

  Rows(15, {{"dom", "."}});
  Choose(15, 1);
  Get<QComboBox>("CBSpeech15")->setCurrentIndex(1);
  Start();
  QStringList captions;
  for (const char* k : {"SB15a", "SB15b", "SB15c"}) captions << Get<QToolButton>(k)->text();
  captions.sort();
  EXPECT_EQ(captions, (QStringList{"-", ".", ".."}));
  Option(15, QStringLiteral("-"))->click();
  EXPECT_FALSE(Option(15, QStringLiteral("-"))->isEnabled());
  EXPECT_FALSE(Get<QWidget>("SBOK15")->isEnabled());
  Option(15, QStringLiteral("."))->click();
  EXPECT_EQ(Get<QLabel>("LZadanie15")->text(), U("dom\n."));
  Get<QToolButton>("SBOK15")->click();
  EXPECT_FALSE(form_->Running());
}

// Stored runs of 14, 15 and 16 played with the keyboard alone: the first
// task right, the second wrong; the report lists both.
TEST_F(LengthTest, KeyboardRunsAreStoredWithTheirReport) {
  struct Case {
    int exam;
    QList<Row> rows;
  };
  const Case cases[] = {
      {14, {{"lúka", ".-"}, {"rak", "."}}},
      {15, {{"lúka", ".-"}, {"rak", "."}}},
      {16, {{"lekár", "0", "lieči", "pečie", "varí"}, {"pekár", "0", "pečie", "šije", "píše"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exam);
    Rows(c.exam, c.rows);
    if (c.exam == 14) {
      Choose14(2, 3, false);
    } else {
      Choose(c.exam, 2);
      if (c.exam == 16) {
        for (int i = 0; i < 3; ++i) Get<CheckListBox>("CHLBSZ16")->SetChecked(i, true);
        form_->runPage()->UpdateTaskCounts();
        Get<QSpinBox>("SELimit")->setValue(2);
      } else {
        Get<QComboBox>("CBSpeech15")->setCurrentIndex(1);
      }
      Get<QComboBox>("CBEdu")->setCurrentIndex(0);
    }
    WatchResultDialog();
    form_->activateWindow();
    Start();
    for (int task = 0; task < 2 && form_->Running(); ++task) {
      const bool answer_right = task == 0;
      const QString solution = form_->Engine()->Run()->GetSolution();
      const QString presented = form_->Engine()->Run()->GetPresented();
      if (c.exam == 14) {
        // Right: the arrows walk the vowels and Space fixes each wrong one.
        // Wrong: the word as shown when it needs a mark, else one vowel changed.
        if (answer_right) {
          for (int i = 0; i < Shown().size(); ++i) {
            Key(Qt::Key_Right);
            const int m = Marked();
            ASSERT_GE(m, 0);
            if (Shown().at(m) != solution.at(m)) Key(Qt::Key_Space);
          }
          EXPECT_EQ(Shown(), solution);
        } else if (Shown() == solution) {
          Key(Qt::Key_Right);
          Key(Qt::Key_Space);
        }
        Key(Qt::Key_Return);
      } else {
        const QString right = presented;
        int digit = 0;
        for (int k = 0; k < 3; ++k) {
          auto* b = form_->Control<QToolButton>(QStringLiteral("SB%1%2").arg(c.exam).arg(QChar(u'a' + k)));
          const QString caption = c.exam == 16 ? b->property("option").toString() : b->text();
          if ((caption == right) == answer_right) digit = k + 1;
        }
        ASSERT_GT(digit, 0);
        Key(Qt::Key_0 + digit, QString::number(digit));
        if (c.exam == 15) Key(Qt::Key_Return);
      }
    }
    if (form_->Running()) form_->Engine()->AbandonRun(false);
    ASSERT_TRUE(shown_->open);
    EXPECT_EQ(StoredInt("good"), 1);
    EXPECT_EQ(StoredInt("bad"), 1);
    const QString report = StoredReport();
    for (const Row& r : c.rows) EXPECT_TRUE(report.contains(U(r.word))) << r.word;
  }
}

// Exercise 17: a teaching run that stores nothing; "Ďalej" walks every
// entry, several texts to a line or pairs as the settings say.
TEST_F(LengthTest, ReadingWalksAllEntriesAndStoresNothing) {
  struct Case {
    int difficulty;
    bool row;
    bool dual;
    int limit;
    int words_per_line;
  };
  const Case cases[] = {
      {0, false, false, 3, 1}, {1, true, false, 2, 6}, {1, true, true, 2, 6}, {1, false, true, 2, 2},
      {2, false, false, 2, 1},
  };
  QList<Row> rows;
  static const char* const kWords[] = {"sy", "da", "bu", "gy", "ty", "ne", "ko", "pi", "lo", "ma", "ve", "zu"};
  for (const char* w : kWords) rows.append(Row{w, "0"});
  for (const char* w : kWords) rows.append(Row{w, "1"});
  for (const char* w : kWords) rows.append(Row{w, "2"});
  rows.append(Row{"dy/ty", "3"});
  rows.append(Row{"ny/di", "3"});
  rows.append(Row{"mo/ma", "3"});
  rows.append(Row{"le/ly", "3"});
  rows.append(Row{"ko/ky", "3"});
  rows.append(Row{"pa/py", "3"});
  Rows(17, rows);
  const int stored = StoredRuns();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.difficulty << c.row << c.dual);
    Choose(17, 1);
    Get<QComboBox>("CBType17")->setCurrentIndex(c.difficulty);
    Get<QCheckBox>("CHBRow17")->setChecked(c.row);
    Get<QCheckBox>("CHBDual17")->setChecked(c.dual);
    form_->runPage()->UpdateTaskCounts();
    Get<QSpinBox>("SELimit")->setValue(c.limit);
    Start();
    int lines = 0;
    while (form_->Running() && lines < 20) {
      const QString line = Get<WordCanvas>("I17")->accessibleName();
      EXPECT_EQ(line.split(u' ').size(), c.words_per_line) << line.toStdString();
      EXPECT_FALSE(line.endsWith(u' '));
      ++lines;
      Get<QToolButton>("SBOK17")->click();
    }
    EXPECT_EQ(lines, c.limit);
    EXPECT_EQ(StoredRuns(), stored);
  }
}

// The reading aid: the window's controls show while it is on; the window
// starts at the line's left edge, follows the scroll bar, the track bar and
// the keys, and moves to the start of every new line.
TEST_F(LengthTest, ReadingWindowFollowsItsControls) {
  Rows(17, {{"sy da bu", "0"}, {"ky", "0"}});
  Choose(17, 2);
  Get<QComboBox>("CBType17")->setCurrentIndex(0);
  form_->activateWindow();
  Start();
  auto* help = Get<QToolButton>("SBHelp17");
  auto* read = Get<QScrollBar>("SBRead17");
  auto* width = Get<QSlider>("TB17");
  QWidget* left = Get("SRP1");
  QWidget* right = Get("SRP2");
  const int w = Get("I17")->width();
  auto expect_masks = [&] {
    const ReadingMasks m = PlaceReadingMasks(w, read->value(), read->pageStep());
    EXPECT_EQ(left->geometry(), QRect(-6, 96, m.left_width, 105));
    EXPECT_EQ(right->x(), m.right_left);
  };
  // The letters in the reading colours: y in the scheme's blue, the rest red.
  auto* canvas = Get<WordCanvas>("I17");
  EXPECT_TRUE(HasColour(canvas, canvas->rect(), kRed));
  EXPECT_TRUE(HasColour(canvas, canvas->rect(), form_->settingsPage()->SchemeColour(2)));
  EXPECT_FALSE(read->isVisible());
  QTest::mouseClick(help, Qt::LeftButton);
  for (QWidget* c : {static_cast<QWidget*>(read), static_cast<QWidget*>(width), left, right}) EXPECT_TRUE(c->isVisible());
  const int start = form_->findChild<LengthPage*>()->ReadingAidStart();
  EXPECT_EQ(read->value(), start);
  EXPECT_EQ(read->pageStep(), 27);
  expect_masks();
  width->setValue(50);
  EXPECT_EQ(read->pageStep(), 50);
  expect_masks();
  read->setValue(10);
  expect_masks();
  Key(Qt::Key_Right);
  EXPECT_EQ(read->value(), 11);
  Key(Qt::Key_Minus, QStringLiteral("-"));
  EXPECT_EQ(width->value(), 49);
  expect_masks();
  Key(Qt::Key_Space);  // "Ďalej": the next line; the aid stays on at its start
  ASSERT_TRUE(form_->Running());
  EXPECT_TRUE(read->isVisible());
  EXPECT_EQ(read->value(), form_->findChild<LengthPage*>()->ReadingAidStart());
  EXPECT_NE(read->value(), start);
  expect_masks();
  QTest::mouseClick(help, Qt::LeftButton);
  for (QWidget* c : {static_cast<QWidget*>(read), static_cast<QWidget*>(width), left, right}) EXPECT_FALSE(c->isVisible());
  Key(Qt::Key_Return);
  EXPECT_FALSE(form_->Running());
}

// The longest word at the largest task font stays inside its image, and an
// empty reading text is passed over.
TEST_F(LengthTest, LongestTextsStayInsideTheirImages) {
  const QByteArray long_word(100, 'a');
  Rows(14, {{long_word.constData(), "-"}});
  Get<QComboBox>("CBFontSize")->setCurrentIndex(0);
  Choose14(1, 3, true);
  Start();
  const WordBox& b = I14()->Box();
  EXPECT_GE(b.left, 0);
  EXPECT_LT(b.right + 15, I14()->width());
  EXPECT_GE(b.top - 25, 0);
  EXPECT_LT(b.bottom + 10, I14()->height());
  Get<QToolButton>("SBOK14")->click();
  EXPECT_FALSE(form_->Running());

  Rows(17, {{"", "1"}, {"mesakolutavenidopa", "1"}, {"", "1"}, {"mesakolutavenidopa", "1"}, {"kolutavenidopames", "1"},
            {"tavenidopamesakolu", "1"}, {"nidopamesakolutave", "1"}, {"pamesakolutavenido", "1"}});
  Choose(17, 1);
  Get<QComboBox>("CBType17")->setCurrentIndex(1);
  Get<QCheckBox>("CHBRow17")->setChecked(true);
  Get<QCheckBox>("CHBDual17")->setChecked(false);
  form_->runPage()->UpdateTaskCounts();
  Get<QSpinBox>("SELimit")->setValue(1);
  Start();
  ASSERT_TRUE(form_->Running());
  auto* i17 = Get<WordCanvas>("I17");
  const QString line = i17->accessibleName();
  EXPECT_FALSE(line.contains(QStringLiteral("  ")));
  // Nothing drawn in the outermost columns: the line fits.
  const QImage& picture = i17->Picture();
  const QColor background = picture.pixelColor(0, 0);
  for (int y = 0; y < picture.height(); ++y) {
    EXPECT_EQ(picture.pixelColor(0, y), background);
    EXPECT_EQ(picture.pixelColor(picture.width() - 1, y), background);
  }
  Get<QToolButton>("SBOK17")->click();
  EXPECT_FALSE(form_->Running());
}

}  // namespace
}  // namespace mirvel
