#include "results/resultsmodel.h"

#include <array>

namespace mirvel {
namespace {

const std::array<QString, ResultsModel::kColumns> kHeaders = {
    QStringLiteral("Dátum"),       QStringLiteral("Trvanie [h:min:s]"),
    QStringLiteral("Používateľ"),  QStringLiteral("Skupina"),
    QStringLiteral("Cvičenie"),    QStringLiteral("Úloh celkovo"),
    QStringLiteral("Úspešnosť %"), QStringLiteral("Známka"),
    QStringLiteral("Prerušené"),   QStringLiteral("ID")};

const QString& Field(const ResultRow& r, int column) {
  switch (column) {
    case 0:
      return r.date;
    case 1:
      return r.duration;
    case 2:
      return r.user;
    case 3:
      return r.group;
    case 4:
      return r.exam;
    case 5:
      return r.tasks;
    case 6:
      return r.success;
    case 7:
      return r.mark;
    case 8:
      return r.interrupted;
    default:
      return r.id;
  }
}

}  // namespace

const QColor ResultsModel::kInterruptedColour = QColor(0xFE, 0xD1, 0xCB);
const QColor ResultsModel::kFinishedColour = QColor(0xC0, 0xDC, 0xC0);

ResultsModel::ResultsModel(QObject* parent) : QAbstractTableModel(parent) {}

void ResultsModel::SetRows(std::vector<ResultRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

void ResultsModel::RemoveRowRange(int first, int count) {
  if (count <= 0 || first < 0 || first + count > rowCount()) return;
  beginRemoveRows(QModelIndex(), first, first + count - 1);
  rows_.erase(rows_.begin() + first, rows_.begin() + first + count);
  endRemoveRows();
}

int ResultsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ResultsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant ResultsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const ResultRow& r = Row(index.row());
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:  // the whole text of a cell too narrow for it
      return Field(r, index.column());
    case Qt::BackgroundRole:
      return r.interrupted.isEmpty() ? kFinishedColour : kInterruptedColour;
    case Qt::ForegroundRole:
      return QColor(Qt::black);
    default:
      return {};
  }
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  const bool text = role == Qt::DisplayRole || role == Qt::ToolTipRole;
  if (orientation != Qt::Horizontal || !text || section < 0 || section >= kColumns) return {};
  return kHeaders.at(static_cast<size_t>(section));
}

}  // namespace mirvel
