/*
 * Builds and drives the results page. EnsureBuilt creates the panel lazily on first use.
 * RefreshResults turns the filter, finished, sort and direction controls into a ResultsView,
 * counts it through a fresh ResultsPager and hands that pager to the ResultsModel shown by the
 * grid. The detail and delete actions read the selection through SelectedRows, map rows to run ids
 * with ResultsModel::Row, work on the store through ResultStore and refresh the grid afterwards.
 * Reports and the records page are written as temporary HTML files in the data folder and shown in
 * the form's viewer.
 */
#include "results/resultspage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "app/tform1.h"
#include "engine/texambox.h"
#include "results/resultscelldelegate.h"
#include "results/resultsmodel.h"
#include "results/tfwebbrowser.h"
#include "store/resultspager.h"
#include "store/resultsquery.h"
#include "store/resultstore.h"

namespace mirvel {
namespace {

constexpr int kPanelWidth = 940;
constexpr int kPanelHeight = 620;
constexpr int kRowHeight = 18;
// Widths of the ten grid columns in model order; the two zero widths hide the interrupted flag and
// the id, which the model still serves for row colour and deletion.
constexpr std::array<int, ResultsModel::kColumns> kColumnWidths = {120, 90, 116, 115, 195, 90, 80, 60, 0, 0};

const QString kInformation = QStringLiteral("INFORMÁCIA");
const QString kWarning = QStringLiteral("UPOZORNENIE");
const QString kError = QStringLiteral("CHYBA");
const QString kEmptyTable = QStringLiteral("Tabuľka s výsledkami je už prázdna!");

// The records page, one line per entry, each written with CR LF.
QStringList RecordsLines(const QStringList& records) {
  QStringList lines;
  lines << QStringLiteral(
               "<html><head><meta http-equiv=Content-Type content=\"text/html; charset=windows-1250\">"
               "<title>Rekordy</title></head>")
        << QStringLiteral(
               "<body style=\"background-color: #FFFFF0; font-family: Tahoma, Arial;\"> <table style=\"width:100%;"
               "background-color: #F0F0F0; border: 1px solid #C0C0C0; border-collapse: collapse; text-align: "
               "center;\">")
        << QStringLiteral(
               "<tr style=\"height:30px; font-size: 12px; font-weight:bold; background-color: #D0D0D0;\"><th>Meno"
               "</th><th>Cvičenie</th><th>Počet úloh</th><th>Úspešnosť [%]</th><th>Dátum</th></tr>");
  // Records come as flat groups of five fields in the order of the header columns; the i + 4 bound
  // drops an incomplete trailing group, so 12 fields give two rows.
  for (qsizetype i = 0; i + 4 < records.size(); i += 5) {
    // A name may hold <, > or &; escaped, it cannot break the table.
    lines << QStringLiteral(
                 "<tr style=\"height:25px; font-size: 12px; border-bottom:1px solid #C0C0C0;\"> <td><b>%1</b></td> "
                 "<td>%2</td> <td>%3</td> <td>%4</td> <td>%5</td></tr>")
                 .arg(records.at(i).toHtmlEscaped(), records.at(i + 1).toHtmlEscaped(),
                      records.at(i + 2).toHtmlEscaped(), records.at(i + 3).toHtmlEscaped(),
                      records.at(i + 4).toHtmlEscaped());
  }
  lines << QStringLiteral("</table></body></html>");
  return lines;
}

// Writes the lines in Windows-1250; a write error ends the writing silently.
void WriteLines(const QString& path, const QStringList& lines) {
  QFile f(path);
  // Truncate replaces any records page left at the same path; a file that cannot be opened is left
  // without a message.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  for (const QString& line : lines) {
    if (f.write(EncodeWindows1250(line + QStringLiteral("\r\n"))) < 0) return;
  }
}

// Makes a non-editable choice box starting at its first item; the page reads each choice by index,
// so the item order must match what ResultsFilter and ResultsOrder expect.
QComboBox* Combo(QWidget* parent, const char* name, const QStringList& items) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QLatin1String(name));
  box->setEditable(false);  // only its items can be chosen
  box->addItems(items);
  box->setCurrentIndex(0);
  return box;
}

