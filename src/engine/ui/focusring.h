#pragma once

#include <QWidget>

namespace mirvel {

// A thick two-colour frame drawn over the control that has the keyboard focus
// on an exercise page: amber outside, black inside, so that it stands out on
// the light buttons and on every background of the colour schemes. It takes
// no mouse events and no focus.
class FocusRing final : public QWidget {
  Q_OBJECT
 public:
  explicit FocusRing(QWidget* parent = nullptr);

  // Drawn over target (a sibling's geometry in target's parent); hidden for none.
  void Follow(QWidget* target);
  QWidget* Target() const { return target_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* target_ = nullptr;
};

}  // namespace mirvel
