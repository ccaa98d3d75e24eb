#pragma once

#include <QFile>
#include <QTest>
#include <QToolButton>

#include "engine/texambox.h"
#include "engine/ui/runfixture.h"
#include "exercises/ui/richtasktext.h"
#include "settings/settingspage.h"
#include "store/resultstore.h"

namespace mirvel::test {

// Runs of the spelling pages: the task text in a rich text control, gaps
// filled with answer buttons whose captions are the answers.
class SpellingFixture : public RunFixture {
 protected:
  // Every row of the exercise's table gets these values (e.g. "word='dom', pos='1'").
  void AllTasks(int exam, const QString& assignments) {
    form_->store().Exec(form_->store().ZQD(), QStringLiteral("UPDATE exam%1 SET %2").arg(exam).arg(assignments));
  }

  RichTaskText* Text(const char* name) { return Get<RichTaskText>(name); }
  QString Solution() { return form_->Engine()->Run()->GetSolution(); }
  QString Presented() { return form_->Engine()->Run()->GetPresented(); }
  QColor Scheme(int colour) { return form_->settingsPage()->SchemeColour(colour); }
  void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

  // The shown, enabled button with the caption (or, not matching, with any other).
  QToolButton* Button(const QStringList& names, const QString& caption, bool matching = true) {
    for (const QString& n : names) {
      auto* b = form_->Control<QToolButton>(n);
      if (b && b->isVisible() && b->isEnabled() && !b->text().isEmpty() && (b->text() == caption) == matching) return b;
    }
    return nullptr;
  }
  // The report of the newest stored run, as stored (Windows-1250).
  QByteArray LastReport() {
    const QString report = folder_.File(QStringLiteral("report.html"));
    if (!ResultStore(form_->store()).SaveResultReport(QString::number(form_->Engine()->LastStoredId()), report))
      return {};
    QFile file(report);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // What the solution has at the first gap of the text.
  QString Expected(const QString& text, int gap) {
    const int p = static_cast<int>(text.indexOf(QString(gap, u'_')));
    return p < 0 ? QString() : Solution().mid(p, gap);
  }
};

}  // namespace mirvel::test
