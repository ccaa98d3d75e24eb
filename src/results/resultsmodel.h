#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "store/resultstore.h"

namespace mirvel {

class ResultsPager;

// The rows of the results grid SG: ten columns in the order of FillResultsGrid
// (column 8 "x" for an interrupted run, column 9 the run's id_res). The
// background role gives a row's colour: interrupted or finished. Rows come
// from a pager in blocks when they are first shown; only a few blocks are
// kept, so the model's size does not grow with the stored runs.
class ResultsModel final : public QAbstractTableModel {
  Q_OBJECT
 public:
  static constexpr int kColumns = 10;
  static constexpr int kInterruptedColumn = 8;
  static constexpr int kIdColumn = 9;
  static constexpr int kBlockRows = 100;
  static constexpr int kKeptBlocks = 16;
  static const QColor kInterruptedColour;  // #FED1CB
  static const QColor kFinishedColour;     // #C0DCC0

  explicit ResultsModel(QObject* parent = nullptr);
  ~ResultsModel() override;

  // Shows the rows of a counted pager (none for nullptr).
  void SetSource(std::unique_ptr<ResultsPager> pager);
  // Row `row`, read when it is not kept; empty (no id) when the run was
  // deleted by another program after the rows were counted.
  ResultRow Row(int row) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const ResultRow& RowRef(int row) const;

  std::unique_ptr<ResultsPager> pager_;
  int rows_ = 0;
  // Blocks by number, the most recently used first in lru_.
  mutable std::unordered_map<int, std::vector<ResultRow>> blocks_;
  mutable std::list<int> lru_;
};

}  // namespace mirvel
