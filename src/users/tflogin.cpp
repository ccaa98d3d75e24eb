/*
 * Builds and runs the borderless pupil login dialog: a two-column grid of names and school years
 * from the store, four buttons and an auto-login box. FillLoginGrid loads the grid and preselects
 * the last logged user. The add, edit and delete handlers change the store first and then the same
 * grid row, so the grid matches the store without a reload. Row 0 can be neither deleted nor given
 * another school year. Adding and editing use the form's shared TFEdit, whose text comes back
 * empty on cancel, which tells each handler to change nothing.
 */
#include "users/tflogin.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <set>

#include "app/tform1.h"
#include "ui_tfedit.h"
#include "users/dragbar.h"
#include "users/tfedit.h"

namespace mirvel {
namespace {

// Passed to the name dialog as the field's maximum length.
constexpr int kMaxNameLength = 24;
// Background of the grid's header sections.
const QColor kSkinColour(0xC8, 0xD8, 0xEE);

// Grid cells: white, Tahoma 10 black; a selected cell gets a raised
// one-pixel frame with yellow inside. Text 2 px from the left and top edges.
class LoginCellDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    painter->save();
    const QRect r = option.rect;
    painter->fillRect(r, Qt::white);
    // The frame is drawn on the cell's edges, white at the top and left and grey at the right and
    // bottom, around the yellow inset.
    if (option.state & QStyle::State_Selected) {
      painter->fillRect(r.adjusted(1, 1, -1, -1), QColor(0xFF, 0xFF, 0x00));
      painter->setPen(Qt::white);
      painter->drawLine(r.topLeft(), r.topRight());
      painter->drawLine(r.topLeft(), r.bottomLeft());
      painter->setPen(Qt::gray);
      painter->drawLine(r.topRight(), r.bottomRight());
      painter->drawLine(r.bottomLeft(), r.bottomRight());
    }
    painter->setFont(QFont(QStringLiteral("Tahoma"), 10));
    painter->setPen(Qt::black);
    painter->drawText(r.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
  }
};

// Keeps school years 1 to 4 and maps any other value to 4; for example, 0 gives 4.
int ValidYear(int year) { return year >= 1 && year <= 4 ? year : 4; }

}  // namespace

TFLogin::TFLogin(TForm1* form) : QDialog(form, Qt::Dialog | Qt::FramelessWindowHint), form_(form) {
  setObjectName(QStringLiteral("TFLogin"));
  setWindowTitle(QStringLiteral("Prihlasovacie okno Mirvel"));
  setFixedSize(560, 329);
  setModal(true);
  setStyleSheet(QStringLiteral("QDialog#TFLogin { border: 1px solid #404040; background: #f0f0f0; }"));

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(1, 1, 1, 8);
  column->setSpacing(8);

  auto* title = new QLabel(QStringLiteral("PRIHLÁSENIE POUŽÍVATEĽA MIRVEL"), this);
  title->setObjectName(QStringLiteral("Label1"));
  title->setAlignment(Qt::AlignCenter);
  title->setMinimumHeight(26);
  title->setStyleSheet(QStringLiteral("QLabel { background: black; color: white; font-weight: bold; }"));
  new DragBar(title);
  column->addWidget(title);

  auto* middle = new QHBoxLayout;
  middle->setContentsMargins(10, 0, 10, 0);
  middle->setSpacing(10);
  grid_ = new QTableWidget(0, 2, this);
  grid_->setObjectName(QStringLiteral("SGLogin"));
  grid_->setAccessibleName(QStringLiteral("Používatelia"));
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(22);
  grid_->horizontalHeader()->setSectionsClickable(false);
  grid_->horizontalHeader()->setHighlightSections(false);
  grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid_->horizontalHeader()->setStyleSheet(
      QStringLiteral("QHeaderView::section { background: %1; font-weight: bold; padding-left: 2px;"
                     " border-top: 1px solid white; border-left: 1px solid white;"
                     " border-right: 1px solid gray; border-bottom: 1px solid gray; }")
          .arg(kSkinColour.name()));
  grid_->setShowGrid(true);
  grid_->setItemDelegate(new LoginCellDelegate(grid_));
  // Wide enough for the two columns set in FillLoginGrid (300 and 95), the always shown vertical
  // scroll bar and the frame on both sides, so no horizontal scrolling is needed.
  grid_->setFixedWidth(300 + 95 + grid_->verticalScrollBar()->sizeHint().width() + 2 * grid_->frameWidth() + 2);
  middle->addWidget(grid_);

  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(8);
  auto button = [this, buttons](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setMinimumHeight(34);
    b->setAutoDefault(true);
    buttons->addWidget(b);
    return b;
  };
  QPushButton* login = button("SBLogin", QStringLiteral("&Prihlásiť používateľa"));
  // Auto-default buttons take Enter only while they have focus; the default one also takes it from
  // the grid.
  login->setDefault(true);  // Enter in the list of pupils logs the chosen one in
  QPushButton* edit = button("SBEdit", QStringLiteral("&Zmeniť ročník"));
  QPushButton* add = button("SBAdd", QStringLiteral("Pridať &nového"));
  QPushButton* del = button("SBDel", QStringLiteral("&Odstrániť"));
  buttons->addStretch(1);
  middle->addLayout(buttons, 1);
  column->addLayout(middle, 1);

  auto_login_ = new QCheckBox(
      QStringLiteral("Automaticky prihlasovať vybraného používateľa (deaktivácia v Nastaveniach)"), this);
  auto_login_->setObjectName(QStringLiteral("CHBAL"));
  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(10, 0, 10, 0);
  bottom->addWidget(auto_login_);
  column->addLayout(bottom);

  connect(login, &QPushButton::clicked, this, &TFLogin::SBLoginClick);
  connect(edit, &QPushButton::clicked, this, &TFLogin::SBEditClick);
  connect(add, &QPushButton::clicked, this, &TFLogin::SBAddClick);
  connect(del, &QPushButton::clicked, this, &TFLogin::SBDelClick);
  // Returns focus to the grid after a click, so the arrow keys keep choosing a pupil.
  connect(auto_login_, &QCheckBox::clicked, this, [this] { grid_->setFocus(); });
}