QLabel* Swatch(QWidget* parent, const QColor& colour) {
  auto* swatch = new QLabel(parent);
  swatch->setFixedSize(16, 16);
  swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #808080;").arg(colour.name()));
  return swatch;
}

}  // namespace

ResultsPage::ResultsPage(TForm1* form, QWidget* parent) : QWidget(parent), form_(form) {
  setObjectName(QStringLiteral("TSResults"));
}

bool ResultsPage::EnsureBuilt() {
  // A non-null grid marks the panel as built, so repeated calls do nothing and every entry point
  // can call this first.
  if (grid_) return false;
  BuildPanel();
  SetUpGridColumns();
  return true;
}

void ResultsPage::BuildPanel() {
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("PResults"));
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setFixedSize(kPanelWidth, kPanelHeight);
  auto* col = new QVBoxLayout(panel);
  col->setContentsMargins(16, 12, 16, 12);
  col->setSpacing(8);

  auto* controls = new QHBoxLayout;
  controls->setSpacing(8);
  auto* filter_label = new QLabel(QStringLiteral("Zobraziť výsledky"), panel);
  filter_ = Combo(panel, "CBFilter",
                  {QStringLiteral("všetky"), QStringLiteral("za posledný deň"), QStringLiteral("za posledné tri dni"),
                   QStringLiteral("za posledný týždeň"), QStringLiteral("za posledný mesiac")});
  finished_ = new QCheckBox(QStringLiteral("a len dokončené"), panel);
  finished_->setObjectName(QStringLiteral("CHBFinished"));
  auto* sort_label = new QLabel(QStringLiteral("Zotriediť podľa"), panel);
  sort_ = Combo(panel, "CBSort",
                {QStringLiteral("dátumu"), QStringLiteral("trvania"), QStringLiteral("užívateľa"),
                 QStringLiteral("skupiny"), QStringLiteral("cvičenia"), QStringLiteral("počtu úloh"),
                 QStringLiteral("počtu opak. úloh"), QStringLiteral("úspešnosti"), QStringLiteral("známky")});
  asc_ = Combo(panel, "CBAsc", {QStringLiteral("vzostupne (A..Z)"), QStringLiteral("zostupne (Z..A)")});
  filter_label->setBuddy(filter_);
  sort_label->setBuddy(sort_);
  controls->addWidget(filter_label);
  controls->addWidget(filter_);
  controls->addWidget(finished_);
  controls->addStretch(1);
  controls->addWidget(sort_label);
  controls->addWidget(sort_);
  controls->addWidget(asc_);
  col->addLayout(controls);

  // The model is parented to the page and the delegate to the grid, so Qt deletes each with its
  // owner.
  model_ = new ResultsModel(this);
  grid_ = new QTableView(panel);
  grid_->setObjectName(QStringLiteral("SG"));
  grid_->setAccessibleName(QStringLiteral("Výsledky cvičení"));
  grid_->setModel(model_);
  grid_->setItemDelegate(new ResultsCellDelegate(grid_));
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Contiguous selection lets SelectedRows describe the selection as a first row and a count,
  // which the delete loop walks row by row.
  grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setShowGrid(true);
  grid_->setWordWrap(false);
  // The small type the row height of 18 pixels was made for.
  QFont small = grid_->font();
  small.setPointSize(8);
  grid_->setFont(small);
  grid_->horizontalHeader()->setFont(small);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grid_->verticalHeader()->hide();
  // A fixed section size keeps every row at kRowHeight, the height the 8-point font above is sized
  // for.
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->verticalHeader()->setMinimumSectionSize(kRowHeight);
  grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
  grid_->horizontalHeader()->setHighlightSections(false);
  grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Header cells: the frame of a selected cell around the page's main colour.
  grid_->horizontalHeader()->setStyleSheet(QStringLiteral(
      "QHeaderView::section { background: #DCE6F4; color: black; padding-left: 2px; border-style: solid; "
      "border-width: 1px; border-color: white black black white; }"));
  col->addWidget(grid_, 1);
  // A double-click in the grid acts like the detail button on the current selection.
  connect(grid_, &QTableView::doubleClicked, this, [this] { SBDetailClick(); });

  auto* legend = new QHBoxLayout;
  legend->setSpacing(6);
  legend->addWidget(Swatch(panel, ResultsModel::kFinishedColour));
  legend->addWidget(new QLabel(QStringLiteral("dokončené"), panel));
  legend->addSpacing(16);
  legend->addWidget(Swatch(panel, ResultsModel::kInterruptedColour));
  legend->addWidget(new QLabel(QStringLiteral("prerušené"), panel));
  legend->addStretch(1);
  count_title_ = new QLabel(QStringLiteral("POČET VÝSLEDKOV:"), panel);
  count_title_->setObjectName(QStringLiteral("sLabelFX2"));
  // The page filters this label's events, and eventFilter turns a double-click on it into the
  // records page, the way to reach the hidden SBRecords action.
  count_title_->installEventFilter(this);
  QFont bold = count_title_->font();
  bold.setBold(true);
  count_title_->setFont(bold);
  count_ = new QLabel(QStringLiteral("0/0"), panel);
  count_->setObjectName(QStringLiteral("LExamCount"));
  count_->setFont(bold);
  count_->setMinimumWidth(90);
  legend->addWidget(count_title_);
  legend->addWidget(count_);
  col->addLayout(legend);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(10);
  auto button = [panel](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, panel);
    b->setObjectName(QLatin1String(name));
    b->setMinimumHeight(34);
    b->setMinimumWidth(200);
    return b;
  };
  QPushButton* detail = button("SBDetail", QStringLiteral("Zobraziť podrobnosti..."));
  QPushButton* del_item = button("SBDelItem", QStringLiteral("Vymazať výsledok/-ky"));
  QPushButton* del_all = button("SBDelAll", QStringLiteral("Vymazať všetky výsledky"));
  QPushButton* records = button("SBRecords", QStringLiteral("Zobraziť rekordy..."));
  records->hide();  // reached by a double-click on "POČET VÝSLEDKOV:"
  buttons->addWidget(detail);
  buttons->addStretch(1);
  buttons->addWidget(records);
  buttons->addWidget(del_item);
  buttons->addWidget(del_all);
  col->addLayout(buttons);

  connect(detail, &QPushButton::clicked, this, &ResultsPage::SBDetailClick);
  connect(del_item, &QPushButton::clicked, this, &ResultsPage::SBDelItemClick);
  connect(del_all, &QPushButton::clicked, this, &ResultsPage::SBDelAllClick);
  connect(records, &QPushButton::clicked, this, &ResultsPage::ShowRecords);
  // Every control change rebuilds the grid at once; the check box uses clicked, so a setChecked
  // call from code does not trigger a refresh.
  connect(filter_, &QComboBox::currentIndexChanged, this, &ResultsPage::RefreshResults);
  connect(sort_, &QComboBox::currentIndexChanged, this, &ResultsPage::RefreshResults);
  connect(asc_, &QComboBox::currentIndexChanged, this, &ResultsPage::RefreshResults);
  connect(finished_, &QCheckBox::clicked, this, &ResultsPage::RefreshResults);
}

