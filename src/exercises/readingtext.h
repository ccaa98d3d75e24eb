#pragma once

#include <QString>
#include <QVector>

namespace mirvel {

// The reading of nonsense syllables: the colours of the letters and the
// arithmetic of the movable reading window.

// Difficulty items of the reading exercise, in their list order.
inline constexpr int kReadingEasy = 0;
inline constexpr int kReadingMedium = 1;
inline constexpr int kReadingHard = 2;

enum class ReadingColour { kRed, kBlue };

// The colour of each character of a line. Medium difficulty colours whole
// words (the space after a word belongs to it): blue when the word contains
// "dy", "ty" or "ny", else red. Easy and hard colour letters: every y, and d,
// t or n directly followed by y, are blue, the rest red.
QVector<ReadingColour> ReadingColours(const QString& line, int difficulty);

// x of the first letter of a line drawn letter by letter with a gap of 2:
// image width div 2 - (text width + 2 x length + 2) div 2.
int ReadingLineLeft(int image_width, int text_width, int length);
// Where the reading window starts for a line beginning at x0: x0 in percent
// of the image width, rounded half to even, minus 1, kept within 0 .. 100.
int ReadingAidStart(int x0, int image_width);

// The two masks either side of the window: the left one from -6 to
// W x position / 100 (rounded half to even), the right one from
// W x (position + page) / 100 (rounded likewise).
struct ReadingMasks {
  int left_width = 0;
  int right_left = 0;
};
ReadingMasks PlaceReadingMasks(int image_width, int position, int page);

// The reading window's width limits (percent of the image width) and steps.
inline constexpr int kReadingWindowMin = 4;
inline constexpr int kReadingWindowMax = 50;
inline constexpr int kReadingWindowStart = 27;

}  // namespace mirvel
