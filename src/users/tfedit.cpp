/*
 * Implements the borderless name and school-year dialog: the constructor builds the form, attaches
 * a DragBar to the title label and routes Enter through eventFilter. Ask, or a caller's own setup
 * followed by ShowModal, runs it, and showEvent prepares the fields before each showing. An
 * enabled EText means a name is typed into a cleared field; a disabled one means only the school
 * year changes, and the preset text comes back unless the dialog is cancelled.
 */
#include "users/tfedit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "ui_tfedit.h"
#include "users/dragbar.h"

namespace mirvel {

TFEdit::TFEdit(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ui_(std::make_unique<Ui::TFEdit>()) {
  ui_->setupUi(this);
  setFixedSize(465, 222);
  setModal(true);
  new DragBar(ui_->Label1);
  ui_->Label1->setStyleSheet(QStringLiteral("QLabel { background: black; color: white; font-weight: bold; }"));
  setStyleSheet(QStringLiteral("QDialog#TFEdit { border: 1px solid #404040; background: #f0f0f0; }"));
  // Enter in the name field moves to the school year, and Enter there presses OK.
  ui_->EText->installEventFilter(this);
  ui_->SEClass->installEventFilter(this);
  connect(ui_->SBA, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui_->SBN, &QPushButton::clicked, this, &QDialog::reject);
}

void TFEdit::reject() {
  // The emptied text is how a caller tells cancel from OK.
  ui_->EText->clear();
  QDialog::reject();
}

TFEdit::~TFEdit() = default;

QLineEdit* TFEdit::EText() const { return ui_->EText; }
QSpinBox* TFEdit::SEClass() const { return ui_->SEClass; }

QString TFEdit::Ask(const QString& title, const QString& prompt, int max_length) {
  ui_->EText->setEnabled(true);
  // 32767 is QLineEdit's default limit, so a limit of 0 or less also keeps LMax hidden in
  // showEvent.
  ui_->EText->setMaxLength(max_length > 0 ? max_length : 32767);
  setWindowTitle(title);
  ui_->LText->setText(prompt);
  return ShowModal();
}

QString TFEdit::ShowModal() {
  // Centres on the parent's whole window only while it is shown; otherwise the position stays.
  if (parentWidget() && parentWidget()->isVisible()) {
    const QRect pr = parentWidget()->window()->frameGeometry();
    move(pr.center() - QPoint(width() / 2, height() / 2));
  }
  exec();
  return ui_->EText->text();
}

void TFEdit::showEvent(QShowEvent* event) {
  ui_->Label1->setText(windowTitle());
  ui_->LMax->setVisible(ui_->EText->maxLength() < 32767);
  if (ui_->EText->isEnabled()) {
    // Clearing on every show makes each Ask start empty; a disabled field keeps the text its
    // caller set.
    ui_->EText->clear();
    ui_->EText->setFocus();
  } else {
    ui_->SEClass->setFocus();
  }
  QDialog::showEvent(event);
}

bool TFEdit::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      if (watched == ui_->EText) {
        ui_->SEClass->setFocus();
        return true;
      }
      if (watched == ui_->SEClass) {
        ui_->SBA->click();
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace mirvel
