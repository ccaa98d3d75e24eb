/*
 * Paints a vertical progress bar by hand: a base-coloured frame, a highlight fill rising from the
 * bottom in proportion to the value, and the text centred on top.
 */
#include "app/verticalgauge.h"

#include <QPainter>

#include <algorithm>

namespace mirvel {

VerticalGauge::VerticalGauge(QWidget* parent) : QProgressBar(parent) {
  setOrientation(Qt::Vertical);
  setTextVisible(true);
}

void VerticalGauge::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect frame = rect().adjusted(0, 0, -1, -1);
  p.fillRect(frame, palette().color(QPalette::Base));
  const int span = std::max(1, maximum() - minimum());
  // Fill height in pixels, e.g. range 0..100, value 25 and a 201-pixel frame give 200*25/100 = 50;
  // span is at least 1 so equal limits cannot divide by zero.
  const int filled = (frame.height() - 1) * (value() - minimum()) / span;
  if (filled > 0) {
    p.fillRect(QRect(frame.left() + 1, frame.bottom() - filled, frame.width() - 1, filled),
               palette().color(QPalette::Highlight));
  }
  p.setPen(palette().color(QPalette::Mid));
  p.drawRect(frame);
  if (isTextVisible()) {
    // Dark text over the empty part, light text where the fill lies behind it.
    const bool over_fill = filled > frame.height() / 2;
    p.setPen(palette().color(over_fill ? QPalette::HighlightedText : QPalette::Text));
    p.drawText(frame, Qt::AlignCenter, text());
  }
}

}  // namespace mirvel
