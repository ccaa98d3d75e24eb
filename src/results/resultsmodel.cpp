/*
 * Serves the results grid as a flat table whose rows are read lazily from a ResultsPager.
 * SetSource resets the model and takes the pager's total as the row count. After that, data and
 * Row go through RowRef, which fetches the block of kBlockRows rows holding a requested row on
 * first use. At most kKeptBlocks blocks are kept, and the least recently used one is dropped
 * first. A database error during a fetch leaves that block empty and is reported once the event
 * loop runs again.
 */
#include "results/resultsmodel.h"

#include <QApplication>
#include <array>

#include "app/mirvelapplication.h"
#include "store/resultspager.h"
#include "store/store.h"

namespace mirvel {
namespace {

const std::array<QString, ResultsModel::kColumns> kHeaders = {
    QStringLiteral("Dátum"),       QStringLiteral("Trvanie [h:min:s]"),
    QStringLiteral("Používateľ"),  QStringLiteral("Skupina"),
    QStringLiteral("Cvičenie"),    QStringLiteral("Úloh celkovo"),
    QStringLiteral("Úspešnosť %"), QStringLiteral("Známka"),
    QStringLiteral("Prerušené"),   QStringLiteral("ID")};

// Any column outside 0..8 falls to the default, so column 9 and stray values alike return the id.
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

ResultsModel::~ResultsModel() = default;

void ResultsModel::SetSource(std::unique_ptr<ResultsPager> pager) {
  beginResetModel();
  pager_ = std::move(pager);
  // rows_ is set only here, so runs added or deleted later appear only after a new SetSource; a
  // null pager gives zero rows.
  rows_ = pager_ ? pager_->Total() : 0;
  blocks_.clear();
  lru_.clear();
  endResetModel();
}

const ResultRow& ResultsModel::RowRef(int row) const {
  // Returned for rows beyond the end of a fetched block, for example when fewer runs came back
  // than were counted; being static, the returned reference stays valid.
  static const ResultRow kVanished;
  const int block = row / kBlockRows;
  auto it = blocks_.find(block);
  if (it == blocks_.end()) {
    std::vector<ResultRow> rows;
    try {
      // The last block may be short: with 250 rows, block 2 starts at row 200 and asks for
      // min(100, 250 - 200) = 50 rows.
      rows = pager_->Fetch(block * kBlockRows, std::min(kBlockRows, rows_ - block * kBlockRows));
    } catch (const DbError& e) {
      // Painting cannot stop for a message box: the rows stay empty and the
      // error is shown once the event loop is back.
      const QString text = e.text();
      QMetaObject::invokeMethod(qApp, [text] { MirvelApplication::ShowErrorBox(text); }, Qt::QueuedConnection);
    }
    // Evicting before inserting keeps blocks_ at no more than kKeptBlocks entries; the back of
    // lru_ is the block unused for longest.
    if (static_cast<int>(blocks_.size()) >= kKeptBlocks) {
      blocks_.erase(lru_.back());
      lru_.pop_back();
    }
    it = blocks_.emplace(block, std::move(rows)).first;
    lru_.push_front(block);
  } else if (lru_.front() != block) {
    lru_.remove(block);
    lru_.push_front(block);
  }
  const auto offset = static_cast<size_t>(row - block * kBlockRows);
  return offset < it->second.size() ? it->second[offset] : kVanished;
}

ResultRow ResultsModel::Row(int row) const {
  // Out-of-range rows give a default row, whose empty id the page's delete loop skips.
  if (row < 0 || row >= rows_) return ResultRow();
  return RowRef(row);
}

int ResultsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int ResultsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant ResultsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_) return {};
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::BackgroundRole &&
      role != Qt::ForegroundRole)
    return {};
  const ResultRow& r = RowRef(index.row());
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:  // the whole text of a cell too narrow for it
      return Field(r, index.column());
    case Qt::BackgroundRole:
      // Any text in the interrupted field marks the row as interrupted; an empty field, including
      // a row missing from its block, is coloured as finished.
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