void ResultsPage::SetUpGridColumns() {
  // The visible widths sum to 866 pixels. The grid is made that wide plus the scroll bar and both
  // frame edges, and the panel is then sized around the grid and its layout margins, replacing the
  // kPanelWidth set in BuildPanel.
  int width = 0;
  for (int c = 0; c < ResultsModel::kColumns; ++c) {
    const int w = kColumnWidths.at(static_cast<size_t>(c));
    grid_->setColumnWidth(c, w);
    grid_->setColumnHidden(c, w == 0);
    width += w;
  }
  // The grid just holds its columns and the scroll bar, with no empty strip at the right.
  grid_->setFixedWidth(width + grid_->verticalScrollBar()->sizeHint().width() + 2 * grid_->frameWidth());
  // The grid's parent is the PResults frame created in BuildPanel, which is what makes this cast
  // hold.
  auto* panel = static_cast<QFrame*>(grid_->parentWidget());
  const QMargins margins = panel->layout()->contentsMargins();
  panel->setFixedWidth(grid_->width() + margins.left() + margins.right() + 2 * panel->frameWidth());
}

void ResultsPage::ShowResultsPage() {
  EnsureBuilt();
  form_->ShowPage(this);
  RefreshResults();
  grid_->setFocus();
  // The last row is selected after the refresh, replacing any selection RefreshResults restored;
  // with no rows, SelectRow does nothing.
  SelectRow(model_->rowCount() - 1);
}

