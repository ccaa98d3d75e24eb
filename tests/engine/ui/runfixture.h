#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QStringDecoder>
#include <QToolButton>
#include <memory>

#include "engine/texambox.h"
#include "engine/ui/runengine.h"
#include "exercises/letterunits.h"
#include "store/resultstore.h"
#include "users/mainwindowfixture.h"

namespace mirvel::test {

inline QString U(const char* text) { return QString::fromUtf8(text); }

// What the result dialog showed.
struct ShownResult {
  bool open = false;
  QString correct;
  QString motivation;
  QString tasks;
};

// The real main window ready for runs: a seeded generator, the shortest
// pause and no feedback sounds, so that a run takes only as long as its words.
class RunFixture : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    form_->Engine()->Random().seed(20261211);
    Get<QComboBox>("CBProcess")->setCurrentIndex(0);
    for (const char* name : {"CHBDobre", "CHBZle", "CHBNespravne"}) Get<QCheckBox>(name)->setChecked(false);
  }

  // The exercise chosen from the menu, its task count set.
  void Choose(int exam_no, int limit) {
    QAction* entry = FindControl<QAction>(form_->PMRun1(), QStringLiteral("SubMenu%1").arg(exam_no));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    Get<QSpinBox>("SELimit")->setValue(limit);
  }

  // Closes the result dialog once it opens, keeping what it showed. A run
  // waits for every spoken word, so the watch lasts as long as a run may.
  void WatchResultDialog() {
    shown_ = std::make_shared<ShownResult>();
    auto shown = shown_;
    OnModal(
        QStringLiteral("TFResults"),
        [shown](QWidget* w) {
          shown->open = true;
          shown->correct = w->findChild<QLabel*>(QStringLiteral("LCorrect"))->text();
          shown->motivation = w->findChild<QLabel*>(QStringLiteral("LMotivation"))->text();
          shown->tasks = w->findChild<QLabel*>(QStringLiteral("LGCount"))->text();
          w->findChild<QAbstractButton*>(QStringLiteral("SBOK"))->click();
        },
        90000);
  }

  void Start() { Get<QToolButton>("SBStartStop1")->click(); }

  // A column of the newest stored run.
  int StoredInt(const char* column) {
    return form_->store().SelectInt(
        form_->store().ZQS(),
        QStringLiteral("SELECT FIRST 1 %1 FROM results ORDER BY id_res DESC").arg(QLatin1String(column)),
        QLatin1String(column));
  }

  // The report of the newest stored run as the results page writes it out.
  QString StoredReport() {
    const QString path = folder_.File(QStringLiteral("report.html"));
    if (!ResultStore(form_->store()).SaveResultReport(QString::number(form_->Engine()->LastStoredId()), path))
      return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    QStringDecoder decode("windows-1250");
    return decode(file.readAll());
  }

  QStringList TempSounds() { return QDir(folder_.path()).entryList({QStringLiteral("zvuk*.mp3")}, QDir::Files); }

  std::shared_ptr<ShownResult> shown_;
};

// Runs of exercises 1 and 2: reads the task and answers it right or wrong
// with the letter buttons.
class LetterRunFixture : public RunFixture {
 protected:
  QString Task() { return Get<QLabel>("LZadanie1")->text(); }

  QToolButton* Letter(const QString& caption) {
    for (int k = 1; k <= 10; ++k) {
      auto* b = form_->Control<QToolButton>(QStringLiteral("SB%1").arg(k));
      if (b && b->isVisible() && b->text() == caption) return b;
    }
    return nullptr;
  }

  // The unit the current task expects next, and some button that is wrong.
  QString Expected() {
    return ExpectedUnit(form_->Engine()->Run()->GetSolution(), Task(), form_->CurrentExam() == 2);
  }
  QToolButton* WrongLetter() {
    const QString right = Expected();
    for (int k = 1; k <= 10; ++k) {
      auto* b = form_->Control<QToolButton>(QStringLiteral("SB%1").arg(k));
      if (b && b->isVisible() && b->isEnabled() && !b->text().isEmpty() && b->text() != right) return b;
    }
    return nullptr;
  }

  void FillRight() {
    while (form_->Running() && Task().contains(QLatin1Char('_'))) {
      QToolButton* b = Letter(Expected());
      ASSERT_NE(b, nullptr) << Expected().toStdString() << " in " << Task().toStdString();
      b->click();
    }
  }
  void AnswerRight() {
    FillRight();
    Get<QToolButton>("SBOK1")->click();
  }
  void AnswerWrong() {
    QToolButton* b = WrongLetter();
    ASSERT_NE(b, nullptr);
    b->click();
    while (Task().contains(QLatin1Char('_'))) WrongLetter()->click();
    Get<QToolButton>("SBOK1")->click();
  }
};

}  // namespace mirvel::test
