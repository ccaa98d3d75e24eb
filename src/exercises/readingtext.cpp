/*
 * Computes letter colours and reading-window geometry; the functions are plain arithmetic on pixel
 * widths and percent positions.
 */
#include "exercises/readingtext.h"

#include <QStringList>

#include <algorithm>

#include "engine/marks.h"

namespace mirvel {
namespace {

constexpr int kMaskOverlap = 6;

bool SoftensBeforeY(QChar c) { return c == u'd' || c == u't' || c == u'n'; }

}  // namespace

QVector<ReadingColour> ReadingColours(const QString& line, int difficulty) {
  QVector<ReadingColour> colours(line.size(), ReadingColour::kRed);
  if (difficulty == kReadingMedium) {
    int start = 0;
    while (start < line.size()) {
      int end = line.indexOf(u' ', start);
      // end lands just past the space, so the space takes its word's colour; the last word runs to
      // the line's end. For example, "tyka dom" gives "tyka " blue and "dom" red.
      end = end < 0 ? static_cast<int>(line.size()) : end + 1;
      const QString word = line.mid(start, end - start);
      const bool blue = word.contains(QLatin1String("dy")) || word.contains(QLatin1String("ty")) ||
                        word.contains(QLatin1String("ny"));
      for (int i = start; i < end; ++i) colours[i] = blue ? ReadingColour::kBlue : ReadingColour::kRed;
      start = end;
    }
    return colours;
  }
  for (int i = 0; i < line.size(); ++i) {
    const bool y = line.at(i) == u'y';
    const bool before_y = SoftensBeforeY(line.at(i)) && i + 1 < line.size() && line.at(i + 1) == u'y';
    if (y || before_y) colours[i] = ReadingColour::kBlue;
  }
  return colours;
}

int ReadingLineLeft(int image_width, int text_width, int length) {
  // Image 793, text 300, length 10 gives 396 - 322 / 2 = 235, with integer division.
  return image_width / 2 - (text_width + 2 * length + 2) / 2;
}

int ReadingAidStart(int x0, int image_width) {
  // A zero or negative width returns 0 instead of dividing by it.
  if (image_width <= 0) return 0;
  return std::clamp(RoundHalfEven(100.0 * x0 / image_width) - 1, 0, 100);
}

ReadingMasks PlaceReadingMasks(int image_width, int position, int page) {
  ReadingMasks m;
  // Each mask reaches 6 px into the window: width 800, position 27, page 10 give 222 and 290.
  m.left_width = RoundHalfEven(image_width * position / 100.0) + kMaskOverlap;
  m.right_left = RoundHalfEven(image_width * (position + page) / 100.0) - kMaskOverlap;
  return m;
}

}  // namespace mirvel
