#pragma once

#include <QToolButton>

class QMouseEvent;

namespace mirvel {

// A button that is held rather than clicked (the buzzer "Bzučiak"): any
// mouse button pressed on it starts a hold, and the release of that button
// ends it wherever the pointer then is (leaving the button while holding does
// not end it, coming back does not start another). It looks pressed while
// held, also when the page holds it for the keyboard (SetHeld). A click by
// other means (click(), a screen reader's press) is a hold of no length:
// `clicked` only.
class HoldButton final : public QToolButton {
  Q_OBJECT
 public:
  explicit HoldButton(QWidget* parent);

  // The pressed look, for a hold the page started itself (the Space bar).
  void SetHeld(bool held);
  // Forgets a mouse press whose release will not come (the page dropped the
  // hold), so that the next press starts a new one.
  void Reset();

 Q_SIGNALS:
  void HoldStarted();
  void HoldEnded();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The mouse button that started the hold; Qt::NoButton when none did.
  Qt::MouseButton mouse_button_ = Qt::NoButton;
};

}  // namespace mirvel
