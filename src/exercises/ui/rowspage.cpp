/*
 * Runs the page where each row shows a pattern next to look-alike cells, and the pupil marks the
 * cells that match it. The rows, patterns, cells and indicators are built once; spin boxes decide
 * how many rows and columns show. PreparePage sizes fonts, clears colours and preloads the run's
 * tasks. PresentTask fills each shown row from the run's next task and opens accepting_. Cell
 * clicks change a cell's state while accepting_ is set and time remains. CheckAnswer closes
 * accepting_, judges each visible row, colours its indicator and records its outcome with the run.
 */
#include "exercises/ui/rowspage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>

#include "app/tform1.h"
#include "engine/texambox.h"
#include "engine/ui/answerkeys.h"
#include "engine/ui/runengine.h"
#include "exercises/lookalikerows.h"
#include "exercises/ui/markcell.h"
#include "exercises/ui/pagekit.h"
#include "settings/settingspage.h"
#include "store/tasks.h"

namespace mirvel {
namespace {

constexpr int kRowWidth = 848;
constexpr int kRowHeight = 45;
constexpr int kRowTop = 53;
constexpr int kRowStep = 48;
constexpr int kPatternWidth = 88;
constexpr int kCellWidth = 80;
constexpr int kCellHeight = 43;
constexpr int kIndicatorWidth = 37;
constexpr int kOkWidth = 300;
constexpr int kOkHeight = 42;
constexpr int kOkGap = 6;
const char kInstruction[] = "Vyznač rovnaké písmená v riadku";

const QColor kPatternColour(0, 128, 0);
// The indicator colours for a right row, a wrong row and a wrong row judged after the time ran
// out.
const QColor kGood(0, 128, 0);
const QColor kBad(255, 0, 0);
const QColor kLate(255, 128, 0);

// Palette changes cost a repolish: only real changes are made.
void Paint(QWidget* w, const QColor& background, const QColor& text) {
  QPalette p = w->palette();
  // The early return needs autofill already on, so a widget's first Paint always sets it.
  if (w->autoFillBackground() && p.color(QPalette::Window) == background && p.color(QPalette::WindowText) == text)
    return;
  p.setColor(QPalette::Window, background);
  p.setColor(QPalette::WindowText, text);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

QLabel* PatternLabel(QWidget* parent, const QString& name, const QString& text, int x, int y, int width, int height) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(x, y, width, height);
  Paint(label, kPatternColour, Qt::white);
  return label;
}

QString StateName(CellState state) {
  switch (state) {
    case CellState::kMarked:
      return QStringLiteral("vyznačené");
    case CellState::kWrong:
      return QStringLiteral("nesprávne kliknuté");
    default:
      return QStringLiteral("nevyznačené");
  }
}

}  // namespace

RowsPage::RowsPage(TForm1* form, RunEngine* engine, QWidget* panel)
    : QObject(panel), form_(form), engine_(engine), panel_(panel) {
  info_ = pagekit::InstructionLabel(panel, QStringLiteral("LInfo3"), 0, 50);
  info_->setText(QString::fromUtf8(kInstruction));
  // Rows are centred across the panel's width.
  const int left = (panel->width() - kRowWidth) / 2;
  pattern_info_ =
      PatternLabel(panel, QStringLiteral("LVzorInfo3"), QStringLiteral("VZOR"), left + 1, 28, kPatternWidth - 2, 24);
  pattern_info_->setFont(pagekit::PixelFont(QStringLiteral("Tahoma"), 14, true));

  QFont cell_font(QStringLiteral("Times New Roman"));
  cell_font.setPointSize(RowFontSize(1, 96));
  for (int r = 0; r < kRows; ++r) {
    auto* row = new QFrame(panel);
    rows_[r] = row;
    row->setObjectName(QStringLiteral("PSD%1").arg(r + 1));
    // The 1-based row number is read back by L11Click to find a cell's row.
    row->setProperty("tag", r + 1);
    row->setGeometry(left, kRowTop + r * kRowStep, kRowWidth, kRowHeight);
    row->setAutoFillBackground(true);
    patterns_[r] = PatternLabel(row, QStringLiteral("LVzor%1").arg(r + 1), QString(), 0, 1, kPatternWidth, kCellHeight);
    patterns_[r]->setFont(cell_font);
    for (int c = 0; c < kColumns; ++c) {
      auto* cell = new MarkCell(row, QStringLiteral("L%1%2").arg(c + 1).arg(r + 1), kCellWidth, kCellHeight);
      cells_[r][c] = cell;
      cell->setFont(cell_font);
      // The pattern takes the first 88 pixels, then each cell is 80: column 0 at 88, column 1 at
      // 168.
      cell->move(kPatternWidth + kCellWidth * c, 1);
      connect(cell, &MarkCell::clicked, this, [this, cell] { L11Click(cell); });
    }
    auto* indicator = new QLabel(row);
    indicators_[r] = indicator;
    indicator->setObjectName(QStringLiteral("LI%1").arg(r + 1));
    // The indicator sits at the row's right end, at 848 − 37 = 811.
    indicator->setGeometry(kRowWidth - kIndicatorWidth, 1, kIndicatorWidth, kCellHeight);
    indicator->setAutoFillBackground(true);
  }
  ok_ = pagekit::SpeedButton(panel, QStringLiteral("SBOK3"), QStringLiteral("OK"), kOkWidth, kOkHeight,
                             pagekit::PixelFont(QStringLiteral("Tahoma"), 29, true));
  ok_->setEnabled(false);
  connect(ok_, &QToolButton::clicked, this, &RowsPage::SBOK3Click);
  // All rows show at first, so OK is placed below the last row.
  ShowRows(kRows);
  for (int r = 0; r < kRows; ++r) {
    SetIndicator(r, panel->palette().color(QPalette::Window), QString());
    for (int c = 0; c < kColumns; ++c) NameCell(r, c);
  }
}

QSpinBox* RowsPage::Setting(const char* name) const {
  // Looked up once: a search of the window by name is slow for every click.
  QPointer<QSpinBox>& spin = settings_[QLatin1String(name)];
  if (!spin) spin = form_->Control<QSpinBox>(QLatin1String(name));
  return spin;
}

int RowsPage::Rows() const {
  QSpinBox* rows = Setting("SERow2");
  // Without the spin box 5 rows show; the count is kept in 1..kRows.
  return std::clamp(rows ? rows->value() : 5, 1, kRows);
}

int RowsPage::Columns() const {
  QSpinBox* columns = Setting("SEColumn2");
  // At least 4 columns always show.
  return std::clamp(columns ? columns->value() : kColumns, 4, kColumns);
}

bool RowsPage::TimeIsUp() const {
  QSpinBox* time = Setting("SETaskTime");
  // The time limit is at least 1 tick, 10 without the spin box, and is compared with the engine's
  // tick count.
  return engine_->TickCount() >= std::max(1, time ? time->value() : 10);
}

int RowsPage::VisibleRowCount() const {
  int n = 0;
  while (n < kRows && !rows_[n]->isHidden()) ++n;
  return n;
}

AnswerControls RowsPage::Answers(int /*exam*/) const {
  AnswerControls c;
  const int columns = Columns();
  for (int r = 0; r < VisibleRowCount(); ++r)
    for (int col = 0; col < columns; ++col) c.answers << cells_[r][col];
  c.ok = ok_;
  c.grid_columns = columns;
  return c;
}

void RowsPage::ShowRows(int n) {
  for (int r = 0; r < kRows; ++r) rows_[r]->setVisible(r < n);
  // OK goes kOkGap below the last shown row: with 3 rows it sits at 53 + 2 × 48 + 45 + 6 = 200. An
  // n of 0 still places it under row 1.
  const QFrame* last = rows_[std::clamp(n, 1, kRows) - 1];
  ok_->move(panel_->width() / 2 - kOkWidth / 2, last->y() + last->height() + kOkGap);
}

void RowsPage::SERow2Change() { ShowRows(Rows()); }

void RowsPage::SEColumn2Change() {
  const int columns = Columns();
  for (int r = 0; r < kRows; ++r)
    for (int c = 3; c < kColumns; ++c) cells_[r][c]->setVisible(c < columns);
}

void RowsPage::PreparePage(int /*exam*/) {
  pagekit::SetInstructionColour(info_, form_->settingsPage()->SchemeColour(2));
  SERow2Change();
  SEColumn2Change();
  QSpinBox* length = Setting("SEMaxLength2");
  const int size = RowFontSize(length ? length->value() : 1, form_->ScreenPixelsPerInch());
  for (int r = 0; r < kRows; ++r) {
    QFont f = cells_[r][0]->font();
    f.setPointSize(size);
    patterns_[r]->setFont(f);
    for (MarkCell* cell : cells_[r]) cell->setFont(f);
  }
  info_->setText(QString::fromUtf8(kInstruction));
  ResetColours();
  QList<int> ids;
  if (const TExamBox* run = engine_->Run()) {
    for (const TTask& t : run->Tasks()) ids << t.Id;
  }
  // The run's tasks are loaded once here, so PresentTask can usually skip the store.
  tasks_ = LoadTasks(form_->store(), 3, ids);
}

void RowsPage::ResetColours() {
  const QLabel* sample = form_->settingsPage()->PSample();
  const QColor background = sample->palette().color(QPalette::Window);
  const QColor text = sample->palette().color(QPalette::WindowText);
  for (int r = 0; r < kRows; ++r) {
    Paint(rows_[r], background, text);
    for (int c = 0; c < kColumns; ++c) {
      Paint(cells_[r][c], background, text);
      cells_[r][c]->SetState(CellState::kUnmarked);
      NameCell(r, c);
    }
    SetIndicator(r, background, QString());
  }
}

void RowsPage::SetIndicator(int r, const QColor& colour, const QString& name) {
  Paint(indicators_[r], colour, Qt::black);
  indicators_[r]->setAccessibleName(name.isEmpty() ? QStringLiteral("riadok %1 nevyhodnotený").arg(r + 1) : name);
}

void RowsPage::NameCell(int r, int c) {
  MarkCell* cell = cells_[r][c];
  const QString text = cell->text().isEmpty() ? QStringLiteral("prázdne") : cell->text();
  cell->setAccessibleName(QStringLiteral("%1, riadok %2, %3").arg(text).arg(r + 1).arg(StateName(cell->State())));
}

void RowsPage::PresentTask(int /*exam*/) {
  TExamBox* run = engine_->Run();
  const RandomInt random = [this](int m) { return engine_->RandomInt(m); };
  // 1.
  ResetColours();
  int shown = 0;
  // 2.
  const int columns = Columns();
  const int rows = Rows();
  for (int r = 0; r < rows; ++r) {
    // Filling stops once the run's index passes its entry count; rows left unfilled are hidden at
    // step 4.
    if (run->CurrentIndex() > run->EntryCount()) break;
    ++shown;
    const int id = run->CurrentTaskId();
    // A task missing from the preload is read from the store.
    const LoadedTask t = tasks_.contains(id) ? tasks_.value(id) : LoadTask(form_->store(), 3, id, QString());
    QLabel* pattern = patterns_[r];
    pattern->setText(t.word);
    pattern->setAccessibleName(QStringLiteral("vzor riadku %1: %2").arg(r + 1).arg(t.word));
    QFont font = cells_[r][0]->font();
    // The pattern font is fitted to the label less 3 pixels each side, 82 pixels.
    pattern->setFont(pagekit::FittedFont(font, t.word, kPatternWidth - 6));
    const QStringList texts = FillRow(t.word, t.added, columns, random);
    for (int c = 0; c < columns; ++c) {
      cells_[r][c]->setText(texts.at(c));
      NameCell(r, c);
    }
    run->SetSolution(t.word);
    run->RecordOutcome(-1);  // shown; judged with its screen
  }
  // 3.
  info_->setText(QString::fromUtf8(kInstruction));
  ok_->setEnabled(true);
  accepting_ = true;
  // 4.
  ShowRows(std::max(shown, 1));
}

void RowsPage::L11Click(MarkCell* cell) {
  if (!form_->Running() || !accepting_ || TimeIsUp()) return;
  // A tag outside 1..kRows gives a row outside the arrays, so the click is ignored.
  const int r = cell->parentWidget()->property("tag").toInt() - 1;
  if (r < 0 || r >= kRows) return;
  // ClickedState picks the new state from the current state, the cell's text, the row's pattern
  // and teaching mode.
  cell->SetState(ClickedState(cell->State(), cell->text(), patterns_[r]->text(), engine_->TeachingMode()));
  // Only the clicked cell gets a new accessible name.
  for (int c = 0; c < kColumns; ++c) {
    if (cells_[r][c] == cell) NameCell(r, c);
  }
}

bool RowsPage::CheckAnswer(int /*exam*/) {
  TExamBox* run = engine_->Run();
  // 1.
  int n = run ? run->FirstPendingRow() : 0;
  ok_->setEnabled(false);
  accepting_ = false;
  bool all = true;
  // Lateness is judged at check time. It turns only wrong rows into late ones; right rows still
  // count as good.
  const bool late = TimeIsUp();
  const bool teaching = engine_->TeachingMode();
  const int columns = Columns();
  QList<int> outcomes;
  // 2.
  for (int r = 0; r < VisibleRowCount(); ++r) {
    QStringList texts;
    QList<CellState> states;
    for (int c = 0; c < columns; ++c) {
      texts << cells_[r][c]->text();
      states << cells_[r][c]->State();
    }
    if (RowIsRight(patterns_[r]->text(), texts, states, columns)) {
      SetIndicator(r, kGood, QStringLiteral("správne"));
      outcomes << kOutcomeGood;
    } else if (late) {
      SetIndicator(r, kLate, QStringLiteral("neskoro"));
      outcomes << kOutcomeLate;
      all = false;
    } else {
      SetIndicator(r, kBad, QStringLiteral("nesprávne"));
      outcomes << kOutcomeBad;
      all = false;
    }
  }
  // A teaching screen is corrected until it is right: only that judgement is
  // recorded, so its rows are neither counted twice nor repeated.
  if (run && (!teaching || all)) {
    for (int outcome : outcomes) run->RecordRowOutcome(n++, outcome);
  }
  // 3.
  return all;
}

void RowsPage::SBOK3Click() {
  if (!form_->Running()) return;
  // Outside teaching mode, OK goes to the engine's general handler.
  if (!engine_->TeachingMode()) {
    engine_->SBOK1Click();
    return;
  }
  // The focus is taken before judging, so it can be put back on the same cell after a wrong check.
  QWidget* focused = QApplication::focusWidget();
  if (engine_->JudgeAnswer()) {
    engine_->NextTask(kOutcomeGood);
    return;
  }
  // The first failed check changes the instruction line; a later failure with that line already
  // shown opens a dialog.
  const QString again = QStringLiteral("Oprav riadky vyznačené načerveno");
  if (info_->text() != again) {
    info_->setText(again);
  } else {
    form_->AskQuestion(QStringLiteral("Informácia"),
                       QStringLiteral("Oprav tie riadky, ktoré sú na konci vyznačené červenou farbou!"), true);
  }
  // The run may have ended while the dialog was open.
  if (!form_->Running()) return;
  ok_->setEnabled(true);
  accepting_ = true;
  // The pupil corrects the same screen: the keyboard comes back where it was.
  engine_->Keys()->Activate(Answers(3));
  // The focus is restored only when it was on one of the answer cells.
  if (focused && Answers(3).answers.contains(qobject_cast<QAbstractButton*>(focused))) {
    focused->setFocus(Qt::OtherFocusReason);
  }
}

}  // namespace mirvel
