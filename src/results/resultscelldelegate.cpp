/*
 * Paints each results-grid cell itself instead of leaving it to the style. A selected cell gets
 * the fixed selection fill and a two-tone frame, and any other cell gets the model's background
 * colour. The display text is then drawn in black on one line, cut with an ellipsis at the right
 * when it does not fit.
 */
#include "results/resultscelldelegate.h"

#include <QPainter>

namespace mirvel {

const QColor ResultsCellDelegate::kSelectionColour = QColor(0xFF, 0xFF, 0x00);

ResultsCellDelegate::ResultsCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void ResultsCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QRect r = option.rect;
  // save and restore bracket the pen and font changes, so the view's painter is handed back
  // unchanged for the next cell.
  painter->save();
  if (option.state & QStyle::State_Selected) {
    painter->fillRect(r, kSelectionColour);
    painter->setPen(Qt::white);
    painter->drawLine(r.topLeft(), r.topRight());
    painter->drawLine(r.topLeft(), r.bottomLeft());
    painter->setPen(Qt::black);
    painter->drawLine(r.topRight(), r.bottomRight());
    painter->drawLine(r.bottomLeft(), r.bottomRight());
  } else {
    painter->fillRect(r, index.data(Qt::BackgroundRole).value<QColor>());
  }
  painter->setPen(Qt::black);
  painter->setFont(option.font);
  const QRect text_rect = r.adjusted(2, 2, -2, 0);
  const QString text =
      option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, text_rect.width());
  painter->drawText(text_rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  painter->restore();
}

}  // namespace mirvel
