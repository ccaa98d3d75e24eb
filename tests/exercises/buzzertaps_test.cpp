#include "exercises/buzzertaps.h"

#include <gtest/gtest.h>

#include "exercises/lengthmarks.h"

namespace mirvel {
namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// A buzzer whose clock the test moves.
class BuzzerTapsTest : public ::testing::Test {
 protected:
  // One press held for ms milliseconds; what the release gave.
  std::optional<BuzzerTaps::Tap> Hold(qint64 ms) {
    if (!taps_.Press()) return std::nullopt;
    now_ += ms;
    return taps_.Release();
  }
  void Tap(const char* entries) {
    for (const char* c = entries; *c; ++c) Hold(*c == '.' ? 150 : 700);
  }

  qint64 now_ = 1000;
  BuzzerTaps taps_{[this] { return now_; }};
};

// The threshold is a time, not a count of loop passes: 400 ms and less is
// short, anything longer long, and the bar shows it (above 30 exactly when
// long, full from 4/3 s on).
TEST_F(BuzzerTapsTest, HoldTimesAroundTheThreshold) {
  struct Case {
    qint64 ms;
    char entry;
    int bar;
  };
  const Case cases[] = {
      {0, '.', 0},    {1, '.', 1},    {13, '.', 1},     {14, '.', 2},     {100, '.', 8},
      {200, '.', 15}, {399, '.', 30}, {400, '.', 30},   {401, '-', 31},   {414, '-', 32},
      {500, '-', 38}, {700, '-', 53}, {1333, '-', 100}, {1334, '-', 100}, {60000, '-', 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ms);
    EXPECT_EQ(BarPosition(c.ms), c.bar);
    EXPECT_EQ(TapEntry(c.ms), QChar(c.entry));
    taps_.Start(QStringLiteral(".."), false);
    ASSERT_TRUE(taps_.Press());
    now_ += c.ms;
    EXPECT_TRUE(taps_.Held());
    EXPECT_EQ(taps_.Bar(), c.bar);
    const auto tap = taps_.Release();
    ASSERT_TRUE(tap.has_value());
    EXPECT_EQ(tap->entry, QChar(c.entry));
    EXPECT_EQ(tap->bar, c.bar);
    EXPECT_FALSE(tap->rejected);
    EXPECT_EQ(taps_.Entries(), QString(QChar(c.entry)));
    EXPECT_FALSE(taps_.Held());
    EXPECT_EQ(taps_.Bar(), 0);
  }
  // The mark is the one the bar shows.
  EXPECT_EQ(BarPosition(kLongPressMs), kBarMark);
}

// Testing mode: every press counts; OK comes on (and the buzzer goes off)
// exactly with the last syllable; the answer is right only when every length is.
TEST_F(BuzzerTapsTest, TestingModeAcceptsEveryPressAndEnablesOkAtTheLastSyllable) {
  taps_.Start(QStringLiteral(".-."), false);
  EXPECT_EQ(taps_.Entries(), QStringLiteral("?"));
  EXPECT_TRUE(taps_.HoldEnabled());
  EXPECT_FALSE(taps_.OkEnabled());
  EXPECT_FALSE(taps_.ReplayEnabled());
  EXPECT_FALSE(taps_.Right());
  Tap("-");
  EXPECT_EQ(taps_.Entries(), QStringLiteral("-"));
  EXPECT_FALSE(taps_.OkEnabled());
  EXPECT_TRUE(taps_.ReplayEnabled());
  Tap("-");
  EXPECT_FALSE(taps_.OkEnabled());
  EXPECT_TRUE(taps_.HoldEnabled());
  Tap(".");
  EXPECT_EQ(taps_.Entries(), QStringLiteral("--."));
  EXPECT_TRUE(taps_.OkEnabled());
  EXPECT_FALSE(taps_.HoldEnabled());
  EXPECT_FALSE(taps_.Right());
  // No press while the buzzer is off.
  EXPECT_FALSE(taps_.Press());
  EXPECT_FALSE(Hold(150).has_value());
  EXPECT_EQ(taps_.Entries(), QStringLiteral("--."));

  taps_.Start(QStringLiteral(".-"), false);
  Tap(".-");
  EXPECT_TRUE(taps_.OkEnabled());
  EXPECT_TRUE(taps_.Right());
}

// Teaching mode: a press of the wrong length is shown (red) but not counted,
// sets the rejection marker and switches the replay off; the next right press
// replaces it. OK comes on only with right entries.
TEST_F(BuzzerTapsTest, TeachingModeRejectsAWrongLengthUntilTheNextRightPress) {
  taps_.Start(QStringLiteral(".-"), true);
  auto tap = Hold(700);
  ASSERT_TRUE(tap.has_value());
  EXPECT_TRUE(tap->rejected);
  EXPECT_EQ(tap->entry, QChar(u'-'));
  EXPECT_EQ(taps_.Entries(), QString());
  EXPECT_EQ(taps_.Drawn(), QStringLiteral("-"));
  EXPECT_TRUE(taps_.LastRejected());
  EXPECT_TRUE(taps_.RejectionMarker());
  EXPECT_FALSE(taps_.ReplayEnabled());
  EXPECT_FALSE(taps_.OkEnabled());

  tap = Hold(100);
  EXPECT_FALSE(tap->rejected);
  EXPECT_EQ(taps_.Entries(), QStringLiteral("."));
  EXPECT_EQ(taps_.Drawn(), QStringLiteral("."));
  EXPECT_FALSE(taps_.RejectionMarker());
  EXPECT_TRUE(taps_.ReplayEnabled());

  tap = Hold(100);  // short where a long syllable is expected
  EXPECT_TRUE(tap->rejected);
  EXPECT_EQ(taps_.Drawn(), QStringLiteral(".."));
  EXPECT_FALSE(taps_.OkEnabled());
  EXPECT_TRUE(taps_.HoldEnabled());
  tap = Hold(450);
  EXPECT_FALSE(tap->rejected);
  EXPECT_EQ(taps_.Entries(), QStringLiteral(".-"));
  EXPECT_TRUE(taps_.OkEnabled());
  EXPECT_FALSE(taps_.HoldEnabled());
  EXPECT_TRUE(taps_.Right());
}

// Erasing one entry and all of them, with and without a rejected press.
TEST_F(BuzzerTapsTest, EraseOneAndAll) {
  taps_.Start(QStringLiteral("..-"), false);
  Tap("..-");
  ASSERT_TRUE(taps_.OkEnabled());
  taps_.EraseLast();
  EXPECT_EQ(taps_.Entries(), QStringLiteral(".."));
  EXPECT_TRUE(taps_.HoldEnabled());
  EXPECT_FALSE(taps_.OkEnabled());
  EXPECT_TRUE(taps_.ReplayEnabled());
  taps_.EraseLast();
  taps_.EraseLast();
  // The first entry erased: back to "?", the replay off.
  EXPECT_EQ(taps_.Entries(), QStringLiteral("?"));
  EXPECT_FALSE(taps_.ReplayEnabled());
  taps_.EraseLast();
  EXPECT_EQ(taps_.Entries(), QStringLiteral("?"));
  Tap(".-");
  taps_.EraseAll();
  EXPECT_EQ(taps_.Entries(), QStringLiteral("?"));
  EXPECT_EQ(taps_.Drawn(), QStringLiteral("?"));
  EXPECT_TRUE(taps_.HoldEnabled());
  EXPECT_FALSE(taps_.OkEnabled());
  EXPECT_FALSE(taps_.ReplayEnabled());

  // Teaching: erasing after a rejected press only clears its red mark (the
  // marker stays until the next accepted press) and switches the replay on
  // again while right entries remain.
  taps_.Start(QStringLiteral(".-."), true);
  Tap(".");
  Hold(100);
  ASSERT_TRUE(taps_.LastRejected());
  taps_.EraseLast();
  EXPECT_EQ(taps_.Entries(), QStringLiteral("."));
  EXPECT_EQ(taps_.Drawn(), QStringLiteral("."));
  EXPECT_TRUE(taps_.RejectionMarker());
  EXPECT_TRUE(taps_.ReplayEnabled());
  Tap("-");
  EXPECT_FALSE(taps_.RejectionMarker());
  taps_.EraseLast();
  EXPECT_EQ(taps_.Entries(), QStringLiteral("."));
  // A rejected first press, then erase: "?" again.
  taps_.Start(QStringLiteral("-"), true);
  Hold(100);
  EXPECT_EQ(taps_.Entries(), QString());
  taps_.EraseLast();
  EXPECT_EQ(taps_.Entries(), QStringLiteral("?"));
  EXPECT_FALSE(taps_.ReplayEnabled());
}

// A press that is dropped (time out, lost keyboard) leaves nothing; a second
// press while one is held does not restart it.
TEST_F(BuzzerTapsTest, CancelledAndRepeatedPresses) {
  taps_.Start(QStringLiteral("-"), false);
  ASSERT_TRUE(taps_.Press());
  now_ += 300;
  EXPECT_FALSE(taps_.Press());  // key repeat, a second mouse button
  now_ += 300;
  EXPECT_EQ(taps_.HeldMs(), 600);
  taps_.Cancel();
  EXPECT_FALSE(taps_.Release().has_value());
  EXPECT_EQ(taps_.Entries(), QStringLiteral("?"));
  // A release judged at the time it happened, not when it is handled.
  taps_.Start(QStringLiteral("--"), false);
  ASSERT_TRUE(taps_.Press());
  const qint64 released_at = now_ + 300;
  now_ += 900;
  EXPECT_EQ(taps_.Release(released_at)->entry, QChar(u'.'));
  // A clock that goes back never gives a negative time.
  ASSERT_TRUE(taps_.Press());
  now_ -= 50;
  EXPECT_EQ(taps_.Bar(), 0);
  EXPECT_EQ(taps_.Release()->entry, QChar(u'.'));
}

TEST(BuzzerTaps, SpokenLengths) {
  EXPECT_EQ(SpokenLengths(QStringLiteral(".-.")), U("krátka, dlhá, krátka"));
  EXPECT_EQ(SpokenLengths(QStringLiteral("?")), QString());
  EXPECT_EQ(SpokenLengths(QString()), QString());
}

// Each mark under its syllable: the syllable's letters with their gaps; a
// list with fewer fields than the entries puts the rest at the end of the
// last syllable, as does a syllable list longer than the word.
TEST(BuzzerTaps, MarksSitUnderTheirSyllables) {
  WordBox word;
  word.left = 10;
  word.x = {10, 22, 34, 46, 58};  // five letters 10 wide, gap 2
  word.width = {10, 10, 10, 10, 10};
  struct Case {
    const char* syllables;
    const char* entries;
    QVector<SyllableMark> want;
  };
  const Case cases[] = {
      {"lú/ka", ".-", {{10, 34, false}, {34, 58, true}}},
      {"ko/ník", "-", {{10, 34, true}}},
      {"lúka", ".-.", {{10, 58, false}, {58, 58, true}, {58, 58, false}}},
      {"", "..", {{10, 10, false}, {10, 10, false}}},
      {"ab/cdefgh/ij", "..-", {{10, 34, false}, {34, 70, false}, {70, 70, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.syllables);
    const QVector<SyllableMark> got = PlaceSyllableMarks(word, U(c.syllables), U(c.entries));
    ASSERT_EQ(got.size(), c.want.size());
    for (int i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got.at(i).left, c.want.at(i).left) << i;
      EXPECT_EQ(got.at(i).right, c.want.at(i).right) << i;
      EXPECT_EQ(got.at(i).is_long, c.want.at(i).is_long) << i;
    }
  }
}

}  // namespace
}  // namespace mirvel