void TFLogin::showEvent(QShowEvent* event) {
  // Centres on the primary screen each time, before the base class shows the dialog.
  if (QScreen* screen = QApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
  QDialog::showEvent(event);
  // Set after the base showEvent so the grid keeps the focus.
  grid_->setFocus(Qt::OtherFocusReason);  // the arrow keys choose the pupil at once
}

int TFLogin::AppendRow(const QString& name, int school_year) {
  const int row = grid_->rowCount();
  grid_->insertRow(row);
  grid_->setItem(row, 0, new QTableWidgetItem(name));
  grid_->setItem(row, 1, new QTableWidgetItem(QString::number(school_year)));
  return row;
}

void TFLogin::FillLoginGrid() {
  grid_->clearSelection();
  // Empties the grid first, so a second call does not duplicate rows.
  grid_->setRowCount(0);
  grid_->setColumnWidth(0, 300);
  grid_->setColumnWidth(1, 95);
  grid_->setHorizontalHeaderLabels({QStringLiteral("Meno"), QStringLiteral("Ročník")});
  const QStringList users = form_->store().ListUsers();
  const QString last = form_->store().GetLastUserName();
  int remembered = -1;
  // The list is flat (name, then school year); stopping at i + 1 skips a trailing name without a
  // year.
  for (int i = 0; i + 1 < users.size(); i += 2) {
    const int row = AppendRow(users.at(i), users.at(i + 1).toInt());
    // The first row with the remembered name is chosen, so a duplicate name later is never
    // preselected.
    if (remembered < 0 && !last.isEmpty() && users.at(i) == last) remembered = row;
  }
  if (remembered >= 0) {
    grid_->selectRow(remembered);
  } else {
    // With no remembered user nothing is current or selected, and SelectedName falls back to row
    // 0.
    grid_->setCurrentCell(-1, -1);
    grid_->clearSelection();
  }
}

QString TFLogin::SelectedName() const {
  int row = grid_->currentRow();
  // A current row that is not selected counts as no choice, so the first row's user is named.
  if (row < 0 || !grid_->item(row, 0) || !grid_->item(row, 0)->isSelected()) row = 0;
  const QTableWidgetItem* item = grid_->item(row, 0);
  return item ? item->text() : QString();
}

void TFLogin::SetAutoLoginBox(bool checked) { auto_login_->setChecked(checked); }

void TFLogin::SBLoginClick() {
  // Logging in with nothing chosen picks the first row, matching SelectedName.
  if (grid_->selectedItems().isEmpty() && grid_->rowCount() > 0) grid_->selectRow(0);
  // Copies the box to the form's CHBLogin control only when the form has one.
  if (auto* login = form_->Control<QCheckBox>(QStringLiteral("CHBLogin"))) login->setChecked(auto_login_->isChecked());
  accept();
}

void TFLogin::SBAddClick() {
  TFEdit* dialog = form_->FEdit();
  if (!dialog) return;
  // A new user's school year starts at 4.
  dialog->SEClass()->setValue(4);
  const QString name = form_->AskText(QStringLiteral("PRIDAŤ NOVÉHO POUŽÍVATEĽA"),
                                      QStringLiteral("Zadajte meno nového používateľa:"), kMaxNameLength);
  // An empty name means the dialog was cancelled or left empty, so nothing is added and no message
  // is shown.
  if (name.isEmpty()) return;
  // Names of spaces only are refused with a message; other names are stored as typed, spaces
  // included.
  if (name.trimmed().isEmpty()) {
    form_->AskQuestion(QStringLiteral("UPOZORNENIE"),
                       QStringLiteral("Meno používateľa nemôže obsahovať iba medzery, zopakujte pridávanie "
                                      "používateľa s iným menom!"),
                       true);
    return;
  }
  // Checked against the store, not the grid, before anything is written.
  if (form_->store().UserNameExists(name)) {
    form_->AskQuestion(QStringLiteral("UPOZORNENIE"),
                       QStringLiteral("Zadané meno už existuje v zozname používateľov, zopakujte pridávanie "
                                      "používateľa s iným menom!"),
                       true);
    return;
  }
  const int year = ValidYear(dialog->SEClass()->value());
  // Stored first; the grid row is added only if AddUser did not throw.
  form_->store().AddUser(name, year);
  grid_->selectRow(AppendRow(name, year));
}

void TFLogin::SBDelClick() {
  const int row = grid_->currentRow();
  // Needs a current row that is also selected; otherwise the click does nothing.
  if (row < 0 || grid_->selectedItems().isEmpty()) return;
  if (row == 0) {
    form_->AskQuestion(QStringLiteral("UPOZORNENIE"),
                       QStringLiteral("Nie je možné odstrániť preddefinovaného používateľa!"), true);
    return;
  }
  const QString name = grid_->item(row, 0)->text();
  if (!form_->AskQuestion(QStringLiteral("OTÁZKA"),
                          QStringLiteral("Chcete naozaj vymazať používateľa s menom ") + name +
                              QStringLiteral(" aj so všetkými jeho nastaveniami a výsledkami?"),
                          false, true))
    return;
  // Removed from the store before the grid, so a throwing DeleteUser leaves the row shown.
  form_->store().DeleteUser(name);
  DeleteSelectedGridRows();
}

void TFLogin::SBEditClick() {
  const int row = grid_->currentRow();
  if (row < 0 || grid_->selectedItems().isEmpty()) return;
  if (row == 0) {
    form_->AskQuestion(QStringLiteral("UPOZORNENIE"),
                       QStringLiteral("Nie je možné zmeniť ročník pre preddefinovaného používateľa!"), true);
    return;
  }
  TFEdit* dialog = form_->FEdit();
  if (!dialog) return;
  const QString name = grid_->item(row, 0)->text();
  dialog->setWindowTitle(QStringLiteral("Zmeniť ročník"));
  dialog->ui()->LText->setText(QStringLiteral("Zmeňte ročník pre používateľa:"));
  dialog->SEClass()->setValue(ValidYear(form_->store().GetUserClass(name)));
  // Disabling the field keeps showEvent from clearing it and moves the focus to the school year.
  dialog->EText()->setEnabled(false);
  // The name in the field makes OK return it, while cancel returns it empty.
  dialog->EText()->setText(name);
  const QString kept = dialog->ShowModal();
  // Enabled again so the next Ask on the shared dialog can take a name.
  dialog->EText()->setEnabled(true);
  if (kept.isEmpty()) return;
  const int year = ValidYear(dialog->SEClass()->value());
  form_->store().SetUserClass(name, year);
  grid_->item(row, 1)->setText(QString::number(year));
}

void TFLogin::DeleteSelectedGridRows() {
  // Rows are removed from the highest down, so each removal leaves the lower row numbers valid.
  std::set<int, std::greater<int>> rows;
  for (const QTableWidgetItem* item : grid_->selectedItems()) rows.insert(item->row());
  for (int row : rows) grid_->removeRow(row);
  grid_->clearSelection();
}

}  // namespace mirvel
