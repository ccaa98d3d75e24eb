#pragma once

#include <QString>
#include <QDateTime>
#include <QSqlQuery>
#include <QStringList>
#include <functional>
#include <vector>

#include "store/storedrun.h"

namespace mirvel {

class Store;

// One row of the results grid, already in display form.
struct ResultRow {
  QString date;      // e_date as "12. 12. 2026 14:47" (RunDateText)
  QString duration;
  QString user;      // empty when the user no longer exists
  QString group;
  QString exam;
  QString tasks;     // "10 (+ 2)"
  QString success;
  QString mark;      // "0" shown as "1*"
  QString interrupted;  // "x" for an interrupted run, empty otherwise
  QString id;
};

// The select list of the results grid, up to its filter: e_date, duration,
// name, egroup, exam, task_count, repeated, success, mark, correct, id_res.
extern const char kResultsGridSelect[];
// The current row of a query over kResultsGridSelect, in display form.
ResultRow ResultRowFrom(const QSqlQuery& q);
// A run's date and time as the grid and the records show it, in Slovak
// whatever the machine's locale: "12. 12. 2026 14:47".
QString RunDateText(const QDateTime& date);

// Operations on the results table (config.fdb) and the motivational words
// (data.fdb).
class ResultStore final {
 public:
  // Returns an index in [0, count).
  using RandomIndex = std::function<int(int count)>;

  explicit ResultStore(Store& store);

  int GetHighestResultId();
  int StoreResult(const QString& user_name, int user_id, const StoredRun& run);
  std::vector<ResultRow> FillResultsGrid(const QString& filter, const QString& order);
  int ListRecords(QStringList* list);
  void DeleteResult(const QString& id);
  void DeleteAllResults();
  bool SaveResultReport(const QString& id, const QString& path);
  int GetLastResultId(const QString& group, const QString& exam);
  // Every stored run; from the run tally where config.fdb has it.
  int CountResults();
  // Merges the tally's rows of one key into one. Never fails: another
  // program merging at the same time leaves it to the next call.
  void MergeRunTally();
  QString GetMotivationWord(int success);

  void SetRandomIndex(RandomIndex random) { random_ = std::move(random); }

 private:
  Store& store_;
  RandomIndex random_;
};

}  // namespace mirvel
