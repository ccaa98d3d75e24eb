#pragma once

#include <QString>
#include <QVariant>
#include <map>
#include <vector>

#include "store/resultstore.h"

namespace mirvel {

class Store;

// What the results grid shows: the indexes of CBFilter and CBSort, the state
// of CHBFinished and CBAsc, and the SQL date the periods count from.
struct ResultsView {
  int period = 0;
  bool finished_only = false;
  int sort = 0;
  bool ascending = true;
  QString today = QStringLiteral("CURRENT_DATE");
};

// The rows of one view of the results grid, read a block at a time: the
// database filters and orders them (ties in id_res order) and returns only
// the rows asked for. Counts come from the run tally, so neither counting nor
// reading a block reads the other runs. The user order is read user by user,
// in the database's order of their names.
class ResultsPager final {
 public:
  ResultsPager(Store& store, ResultsView view);

  // Counts the view's rows; Total() is 0 before.
  void Count();
  int Total() const { return total_; }
  // Rows first .. first + count - 1 in the view's order. Rows deleted since
  // Count() make the answer shorter; it never holds rows out of order.
  std::vector<ResultRow> Fetch(int first, int count);

 private:
  // The order's key of a row read before, to start a walk next to it.
  struct Anchor {
    QVariant key;
    QVariant id;
  };
  // A run of rows read by one statement: all of the view, or one user's.
  struct Segment {
    QString where;  // the view's filter, with the user where there is one
    int rows = 0;
    std::map<int, Anchor> anchors;  // by position in the segment
    int empty_keys = -1;            // 1 when some run has no value to order by; -1 not asked yet
  };
  bool HasEmptyKeys(Segment& segment);
  std::vector<ResultRow> FetchSegment(size_t index, int first, int count);

  Store& store_;
  ResultsView view_;
  std::vector<Segment> segments_;
  int total_ = 0;
};

}  // namespace mirvel
