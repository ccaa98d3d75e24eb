#include "exercises/ui/buzzerpage.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QTest>
#include <QTimer>

#include "app/checklistbox.h"
#include "app/runpage.h"
#include "audio/soundchannel.h"
#include "engine/texambox.h"
#include "engine/ui/runfixture.h"
#include "exercises/lengthmarks.h"
#include "exercises/texthelpers.h"
#include "exercises/ui/holdbutton.h"
#include "exercises/ui/wordcanvas.h"
#include "settings/colorscheme.h"
#include "settings/settingspage.h"
#include "store/resultstore.h"

namespace mirvel {
namespace {

using test::U;

struct Row {
  const char* word;
  const char* pattern;
  const char* syllables;
};

// CBSpeech18 items.
constexpr int kVoiceBefore = 0;
constexpr int kVoiceAfter = 1;
constexpr int kNoVoice = 2;
constexpr qint64 kShortHold = 120;
constexpr qint64 kLongHold = 650;

class BuzzerTest : public test::RunFixture {
 protected:
  // The task table of exercise 18 holds exactly these rows.
  void Rows(const QList<Row>& rows) {
    Store& store = form_->store();
    store.Exec(store.ZQD(), QStringLiteral("DELETE FROM exam18"));
    int id = 0;
    for (const Row& r : rows) {
      store.Exec(store.ZQD(), QStringLiteral("INSERT INTO exam18 VALUES (%1, '%2', '%3', '%4')")
                                  .arg(++id)
                                  .arg(U(r.word), U(r.pattern), U(r.syllables)));
    }
  }
  // Exercise 18 chosen with every syllable count, its settings, its mode.
  void Choose18(int limit, int voice, bool teaching, bool silent = true) {
    Choose(18, 1);
    auto* list = Get<CheckListBox>("CHLB18");
    for (int i = 0; i < 5; ++i) list->SetChecked(i, true);
    Get<QComboBox>("CBSpeech18")->setCurrentIndex(voice);
    Get<QCheckBox>("CHBNoBzzz18")->setChecked(silent);
    Get<QComboBox>("CBEdu")->setCurrentIndex(teaching ? 1 : 0);
    form_->runPage()->UpdateTaskCounts();
    Get<QSpinBox>("SELimit")->setValue(limit);
    // The presses are timed by the test.
    Page()->SetClock([this] { return now_; });
  }
  BuzzerPage* Page() { return form_->findChild<BuzzerPage*>(); }
  HoldButton* Hold() { return Get<HoldButton>("SBHold18"); }
  WordCanvas* I18() { return Get<WordCanvas>("I18"); }
  QString Entries() { return Get<QLabel>("LSolution18")->text(); }
  QString Pattern() { return form_->Engine()->Run()->GetPresented(); }

  void MouseTap(bool is_long) {
    QTest::mousePress(Hold(), Qt::LeftButton);
    now_ += is_long ? kLongHold : kShortHold;
    QTest::mouseRelease(Hold(), Qt::LeftButton);
  }
  // Space pressed, held with the key's auto-repeat in between (marked as
  // such, or not, as some X servers send it), released.
  void KeyTap(bool is_long, bool marked_repeat = true) {
    SpaceEvent(QEvent::KeyPress, false);
    const int repeats = 4;
    for (int k = 0; k < repeats; ++k) {
      now_ += (is_long ? kLongHold : kShortHold) / (repeats + 1);
      SpaceEvent(QEvent::KeyRelease, marked_repeat);
      SpaceEvent(QEvent::KeyPress, marked_repeat);
    }
    now_ += (is_long ? kLongHold : kShortHold) / (repeats + 1);
    SpaceRelease();
  }
  // The last release of the key, judged once no repeat followed it.
  void SpaceRelease() {
    SpaceEvent(QEvent::KeyRelease, false);
    QTest::qWait(40);
  }
  void SpaceEvent(QEvent::Type type, bool repeat) {
    QKeyEvent event(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), repeat);
    QApplication::sendEvent(KeyTarget(), &event);
  }
  QWidget* KeyTarget() { return form_->focusWidget() ? form_->focusWidget() : form_.get(); }
  void Key(int key, const QString& text = QString()) {
    QTest::sendKeyEvent(QTest::Click, KeyTarget(), Qt::Key(key), text, Qt::NoModifier);
  }
  // Taps `lengths` ("." short, "-" long) with the mouse or the Space bar.
  void Tap(const QString& lengths, bool mouse = true) {
    for (const QChar c : lengths) mouse ? MouseTap(c == u'-') : KeyTap(c == u'-');
  }
  QString Wrong(const QString& pattern) {
    QString w = pattern;
    w[0] = w.at(0) == u'.' ? u'-' : u'.';
    return w;
  }

