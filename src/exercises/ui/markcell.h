#pragma once

#include <QAbstractButton>

#include "exercises/lookalikerows.h"

namespace mirvel {

// One cell of a row of look-alikes: its text centred on the colour of its
// state (the palette's window colour while unmarked), the text made smaller
// when it is wider than the cell. A button, so that the keyboard of a run
// reaches it like any answer.
class MarkCell final : public QAbstractButton {
  Q_OBJECT
 public:
  MarkCell(QWidget* parent, const QString& name, int width, int height);

  CellState State() const { return state_; }
  void SetState(CellState state);

  static QColor MarkedColour();
  static QColor WrongColour();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CellState state_ = CellState::kUnmarked;
  // The font the text was last fitted with, for that text and base font.
  QString fitted_text_;
  QFont fitted_base_;
  QFont fitted_;
};

}  // namespace mirvel
