/*
 * Draws a two-colour ring over a target control by placing an unfocusable, mouse-transparent
 * sibling widget on the target's geometry and painting four outer and four inner bands on it.
 */
#include "engine/ui/focusring.h"

#include <QPainter>

namespace mirvel {
namespace {

constexpr int kOuter = 4;
constexpr int kInner = 2;
const QColor kOuterColour(0xFF, 0xB0, 0x00);
const QColor kInnerColour(0x00, 0x00, 0x00);

}  // namespace

FocusRing::FocusRing(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FocusRing"));
  // Clicks go through to the control beneath, and no background is cleared, so the control shows
  // through the unpainted middle.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void FocusRing::Follow(QWidget* target) {
  target_ = target;
  if (!target || !target->parentWidget() || !target->isVisible()) {
    hide();
    return;
  }
  // Reparenting puts target->geometry() in the ring's own coordinates; setParent leaves the ring
  // hidden, which show() undoes, and raise() puts it above its siblings.
  if (parentWidget() != target->parentWidget()) setParent(target->parentWidget());
  setGeometry(target->geometry());
  show();
  raise();
  update();
}

void FocusRing::paintEvent(QPaintEvent* /*event*/) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, false);
  const QRect r = rect();
  p.setPen(Qt::NoPen);
  p.setBrush(kOuterColour);
  // Four bands, so that the control stays visible inside the ring.
  p.drawRect(0, 0, r.width(), kOuter);
  p.drawRect(0, r.height() - kOuter, r.width(), kOuter);
  p.drawRect(0, 0, kOuter, r.height());
  p.drawRect(r.width() - kOuter, 0, kOuter, r.height());
  p.setBrush(kInnerColour);
  const QRect in = r.adjusted(kOuter, kOuter, -kOuter, -kOuter);
  p.drawRect(in.x(), in.y(), in.width(), kInner);
  // QRect::bottom() is y + height - 1, hence the +1: for a 100x40 button the inner rect is (4, 4,
  // 92, 32) with bottom 35, so the lower black band covers rows 34 and 35.
  p.drawRect(in.x(), in.bottom() - kInner + 1, in.width(), kInner);
  p.drawRect(in.x(), in.y(), kInner, in.height());
  p.drawRect(in.right() - kInner + 1, in.y(), kInner, in.height());
}

}  // namespace mirvel