  // Is mark i of `lengths` drawn under its syllable, in the colour, as a
  // line or a dot?
  bool MarkDrawn(const QString& lengths, int i, const QColor& colour) {
    const QImage& picture = I18()->Picture();
    const WordBox& word = I18()->ReadingBox();
    const QVector<SyllableMark> marks = PlaceSyllableMarks(word, syllables_, lengths);
    if (i >= marks.size()) return false;
    const SyllableMark& m = marks.at(i);
    const int y = word.bottom + 3 + 3;
    const int middle = (m.left + m.right) / 2;
    const bool at_middle = picture.pixelColor(middle, y) == colour;
    const bool at_side = picture.pixelColor(m.left + 4, y) == colour;
    // A syllable of no width (missing from the list) has its mark at one point.
    if (m.right - m.left < 10) return at_middle;
    return at_middle && at_side == m.is_long;
  }
  // Nothing drawn below the word.
  bool MarksClear() {
    const QImage& picture = I18()->Picture();
    const int y0 = I18()->ReadingBox().bottom + 2;
    const QColor background = I18()->Background();
    for (int y = y0; y < y0 + 10 && y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        if (picture.pixelColor(x, y) != background) return false;
    return true;
  }
  QColor Scheme(int colour) { return form_->settingsPage()->SchemeColour(colour); }


  qint64 now_ = 100000;
  QString syllables_;
};

// A testing run played with the mouse, one task right and one wrong, and
// the same with the Space bar: the entries are drawn under their syllables,
// OK comes on exactly with the last one, the run is stored and its report
// names both words.
TEST_F(BuzzerTest, TestingRunsWithTheMouseAndTheSpaceBarAreStored) {
  const QList<Row> rows = {{"lúka", "-.", "lú/ka"}, {"kohút", ".-", "ko/hút"}};
  for (const bool mouse : {true, false}) {
    SCOPED_TRACE(mouse ? "mouse" : "Space bar");
    Rows(rows);
    Choose18(2, kNoVoice, false);
    WatchResultDialog();
    form_->activateWindow();
    Start();
    ASSERT_TRUE(form_->Running());
    for (int task = 0; task < 2; ++task) {
      const QString pattern = Pattern();
      const QString word = form_->Engine()->Run()->GetSolution();
      syllables_ = word == U("lúka") ? U("lú/ka") : U("ko/hút");
      EXPECT_EQ(I18()->accessibleName(), U("Slovo: ") + StripLengthMarks(word) + U(". Zadané slabiky: žiadne"));
      EXPECT_EQ(Entries(), QStringLiteral("?"));
      const QString answer = task == 0 ? pattern : Wrong(pattern);
      Tap(answer.left(1), mouse);
      EXPECT_EQ(Entries(), answer.left(1));
      EXPECT_TRUE(MarkDrawn(answer, 0, Scheme(ColorScheme::kText)));
      EXPECT_FALSE(Get("SBOK18")->isEnabled());
      EXPECT_TRUE(Hold()->isEnabled());
      EXPECT_TRUE(Get("SBReplay18")->isEnabled());
      Tap(answer.mid(1), mouse);
      EXPECT_EQ(Entries(), answer);
      EXPECT_TRUE(MarkDrawn(answer, 1, Scheme(ColorScheme::kText)));
      EXPECT_TRUE(I18()->accessibleName().endsWith(SpokenLengths(answer)));
      EXPECT_TRUE(Get("SBOK18")->isEnabled());
      EXPECT_FALSE(Hold()->isEnabled());
      if (mouse) {
        Get<QToolButton>("SBOK18")->click();
      } else {
        Key(Qt::Key_Return);
      }
    }
    EXPECT_FALSE(form_->Running());
    ASSERT_TRUE(shown_->open);
    EXPECT_EQ(StoredInt("good"), 1);
    EXPECT_EQ(StoredInt("bad"), 1);
    const QString report = StoredReport();
    EXPECT_TRUE(report.contains(U("lúka")));
    EXPECT_TRUE(report.contains(U("kohút")));
  }
}

// Teaching mode: a press of the wrong length is drawn red and not counted
// (no tone, no replay); the next right press replaces it; OK draws the word
// with its length marks.
TEST_F(BuzzerTest, TeachingModeRejectsAWrongLengthAndShowsTheWordAtOk) {
  Rows({{"pán", "-", "pán"}});
  Choose18(1, kNoVoice, true, false);
  Start();
  ASSERT_TRUE(form_->Running());
  syllables_ = U("pán");
  EXPECT_EQ(I18()->accessibleName(), U("Slovo: pan. Zadané slabiky: žiadne"));
  MouseTap(false);
  EXPECT_TRUE(MarkDrawn(QStringLiteral("."), 0, Scheme(ColorScheme::kRed)));
  EXPECT_EQ(Entries(), QString());
  EXPECT_EQ(Get("LSolution18")->property("tag").toInt(), 1);
  EXPECT_FALSE(Get("SBReplay18")->isEnabled());
  EXPECT_FALSE(Get("SBOK18")->isEnabled());
  EXPECT_FALSE(form_->Engine()->Sound()->IsPlaying());
  EXPECT_TRUE(I18()->accessibleName().endsWith(U("Nesprávne: krátka")));
  MouseTap(true);
  EXPECT_TRUE(MarkDrawn(QStringLiteral("-"), 0, Scheme(ColorScheme::kText)));
  EXPECT_FALSE(MarkDrawn(QStringLiteral("."), 0, Scheme(ColorScheme::kRed)));
  EXPECT_EQ(Entries(), QStringLiteral("-"));
  EXPECT_EQ(Get("LSolution18")->property("tag").toInt(), 0);
  // The accepted press sounds its long tone.
  EXPECT_TRUE(form_->Engine()->Sound()->IsPlaying());
  EXPECT_TRUE(Get("SBOK18")->isEnabled());
  Get<QToolButton>("SBOK18")->click();
  EXPECT_FALSE(form_->Running());
  EXPECT_TRUE(I18()->accessibleName().startsWith(U("Slovo: pán.")));
  EXPECT_TRUE(MarkDrawn(QStringLiteral("-"), 0, Scheme(ColorScheme::kText)));
}

// Space held with the key's auto-repeat in between is one press; erasing
// one and all with Backspace and Delete; "Prehrať zadané slabiky" sounds the
// entries even with "bez zvuku slabík", the buttons off while it sounds.
TEST_F(BuzzerTest, SpaceAutoRepeatEraseAndReplay) {
  Rows({{"lokomotíva", "...-.", "lo/ko/mo/tí/va"}});
  Choose18(1, kNoVoice, false, true);
  WatchResultDialog();
  form_->activateWindow();
  Start();
  ASSERT_TRUE(form_->Running());
  syllables_ = U("lo/ko/mo/tí/va");
  KeyTap(true);
  EXPECT_EQ(Entries(), QStringLiteral("-"));
  KeyTap(false, false);
  EXPECT_EQ(Entries(), QStringLiteral("-."));
  // Silent presses.
  EXPECT_FALSE(form_->Engine()->Sound()->IsPlaying());
  // While the key is down the bar shows and grows; a repeat does not restart it.
  SpaceEvent(QEvent::KeyPress, false);
  now_ += 300;
  QTest::qWait(40);
  EXPECT_TRUE(Get("PBBzzz")->isVisible());
  EXPECT_EQ(Get<QProgressBar>("PBBzzz")->value(), 23);
  EXPECT_EQ(Hold()->property("tag").toInt(), 1);
  SpaceEvent(QEvent::KeyRelease, true);
  SpaceEvent(QEvent::KeyPress, true);
  now_ += 300;
  QTest::qWait(40);
  EXPECT_EQ(Get<QProgressBar>("PBBzzz")->value(), 45);
  SpaceRelease();
  EXPECT_EQ(Entries(), QStringLiteral("-.-"));
  EXPECT_FALSE(Get("PBBzzz")->isVisible());
  EXPECT_EQ(Hold()->property("tag").toInt(), 0);

  Key(Qt::Key_Backspace);
  EXPECT_EQ(Entries(), QStringLiteral("-."));
  EXPECT_FALSE(MarkDrawn(QStringLiteral("-.-"), 2, Scheme(ColorScheme::kText)));
  EXPECT_TRUE(MarkDrawn(QStringLiteral("-."), 1, Scheme(ColorScheme::kText)));

  // The replay: the tones of the entries, every button off meanwhile.
  QStringList enabled_during;
  QTimer::singleShot(200, form_.get(), [&] {
    for (const char* name : {"SBHold18", "SBOK18", "SBPlay18", "SBReplay18", "SBErase18S", "SBErase18"})
      if (Get(name)->isEnabled()) enabled_during << QLatin1String(name);
  });
  form_->SetStopFlag(true);
  QElapsedTimer clock;
  clock.start();
  Key(Qt::Key_P, QStringLiteral("p"));
  EXPECT_GE(clock.elapsed(), 700 + 350);
  EXPECT_FALSE(form_->StopFlag());
  EXPECT_EQ(enabled_during, QStringList());
  for (const char* name : {"SBHold18", "SBReplay18", "SBErase18S", "SBErase18"})
    EXPECT_TRUE(Get(name)->isEnabled()) << name;
  EXPECT_FALSE(Get("SBOK18")->isEnabled());

  Key(Qt::Key_Delete);
  EXPECT_EQ(Entries(), QStringLiteral("?"));
  EXPECT_TRUE(MarksClear());
  EXPECT_FALSE(Get("SBReplay18")->isEnabled());
  // Erase one back to "?".
  KeyTap(false);
  Key(Qt::Key_Backspace);
  EXPECT_EQ(Entries(), QStringLiteral("?"));
  EXPECT_FALSE(Get("SBReplay18")->isEnabled());
  Tap(QStringLiteral("...-."), false);
  EXPECT_TRUE(Get("SBOK18")->isEnabled());
  Key(Qt::Key_Return);
  EXPECT_FALSE(form_->Running());
}

// A press held while the task time runs out: judged late at once, the next
// task starts clean, the late release enters nothing; a stop question while
// the buzzer is held drops the press; a stop while a tone sounds ends the run.
TEST_F(BuzzerTest, TimeOutStopAndCloseWhileTheBuzzerIsHeld) {
  Rows({{"lúka", "-.", "lú/ka"}, {"les", ".", "les"}});
  Choose18(2, kNoVoice, false, false);
  Get<QCheckBox>("CHBTimer")->setChecked(true);
  Get<QSpinBox>("SETaskTime")->setValue(1);
  WatchResultDialog();
  Start();
  ASSERT_TRUE(form_->Running());
  QTest::mousePress(Hold(), Qt::LeftButton);
  ASSERT_TRUE(Get("PBBzzz")->isVisible());
  QElapsedTimer clock;
  clock.start();
  const QString first = form_->Engine()->Run()->GetSolution();
  while (form_->Running() && form_->Engine()->Run()->GetSolution() == first && clock.elapsed() < 10000)
    QTest::qWait(20);
  ASSERT_TRUE(form_->Running());
  EXPECT_FALSE(Get("PBBzzz")->isVisible());
  EXPECT_EQ(Entries(), QStringLiteral("?"));
  now_ += kLongHold;
  QTest::mouseRelease(Hold(), Qt::LeftButton);
  EXPECT_EQ(Entries(), QStringLiteral("?"));
  EXPECT_TRUE(Hold()->isEnabled());

  // The stop question while the buzzer is held, answered "Nie": the press is
  // dropped, the next one counts.
  form_->activateWindow();
  SpaceEvent(QEvent::KeyPress, false);
  ASSERT_TRUE(Get("PBBzzz")->isVisible());
  test::ClickInModal(QStringLiteral("TFQuestion"), QStringLiteral("SBN"));
  Key(Qt::Key_Escape);
  ASSERT_TRUE(form_->Running());
  QTest::qWait(40);
  EXPECT_FALSE(Get("PBBzzz")->isVisible());
  SpaceRelease();
  EXPECT_EQ(Entries(), QStringLiteral("?"));
  MouseTap(true);
  EXPECT_EQ(Entries(), QStringLiteral("-"));
  // A stop while the long tone sounds: the run ends at once, stored as interrupted.
  ASSERT_TRUE(form_->Engine()->Sound()->IsPlaying());
  test::ClickInModal(QStringLiteral("TFQuestion"), QStringLiteral("SBA"));
  Get<QToolButton>("SBStartStop1")->click();
  EXPECT_FALSE(form_->Running());
  EXPECT_FALSE(form_->Engine()->Sound()->IsPlaying());
  EXPECT_EQ(StoredInt("late"), 1);
  EXPECT_EQ(StoredInt("correct"), 0);

  // The close request while the buzzer is held, refused: the run goes on.
  Choose18(1, kNoVoice, false, false);
  Start();
  QTest::mousePress(Hold(), Qt::LeftButton);
  test::ClickInModal(QStringLiteral("TFQuestion"), QStringLiteral("SBN"));
  form_->close();
  QTest::qWait(40);
  ASSERT_TRUE(form_->Running());
  EXPECT_FALSE(Get("PBBzzz")->isVisible());
  QTest::mouseRelease(Hold(), Qt::LeftButton);
  EXPECT_EQ(Entries(), QStringLiteral("?"));
  form_->Engine()->AbandonRun(false);
}

// The mouse released away from the button still ends the press; leaving and
// coming back does not start another.
TEST_F(BuzzerTest, MouseReleasedOutsideTheButton) {
  Rows({{"lúka", "-.", "lú/ka"}});
  Choose18(1, kNoVoice, false);
  Start();
  QTest::mousePress(Hold(), Qt::LeftButton);
  QTest::mouseMove(Get("SBErase18"));
  QTest::mouseMove(Hold());
  now_ += kLongHold;
  const QPoint outside = Hold()->mapFrom(form_.get(), QPoint(5, 5));
  QTest::mouseRelease(Hold(), Qt::LeftButton, Qt::NoModifier, outside);
  EXPECT_EQ(Entries(), QStringLiteral("-"));
  EXPECT_FALSE(Hold()->isDown());
  MouseTap(false);
  EXPECT_EQ(Entries(), QStringLiteral("-."));
  form_->Engine()->AbandonRun(false);
}

// The three voice settings and the presses' tone.
TEST_F(BuzzerTest, VoiceSettingsAndTheTone) {
  // One word of the built content, with its recording.
  form_->store().Exec(form_->store().ZQD(),
                      QStringLiteral("DELETE FROM exam18 WHERE id <> (SELECT MIN(id) FROM exam18)"));
  struct Case {
    int voice;
    bool before;
    bool after;
  };
  for (const Case c : {Case{kVoiceBefore, true, false}, Case{kVoiceAfter, false, true}, Case{kNoVoice, false, false}}) {
    SCOPED_TRACE(c.voice);
    Choose18(1, c.voice, true, false);
    QSignalSpy words(form_->Engine()->Sound(), &SoundChannel::PlaybackFinished);
    Start();
    ASSERT_TRUE(form_->Running());
    EXPECT_EQ(words.count() > 0, c.before);
    EXPECT_EQ(Get("SBPlay18")->isEnabled(), c.before);
    EXPECT_EQ(TempSounds().isEmpty(), c.voice == kNoVoice);
    if (c.before) {
      const int before = static_cast<int>(words.count());
      Get<QToolButton>("SBPlay18")->click();
      EXPECT_FALSE(Get("SBPlay18")->isEnabled());
      ASSERT_TRUE(words.wait(5000));
      EXPECT_GT(words.count(), before);
      EXPECT_TRUE(Get("SBPlay18")->isEnabled());
    }
    const int before_answer = static_cast<int>(words.count());
    const QString pattern = Pattern();
    for (const QChar length : pattern) {
      MouseTap(length == u'-');
      // Every accepted press sounds its tone at once.
      EXPECT_TRUE(form_->Engine()->Sound()->IsPlaying());
    }
    Get<QToolButton>("SBOK18")->click();
    EXPECT_FALSE(form_->Running());
    EXPECT_EQ(words.count() > before_answer, c.after);
    EXPECT_TRUE(TempSounds().isEmpty());
  }
}

// Rows the exercise cannot use are left out; a syllable list shorter than
// the pattern puts the missing marks at the end of the last syllable; a
// five-syllable word in the largest task font keeps its marks inside I18.
TEST_F(BuzzerTest, ShortSyllableListsAndLongWordsStayInside) {
  Get<QComboBox>("CBFontSize")->setCurrentIndex(0);
  Rows({{"", "-", "x"}, {"lúka", "-x", "lú/ka"}, {"pomarančový", "....-", "po/ma"}});
  Choose18(3, kNoVoice, false);
  WatchResultDialog();
  Start();
  ASSERT_TRUE(form_->Running());
  EXPECT_EQ(form_->Engine()->Run()->GetSolution(), U("pomarančový"));
  syllables_ = U("po/ma");
  Tap(QStringLiteral("....-"));
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(MarkDrawn(QStringLiteral("....-"), i, Scheme(ColorScheme::kText))) << i;
  const WordBox& word = I18()->ReadingBox();
  EXPECT_GE(word.left, 0);
  EXPECT_LT(word.right, I18()->width());
  EXPECT_LT(word.bottom + 3 + 10, I18()->height());
  Get<QToolButton>("SBOK18")->click();
  EXPECT_FALSE(form_->Running());
  EXPECT_EQ(StoredInt("task_count"), 1);
  EXPECT_EQ(StoredInt("good"), 1);
}

}  // namespace
}  // namespace mirvel
