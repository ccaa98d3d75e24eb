/*
 * Paints the program's icons with QPainter instead of loading images. DrawnIcon wraps an IconKind
 * in a QIconEngine; the engine's paint centres a square in the requested rectangle and hands it to
 * Draw, and its pixmap paints the same picture into a transparent pixmap of the requested size.
 * Draw works in a 24-unit design square scaled onto the target, so every coordinate and pen width
 * below is in those units. The disabled mode replaces every colour with one grey.
 */
#include "app/drawnicons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace mirvel {
namespace {

// The shared palette; kInk is the outline colour of every shape that keeps the default pen.
const QColor kInk(0x1f, 0x3f, 0x6f);
const QColor kBlue(0x2f, 0x7d, 0xd1);
const QColor kGreen(0x3c, 0xa5, 0x4a);
const QColor kOrange(0xf0, 0xa5, 0x1e);
const QColor kRed(0xd9, 0x3b, 0x3b);

// Draws one picture into a 24 × 24 design square scaled to `rect`.
void Draw(QPainter& p, IconKind kind, const QRectF& rect, bool disabled) {
  // save and restore keep the translation, scale, pen, brush and font set here from leaking into
  // the caller's painter.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(rect.topLeft());
  // Pens scale with the painter too: in a 48-pixel square the factor is 2, so the 1.6-unit ink pen
  // draws 3.2 pixels wide.
  p.scale(rect.width() / 24.0, rect.height() / 24.0);
  auto colour = [disabled](QColor c) { return disabled ? QColor(0xa0, 0xa0, 0xa0) : c; };
  const QPen ink(colour(kInk), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(ink);
  // A filled circle with one white bold glyph centred in it; the 15-pixel font size is in design
  // units and grows with the scale.
  auto text_mark = [&](const QString& mark, QColor fill) {
    p.setBrush(colour(fill));
    p.drawEllipse(QRectF(2, 2, 20, 20));
    QFont f;
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    p.setPen(colour(Qt::white));
    p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, mark);
  };
  switch (kind) {
    case IconKind::About:
      text_mark(QStringLiteral("i"), QColor(0x2f, 0x7d, 0xd1));
      break;
    case IconKind::Help:
      text_mark(QStringLiteral("?"), QColor(0x2e, 0x9d, 0x5b));
      break;
    // Exercises and Start share the same green play triangle.
    case IconKind::Exercises:
    case IconKind::Start: {
      QPainterPath play;
      play.moveTo(6, 3.5);
      play.lineTo(20, 12);
      play.lineTo(6, 20.5);
      play.closeSubpath();
      p.setBrush(colour(kGreen));
      p.drawPath(play);
      break;
    }
    case IconKind::Results: {
      p.setBrush(colour(kOrange));
      p.drawRect(QRectF(3.5, 12, 4.5, 9));
      p.setBrush(colour(kBlue));
      p.drawRect(QRectF(9.75, 6, 4.5, 15));
      p.setBrush(colour(kGreen));
      p.drawRect(QRectF(16, 3, 4.5, 18));
      p.drawLine(QPointF(2, 21.5), QPointF(22, 21.5));
      break;
    }
    case IconKind::Settings: {
      // Three slider rows, each with its knob at a different x so the picture reads as a set of
      // sliders.
      const qreal rows[] = {5, 12, 19};
      const qreal knobs[] = {15, 8, 13};
      for (int i = 0; i < 3; ++i) {
        // The ink pen is set again on every pass; the line is drawn in ink and the knob filled
        // orange over it.
        p.setPen(ink);
        p.drawLine(QPointF(3, rows[i]), QPointF(21, rows[i]));
        p.setBrush(colour(kOrange));
        p.drawEllipse(QPointF(knobs[i], rows[i]), 2.8, 2.8);
      }
      break;
    }
    case IconKind::ChangeUser: {
      p.setBrush(colour(QColor(0xf3, 0xc6, 0x8f)));
      p.drawEllipse(QRectF(7.5, 2.5, 9, 9));
      QPainterPath body;
      body.moveTo(3.5, 21.5);
      body.cubicTo(3.5, 14, 20.5, 14, 20.5, 21.5);
      body.closeSubpath();
      p.setBrush(colour(kBlue));
      p.drawPath(body);
      break;
    }
    case IconKind::Stop:
      // White: it stands on the red of "Zastaviť".
      p.setBrush(colour(Qt::white));
      p.drawRoundedRect(QRectF(4.5, 4.5, 15, 15), 2, 2);
      break;
    case IconKind::Success: {
      p.setBrush(colour(kGreen));
      p.drawEllipse(QRectF(2, 2, 20, 20));
      p.setPen(QPen(colour(Qt::white), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(Qt::NoBrush);
      QPainterPath tick;
      tick.moveTo(7, 12.5);
      tick.lineTo(10.5, 16);
      tick.lineTo(17, 8.5);
      p.drawPath(tick);
      break;
    }
    case IconKind::Mark: {
      QPainterPath star;
      // Ten points alternate between outer radius 10.5 and inner radius 4.5, 36 degrees apart,
      // starting straight up at -π/2; the first point is (12, 2) and the result is a five-pointed
      // star centred at (12, 12.5).
      for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 == 0 ? 10.5 : 4.5;
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(12 + r * std::cos(a), 12.5 + r * std::sin(a));
        if (i == 0)
          star.moveTo(pt);
        else
          star.lineTo(pt);
      }
      star.closeSubpath();
      p.setBrush(colour(QColor(0xf0, 0xc0, 0x1e)));
      p.drawPath(star);
      break;
    }
    case IconKind::Web: {
      p.setBrush(colour(kBlue));
      p.drawEllipse(QRectF(2, 2, 20, 20));
      p.setPen(QPen(colour(Qt::white), 1.4));
      p.setBrush(Qt::NoBrush);
      // A narrow upright ellipse and three horizontal lines drawn in white over the blue disc form
      // the globe's meridian and parallels.
      p.drawEllipse(QRectF(7.5, 2.5, 9, 19));
      p.drawLine(QPointF(2.5, 12), QPointF(21.5, 12));
      p.drawLine(QPointF(4, 7), QPointF(20, 7));
      p.drawLine(QPointF(4, 17), QPointF(20, 17));
      break;
    }
    case IconKind::Quit: {
      p.setBrush(colour(kRed));
      p.drawEllipse(QRectF(2, 2, 20, 20));
      p.setPen(QPen(colour(Qt::white), 2.6, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(8, 8), QPointF(16, 16));
      p.drawLine(QPointF(16, 8), QPointF(8, 16));
      break;
    }
  }
  p.restore();
}

class DrawnIconEngine final : public QIconEngine {
 public:
  explicit DrawnIconEngine(IconKind kind) : kind_(kind) {}
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    // The picture stays square in any rectangle: a 32 × 20 rect gives side 20 and a square
    // starting 6 pixels in from the left.
    const int side = qMin(rect.width(), rect.height());
    const QRectF square(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0, side, side);
    Draw(*painter, kind_, square, mode == QIcon::Disabled);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    // The transparent fill keeps everything outside the drawn shapes see-through.
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    paint(&p, QRect(QPoint(0, 0), size), mode, state);
    return pm;
  }
  // The kind is the engine's only state, so a clone needs nothing else.
  QIconEngine* clone() const override { return new DrawnIconEngine(kind_); }
  QString key() const override { return QStringLiteral("DrawnIconEngine"); }

 private:
  IconKind kind_;
};

}  // namespace

// The QIcon takes ownership of the new engine.
QIcon DrawnIcon(IconKind kind) { return QIcon(new DrawnIconEngine(kind)); }

}  // namespace mirvel
