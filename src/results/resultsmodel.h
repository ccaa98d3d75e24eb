#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <vector>

#include "store/resultstore.h"

namespace mirvel {

// The rows of the results grid SG: ten columns in the order of FillResultsGrid
// (column 8 "x" for an interrupted run, column 9 the run's id_res). The
// background role gives a row's colour: interrupted or finished.
class ResultsModel final : public QAbstractTableModel {
  Q_OBJECT
 public:
  static constexpr int kColumns = 10;
  static constexpr int kInterruptedColumn = 8;
  static constexpr int kIdColumn = 9;
  static const QColor kInterruptedColour;  // #FED1CB
  static const QColor kFinishedColour;     // #C0DCC0

  explicit ResultsModel(QObject* parent = nullptr);

  void SetRows(std::vector<ResultRow> rows);
  // Removes rows first .. first + count - 1.
  void RemoveRowRange(int first, int count);
  const ResultRow& Row(int row) const { return rows_.at(static_cast<size_t>(row)); }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<ResultRow> rows_;
};

}  // namespace mirvel