void ResultsPage::RefreshResults() {
  EnsureBuilt();
  // Without a reference date the filter uses the database's CURRENT_DATE; otherwise SqlDate turns
  // the set date into the expression passed on.
  const QString today = reference_date_.isValid() ? SqlDate(reference_date_) : QStringLiteral("CURRENT_DATE");
  ResultsView view;
  view.period = filter_->currentIndex();
  view.finished_only = finished_->isChecked();
  view.sort = sort_->currentIndex();
  view.ascending = asc_->currentIndex() == 0;
  view.today = today;
  // The grid keeps the selected row's place, as long as there are rows enough.
  int first = 0;
  // The first selected row is read before the model reset clears the selection, then restored
  // clamped to the new count: row 40 selected with 30 rows left selects row 29.
  const bool had_selection = SelectedRows(&first) > 0;
  auto pager = std::make_unique<ResultsPager>(form_->store(), view);
  // Count must run before SetSource, because SetSource takes the pager's total as the row count.
  pager->Count();
  model_->SetSource(std::move(pager));
  UpdateExamCount();
  if (had_selection) SelectRow(std::min(first, model_->rowCount() - 1));
}

void ResultsPage::UpdateExamCount() {
  // The left number is the rows passing the current filter, the right one all stored results, as
  // in "12/40".
  count_->setText(QStringLiteral("%1/%2").arg(model_->rowCount()).arg(ResultStore(form_->store()).CountResults()));
}

void ResultsPage::SelectRow(int row) {
  if (row < 0 || row >= model_->rowCount()) return;
  const QModelIndex index = model_->index(row, 0);
  // The Rows flag selects the whole row and makes it current, so keyboard moves start from it.
  grid_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  grid_->scrollTo(index);
}

int ResultsPage::SelectedRows(int* first) const {
  // Any selected cell counts for its row, whether or not the hidden columns are selected too.
  const QModelIndexList rows = grid_->selectionModel()->selectedIndexes();
  if (rows.isEmpty()) return 0;
  int low = rows.first().row();
  int high = low;
  for (const QModelIndex& i : rows) {
    low = std::min(low, i.row());
    high = std::max(high, i.row());
  }
  *first = low;
  // Only the lowest and highest selected rows are used: with rows 5..7 selected, first becomes 5
  // and the count 3.
  return high - low + 1;
}

void ResultsPage::SBDetailClick() {
  EnsureBuilt();
  int first = 0;
  const int selected = SelectedRows(&first);
  if (model_->rowCount() == 0 || selected == 0) {
    form_->AskQuestion(kInformation, QStringLiteral("Vyberte cvičenie pre zobrazenie podrobnosti!"), true);
    return;
  }
  if (selected > 1) {
    form_->AskQuestion(kWarning, QStringLiteral("Vyberte len jedno cvičenie pre zobrazenie podrobnosti!"), true);
    return;
  }
  // Exactly one row is selected here, and its id column names the stored run to show.
  ShowStoredReport(model_->Row(first).id);
}

void ResultsPage::SBDelItemClick() {
  EnsureBuilt();
  if (model_->rowCount() == 0) {
    form_->AskQuestion(kInformation, kEmptyTable, true);
    return;
  }
  int first = 0;
  const int selected = SelectedRows(&first);
  if (selected == 0) {
    form_->AskQuestion(kInformation, QStringLiteral("Vyberte výsledok, ktorý chcete vymazať!"), true);
    return;
  }
  const QString question = selected == 1 ? QStringLiteral("Chcete naozaj vymazať vyznačený výsledok?")
                                         : QStringLiteral("Chcete naozaj vymazať vyznačené výsledky?");
  // Nothing is deleted unless the confirmation returns true.
  if (!form_->AskQuestion(kWarning, question, false, true)) return;
  QStringList ids;
  // The ids are collected before deleting, since the model keeps its rows until RefreshResults;
  // rows that vanished meanwhile give empty ids and are skipped below.
  for (int row = first; row < first + selected; ++row) ids << model_->Row(row).id;
  ResultStore results(form_->store());
  for (const QString& id : ids) {
    if (!id.isEmpty()) results.DeleteResult(id);
  }
  // The rows are read again from the database, which no longer has them;
  // the selection goes to the row that moved up into the gap.
  grid_->clearSelection();
  RefreshResults();
  SelectRow(std::min(first, model_->rowCount() - 1));
}

