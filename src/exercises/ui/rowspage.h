#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSpinBox>
#include <QString>

#include "engine/ui/exercisepage.h"
#include "store/tasks.h"

class QFrame;
class QLabel;
class QToolButton;
class QWidget;

namespace mirvel {

class MarkCell;
class RunEngine;
class TForm1;

// Page TS13 of the visual exercise 3 ("Zraková diferenciácia"): up to ten
// rows PSD1 .. PSD10, each a pattern LVzor r, nine cells L c r (column
// before row) and a result indicator LI r; one screen is one row per task,
// and the page records each row's outcome itself. Its controls live in PMain3.
class RowsPage final : public QObject, public ExercisePage {
  Q_OBJECT
 public:
  static constexpr int kRows = 10;
  static constexpr int kColumns = 9;

  RowsPage(TForm1* form, RunEngine* engine, QWidget* panel);

  bool Handles(int exam) const override { return exam == 3; }
  void PreparePage(int exam) override;
  void PresentTask(int exam) override;
  bool CheckAnswer(int exam) override;
  AnswerControls Answers(int exam) const override;

  // Handlers.
  void L11Click(MarkCell* cell);
  void SBOK3Click();
  // The rows of SERow2 shown, OK right below the last one.
  void SERow2Change();
  // The cells of the columns above SEColumn2 hidden.
  void SEColumn2Change();
  // Cells unmarked in the sample's colours, indicators neutral.
  void ResetColours();
  int VisibleRowCount() const;

 private:
  QSpinBox* Setting(const char* name) const;
  int Rows() const;
  int Columns() const;
  bool TimeIsUp() const;
  void ShowRows(int n);
  void SetIndicator(int r, const QColor& colour, const QString& name);
  void NameCell(int r, int c);

  TForm1* form_;
  RunEngine* engine_;
  QWidget* panel_;
  QLabel* info_ = nullptr;          // LInfo3
  QLabel* pattern_info_ = nullptr;  // LVzorInfo3
  QFrame* rows_[kRows] = {};
  QLabel* patterns_[kRows] = {};
  MarkCell* cells_[kRows][kColumns] = {};
  QLabel* indicators_[kRows] = {};
  QToolButton* ok_ = nullptr;
  mutable QHash<QString, QPointer<QSpinBox>> settings_;
  // The run's tasks, read once when it starts: a screen shows many.
  QHash<int, LoadedTask> tasks_;
  // Clicks change cells only between the showing of a screen and its judgement.
  bool accepting_ = false;
};

}  // namespace mirvel
