#include "exercises/ui/holdbutton.h"

#include <QEvent>
#include <QMouseEvent>

namespace mirvel {

HoldButton::HoldButton(QWidget* parent) : QToolButton(parent) {}

void HoldButton::SetHeld(bool held) { setDown(held); }

void HoldButton::Reset() {
  mouse_button_ = Qt::NoButton;
  setDown(false);
}

void HoldButton::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (mouse_button_ != Qt::NoButton) return;
  mouse_button_ = event->button();
  Q_EMIT HoldStarted();
}

// A quick second press arrives as a double click: it is a press like any other.
void HoldButton::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void HoldButton::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != mouse_button_) return;
  mouse_button_ = Qt::NoButton;
  Q_EMIT HoldEnded();
}

void HoldButton::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void HoldButton::changeEvent(QEvent* event) {
  // A disabled button gets no release.
  if (event->type() == QEvent::EnabledChange && !isEnabled()) Reset();
  QToolButton::changeEvent(event);
}

}  // namespace mirvel
