/*
 * Shows one finished or interrupted run in a fixed-size frameless dialog. Fill copies a RunSummary
 * into the value labels and keeps the run's id. The detail button emits DetailRequested with that
 * id as text for a listener to act on. Layout is absolute, with AddRow placing each caption and
 * value pair at a given height, and the caption bar carries a DragBar.
 */
#include "results/tfresults.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "users/dragbar.h"

namespace mirvel {

TFResults::TFResults(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("TFResults"));
  setWindowTitle(QStringLiteral("VÝSLEDKY CVIČENIA"));
  setAccessibleName(windowTitle());
  setFixedSize(527, 408);
  setStyleSheet(QStringLiteral("QDialog#TFResults { border: 1px solid #404040; }"));
  auto* bar = new QLabel(QStringLiteral("VÝSLEDKY CVIČENIA"), this);
  bar->setObjectName(QStringLiteral("LCaption"));
  bar->setGeometry(0, 0, 527, 28);
  bar->setAlignment(Qt::AlignCenter);
  bar->setStyleSheet(QStringLiteral("QLabel{color:white;font-weight:bold;background:#0080C0;}"));
  bar->setCursor(Qt::SizeAllCursor);
  // DragBar is created with the caption label as its parent, so it is deleted together with that
  // label.
  new DragBar(bar);
  luser_ = AddRow(QStringLiteral("POUŽÍVATEĽ"), QStringLiteral("LUser"), 50);
  lexam_ = AddRow(QStringLiteral("CVIČENIE"), QStringLiteral("LExam"), 90);
  ltime_ = AddRow(QStringLiteral("TRVANIE"), QStringLiteral("LTime"), 130);
  lgcount_ = AddRow(QStringLiteral("ÚLOH"), QStringLiteral("LGCount"), 170);
  lmark_ = AddRow(QStringLiteral("HODNOTENIE"), QStringLiteral("LMark"), 210);
  QFont big = lmark_->font();
  big.setPointSize(28);
  big.setBold(true);
  lmark_->setFont(big);
  lmark_->setMinimumHeight(50);
  lmotivation_ = new QLabel(this);
  lmotivation_->setObjectName(QStringLiteral("LMotivation"));
  lmotivation_->setGeometry(20, 275, 487, 30);
  lmotivation_->setAlignment(Qt::AlignCenter);
  lcorrect_ = new QLabel(this);
  lcorrect_->setObjectName(QStringLiteral("LCorrect"));
  lcorrect_->setGeometry(20, 310, 487, 24);
  lcorrect_->setAlignment(Qt::AlignCenter);
  sbdetail_ = new QPushButton(QStringLiteral("Zobraziť podrobnosti..."), this);
  sbdetail_->setObjectName(QStringLiteral("SBDetail"));
  sbdetail_->setGeometry(20, 355, 200, 32);
  auto* sbok = new QPushButton(QStringLiteral("OK"), this);
  sbok->setObjectName(QStringLiteral("SBOK"));
  sbok->setGeometry(407, 355, 100, 32);
  sbok->setDefault(true);
  connect(sbok, &QPushButton::clicked, this, &QDialog::accept);
  connect(sbdetail_, &QPushButton::clicked, this,
          [this] { Q_EMIT DetailRequested(QString::number(result_id_)); });
}

// Each row is a caption at x 20 and a value label at x 180, both 30 pixels high. The caption is
// stored on the value as a property, so Fill can build accessible names from it.
QLabel* TFResults::AddRow(const QString& caption, const QString& name, int y) {
  auto* label = new QLabel(caption, this);
  label->setGeometry(20, y, 150, 30);
  auto* value = new QLabel(this);
  value->setObjectName(name);
  value->setGeometry(180, y, 327, 30);
  value->setProperty("caption", caption);
  return value;
}

void TFResults::showEvent(QShowEvent* event) {
  // Centred on the screen, whatever the main window's place.
  QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  // Half the fixed size is subtracted from the centre of the usable area: for an area at 0,0 of
  // 1920 by 1040, the centre is 959, 519 and the top left lands at 696, 315.
  if (screen) move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  QDialog::showEvent(event);
  // Enter right after a run closes the result; the details are a Tab away.
  if (auto* ok = findChild<QPushButton*>(QStringLiteral("SBOK"))) ok->setFocus(Qt::OtherFocusReason);
}

void TFResults::Fill(const RunSummary& summary) {
  luser_->setText(summary.user);
  lexam_->setText(summary.exam);
  ltime_->setText(summary.time);
  lgcount_->setText(summary.tasks);
  lmark_->setText(summary.mark);
  // An interrupted run shows a dash instead of the motivation text, and the status line switches
  // between green and red.
  lmotivation_->setText(summary.completed ? summary.motivation : QStringLiteral("-"));
  lcorrect_->setText(summary.completed ? QStringLiteral("Riadne ukončené.") : QStringLiteral("Prerušené!"));
  lcorrect_->setStyleSheet(summary.completed ? QStringLiteral("QLabel{color:#008000;}")
                                             : QStringLiteral("QLabel{color:#FF0000;}"));
  // result_id_ is formatted only when the button is clicked, so a refilled dialog always reports
  // the latest run.
  result_id_ = summary.result_id;
  // A screen reader reads each value with its row caption.
  for (QLabel* value : {luser_, lexam_, ltime_, lgcount_, lmark_})
    value->setAccessibleName(value->property("caption").toString() + QStringLiteral(": ") + value->text());
}

}  // namespace mirvel
