#include "exercises/ui/pagekit.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

namespace mirvel {
namespace {

// The font size the fitting must give: the largest size from the given one
// down to 6 at which the text fits, measured size by size.
int LargestFitting(QFont font, const QString& text, int width) {
  const bool pixels = font.pixelSize() > 0;
  for (int size = pixels ? font.pixelSize() : font.pointSize(); size > 6; --size) {
    if (pixels)
      font.setPixelSize(size);
    else
      font.setPointSize(size);
    if (QFontMetrics(font).horizontalAdvance(text) <= width) return size;
  }
  return 6;
}

TEST(FittedFontTest, GivesTheLargestSizeThatFits) {
  const QString texts[] = {QStringLiteral("dom"), QString::fromUtf8("najneuveriteľnejší"),
                           QString::fromUtf8("Mamička varila na obed výbornú polievku."), QString()};
  for (const bool pixels : {true, false}) {
    QFont font(QStringLiteral("Tahoma"));
    if (pixels)
      font.setPixelSize(48);
    else
      font.setPointSize(36);
    for (const QString& text : texts) {
      for (const int width : {2000, 600, 400, 250, 120, 40, 5}) {
        SCOPED_TRACE(testing::Message() << (pixels ? "pixels " : "points ") << text.toStdString() << " in " << width);
        const QFont fitted = pagekit::FittedFont(font, text, width);
        EXPECT_EQ(pixels ? fitted.pixelSize() : fitted.pointSize(), LargestFitting(font, text, width));
        EXPECT_EQ(fitted.family(), font.family());
      }
    }
  }
}

}  // namespace
}  // namespace mirvel
