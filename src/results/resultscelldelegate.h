#pragma once

#include <QStyledItemDelegate>

namespace mirvel {

// Draws a cell of the results grid: the row's colour (interrupted or
// finished), or for a selected cell a yellow fill inside a one-pixel frame
// (white left and top, black right and bottom); black text 2 pixels from the
// left and top edges.
class ResultsCellDelegate final : public QStyledItemDelegate {
  Q_OBJECT
 public:
  static const QColor kSelectionColour;  // #FFFF00

  explicit ResultsCellDelegate(QObject* parent = nullptr);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace mirvel
