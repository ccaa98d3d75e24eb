#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace mirvel {

class ResultsModel;
class TForm1;

// The results page TSResults with its centred panel PResults: the stored runs
// of every user in the grid SG, filtered (CBFilter, CHBFinished) and sorted
// (CBSort, CBAsc) by the database; a run's report in the viewer; deleting
// runs; the hidden records page behind a double-click on "POČET VÝSLEDKOV:".
// The grid is a snapshot: only RefreshResults rebuilds it.
class ResultsPage final : public QWidget {
  Q_OBJECT
 public:
  ResultsPage(TForm1* form, QWidget* parent);

  // Builds the panel the first time the page is needed (it is not shown at
  // start-up); true when it was built now.
  bool EnsureBuilt();
  // SBResults: shows the page, fills it, focuses SG and selects its last row.
  void ShowResultsPage();
  // Rebuilds SG from the four controls and updates LExamCount ("rows/all").
  void RefreshResults();
  // The stored report of run `id` in the viewer, through result.html in the
  // data folder, which is deleted again after viewing.
  void ShowStoredReport(const QString& id);
  // LLast: the newest run of the exercise that the label text "group - name"
  // names, or the message that it has none.
  void ShowLastResult(const QString& exam_label);
  // The records page (records.html in the data folder), or the message that
  // there are no records.
  void ShowRecords();
  // Writes the records page to `path` and returns the number of records;
  // with none, writes nothing and returns 0.
  int WriteRecordsPage(const QString& path);

  void SBDetailClick();
  void SBDelItemClick();
  void SBDelAllClick();

  // The filters count days from this date instead of the database's
  // CURRENT_DATE (an invalid date restores CURRENT_DATE).
  void SetReferenceDate(const QDate& today) { reference_date_ = today; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPanel();
  // The headers and widths of the ten columns of SG.
  void SetUpGridColumns();
  void UpdateExamCount();
  void SelectRow(int row);
  // The selected rows as first row and count; count 0 when none.
  int SelectedRows(int* first) const;

  TForm1* form_;
  QDate reference_date_;
  ResultsModel* model_ = nullptr;
  QTableView* grid_ = nullptr;
  QComboBox* filter_ = nullptr;
  QCheckBox* finished_ = nullptr;
  QComboBox* sort_ = nullptr;
  QComboBox* asc_ = nullptr;
  QLabel* count_title_ = nullptr;
  QLabel* count_ = nullptr;
};

}  // namespace mirvel
