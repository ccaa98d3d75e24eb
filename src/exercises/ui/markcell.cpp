/*
 * Draws a clickable cell of fixed size that never takes focus by mouse. Its background and text
 * colour follow its mark state. SetState repaints only when the state really changes. paintEvent
 * fits the font again only when the text or the base font differs from the last fit, because each
 * fit measures the text at several sizes.
 */
#include "exercises/ui/markcell.h"

#include <QPainter>

#include "exercises/ui/pagekit.h"

namespace mirvel {
namespace {

constexpr int kTextMargin = 3;

}  // namespace

MarkCell::MarkCell(QWidget* parent, const QString& name, int width, int height) : QAbstractButton(parent) {
  setObjectName(name);
  setFixedSize(width, height);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
}

QColor MarkCell::MarkedColour() { return QColor(192, 220, 192); }
QColor MarkCell::WrongColour() { return QColor(255, 128, 0); }

void MarkCell::SetState(CellState state) {
  if (state == state_) return;
  state_ = state;
  update();
}

void MarkCell::paintEvent(QPaintEvent* /*event*/) {
  QPainter p(this);
  QColor background = palette().color(QPalette::Window);
  QColor ink = palette().color(QPalette::WindowText);
  // Marks are light colours: their text stays dark on every scheme.
  if (state_ == CellState::kMarked) {
    background = MarkedColour();
    ink = Qt::black;
  } else if (state_ == CellState::kWrong) {
    background = WrongColour();
    ink = Qt::black;
  }
  p.fillRect(rect(), background);
  p.setPen(ink);
  if (fitted_text_ != text() || fitted_base_ != font()) {
    fitted_text_ = text();
    fitted_base_ = font();
    // The text is fitted to the width less a margin on each side: an 80-pixel cell fits it in 74
    // pixels.
    fitted_ = pagekit::FittedFont(font(), text(), width() - 2 * kTextMargin);
  }
  p.setFont(fitted_);
  p.drawText(rect(), Qt::AlignCenter, text());
}

}  // namespace mirvel