void ResultsPage::SBDelAllClick() {
  EnsureBuilt();
  if (model_->rowCount() == 0) {
    form_->AskQuestion(kInformation, kEmptyTable, true);
    return;
  }
  if (!form_->AskQuestion(kWarning, QStringLiteral("Chcete naozaj vymazať ÚPLNE VŠETKY výsledky?!"), false, true))
    return;
  ResultStore(form_->store()).DeleteAllResults();
  // A null pager empties the grid without another query; the count label then shows 0 over the
  // store's new total.
  model_->SetSource(nullptr);
  UpdateExamCount();
}

void ResultsPage::ShowStoredReport(const QString& id) {
  TFWebBrowser* viewer = form_->FWebBrowser();
  if (!viewer) return;
  const QString path = form_->DataFolder() + QStringLiteral("result.html");
  // Any report left from an earlier view is removed, so the size check below sees only what
  // SaveResultReport writes now.
  QFile::remove(path);
  if (!ResultStore(form_->store()).SaveResultReport(id, path)) {
    form_->AskQuestion(kError,
                       QStringLiteral("Výsledok cvičenia sa nepodarilo zapísať do súboru %1. Skontrolujte, či je "
                                      "dátový priečinok programu prístupný na zápis.")
                           .arg(QDir::toNativeSeparators(path)),
                       true);
    QFile::remove(path);
    return;
  }
  if (QFileInfo(path).size() == 0) {
    // The run was deleted after the grid was filled: nothing to show.
    QFile::remove(path);
    form_->AskQuestion(kInformation, QStringLiteral("Tento výsledok už nie je uložený. Mohol byť medzitým vymazaný."),
                       true);
    return;
  }
  viewer->ShowDocument(TFWebBrowser::kReportCaption, path);
  // The temporary report is kept only while ShowDocument runs and is removed right after it
  // returns.
  QFile::remove(path);
}

void ResultsPage::ShowLastResult(const QString& exam_label) {
  // "group - name": group names hold no "-", exercise names may.
  const qsizetype dash = exam_label.indexOf(QLatin1Char('-'));
  QString group = exam_label;
  QString name;
  if (dash >= 0) {
    group = exam_label.left(dash);
    if (group.endsWith(QLatin1Char(' '))) group.chop(1);
    name = exam_label.mid(dash + 1);
    if (name.startsWith(QLatin1Char(' '))) name.remove(0, 1);
  }
  const int id = ResultStore(form_->store()).GetLastResultId(group, name);
  // An id of 0 means the store found no run for this group and name.
  if (id != 0) {
    ShowStoredReport(QString::number(id));
  } else {
    form_->AskQuestion(kInformation, QStringLiteral("Toto cvičenie neobsahuje žiadne výsledky."), true);
  }
}

void ResultsPage::ShowRecords() {
  TFWebBrowser* viewer = form_->FWebBrowser();
  if (!viewer) return;
  const QString path = form_->DataFolder() + QStringLiteral("records.html");
  // With zero records nothing is written, so the message is shown and the viewer is not opened.
  if (WriteRecordsPage(path) == 0) {
    form_->AskQuestion(QStringLiteral("Informácia"), QStringLiteral("Tabuľka rekordov je zatiaľ prázdna."), true);
    return;
  }
  viewer->ShowDocument(TFWebBrowser::kRecordsCaption, path);
  QFile::remove(path);
}

int ResultsPage::WriteRecordsPage(const QString& path) {
  QStringList records;
  const int count = ResultStore(form_->store()).ListRecords(&records);
  // The count returned by ListRecords decides alone whether the page is written.
  if (count > 0) WriteLines(path, RecordsLines(records));
  return count;
}

bool ResultsPage::eventFilter(QObject* watched, QEvent* event) {
  // Only double-clicks on the count title are consumed; every other event goes on to the default
  // handling.
  if (watched == count_title_ && event->type() == QEvent::MouseButtonDblClick) {
    ShowRecords();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace mirvel
