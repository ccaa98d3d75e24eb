// From the pupil's answer to the next task drawn on screen, in a real testing
// run on the real main window (offscreen) with the real databases: judging,
// recording the outcome, the feedback picture, loading and showing the next
// task with its recording, and a full repaint of the window. Exercise 1 (a
// letter), exercise 3 (a screen of ten rows of nine cells), exercise 4 (a
// word from syllables), exercise 5 (b/d/p in rich text), exercise 10 in
// teaching mode (its word list of the category drawn for every task),
// exercises 11 to 13 in teaching mode (each with its aid: the gender, the
// case, the question word), exercises 14 to 16 and exercise 18 (its lengths
// tapped on the buzzer).
// The pause after the answer and the spoken word are left out: the pause is
// subtracted (its timer is precise), and the word is stopped as soon as the
// task is shown.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include "app/findcontrol.h"
#include "app/mirvelapplication.h"
#include "app/tform1.h"
#include "audio/soundchannel.h"
#include "engine/texambox.h"
#include "engine/ui/runengine.h"
#include "exercises/grammaraids.h"
#include "exercises/letterunits.h"
#include "exercises/texthelpers.h"
#include "exercises/ui/buzzerpage.h"
#include "exercises/ui/richtasktext.h"
#include "settings/settingspage.h"
#include "store/store.h"
#include "store/tasks.h"
#include "support/testdata.h"
#include "shownwindow.h"

namespace mirvel {
namespace {

struct Window : bench::ShownMainWindow {
  explicit Window(int exam_no) : exam(exam_no) {
    if (!ok) return;
    // Shortest pause, no feedback sounds, no result dialog between runs.
    form.Control<QComboBox>(QStringLiteral("CBProcess"))->setCurrentIndex(0);
    form.Control<QComboBox>(QStringLiteral("CBNoResults"))->setCurrentIndex(2);
    for (const char* name : {"CHBDobre", "CHBZle", "CHBNespravne"})
      form.Control<QCheckBox>(QLatin1String(name))->setChecked(false);
    FindControl<QAction>(form.PMRun1(), QStringLiteral("SubMenu%1").arg(exam))->trigger();
    if (exam == 3) {
      form.Control<QSpinBox>(QStringLiteral("SERow2"))->setValue(10);
      form.Control<QSpinBox>(QStringLiteral("SEColumn2"))->setValue(9);
    }
    form.Control<QSpinBox>(QStringLiteral("SELimit"))->setValue(20);
    if (exam >= 10 && exam <= 13) form.Control<QComboBox>(QStringLiteral("CBEdu"))->setCurrentIndex(1);
    pause = form.findChild<QTimer*>(QStringLiteral("TPause"));
    QObject::connect(form.Engine(), &RunEngine::TaskPresented, &form, [this] {
      form.repaint();
      shown_at = clock.nsecsElapsed();
      ++presented;
      form.Engine()->Sound()->Stop(true);
    });
  }

  QToolButton* Button(const QString& name) { return form.Control<QToolButton>(name); }
  LoadedTask Current() { return LoadTask(form.store(), exam, form.Engine()->Run()->CurrentTaskId(), QString()); }
  bool Shown(const char* name) { return form.Control<QWidget>(QLatin1String(name))->isVisible(); }
  // Fills every gap of RE6 with the answer buttons that show the solution.
  void FillGaps(int gap) {
    auto* text = form.Control<RichTaskText>(QStringLiteral("RE6"));
    const QString solution = form.Engine()->Run()->GetSolution();
    for (int guard = 0; guard < 4; ++guard) {
      const int p = static_cast<int>(text->PlainText().indexOf(QString(gap, u'_')));
      if (p < 0) break;
      for (const char* name : {"SB6a", "SB6b", "SB6c", "SB6d"}) {
        QToolButton* b = Button(QLatin1String(name));
        if (b->isVisible() && b->isEnabled() && b->text() == solution.mid(p, gap)) {
          b->click();
          break;
        }
      }
    }
  }
  QString Task() { return form.Control<QLabel>(QStringLiteral("LZadanie1"))->text(); }

  // Gives an answer, so that only OK remains: the right letter of exercise 1,
  // a syllable of exercise 4; a screen of exercise 3 is confirmed as it is.
  void Answer() {
    if (exam == 1) {
      const QString expected = ExpectedUnit(form.Engine()->Run()->GetSolution(), Task(), false);
      for (int k = 1; k <= 10; ++k) {
        QToolButton* b = Button(QStringLiteral("SB%1").arg(k));
        if (b->isVisible() && b->text() == expected) {
          b->click();
          return;
        }
      }
    } else if (exam == 5) {
      for (int k = 0; k < 3 && !Ok()->isEnabled(); ++k) {
        QToolButton* b = Button(QStringLiteral("SB5%1").arg(QChar(u'a' + k)));
        while (b->isEnabled() && !Ok()->isEnabled()) b->click();
      }
    } else if (exam == 10) {
      FillGaps(2);
      auto* text = form.Control<RichTaskText>(QStringLiteral("RE6"));
      for (int k = 1; k <= 10; ++k) {
        QToolButton* b = Button(QStringLiteral("SBT%1").arg(k));
        if (b->isVisible() && b->text() == text->PlainText()) b->click();
      }
    } else if (exam == 11) {
      if (Shown("PTenTa11"))
        Button(GenderOf(Current().category) == 0 ? QStringLiteral("SBTenTa11a") : QStringLiteral("SBTenTa11b"))->click();
      FillGaps(2);
    } else if (exam == 12) {
      for (const char* name : {"SB12a", "SB12b", "SB12c", "SB12d"}) {
        if (Shown("PTTT12") && Button(QLatin1String(name))->isVisible()) Button(QLatin1String(name))->click();
      }
      FillGaps(1);
    } else if (exam == 13) {
      const QString question = Current().question;
      for (const char* name : {"SBA13a", "SBA13b", "SBA13c", "SBA13d"}) {
        if (Shown("PAux13") && Button(QLatin1String(name))->text() == question) Button(QLatin1String(name))->click();
      }
    } else if (exam == 18) {
      // Each syllable held as long as it is, on a clock of the benchmark's own.
      auto* page = form.findChild<BuzzerPage*>();
      page->SetClock([this] { return tapped_ms; });
      for (const QChar length : form.Engine()->Run()->GetPresented()) {
        page->SBHold18MouseDown();
        tapped_ms += length == u'-' ? 600 : 100;
        page->SBHold18MouseUp();
      }
    } else if (exam == 15) {
      Button(QStringLiteral("SB15a"))->click();
    } else if (exam == 4) {
      for (int k = 1; k <= 8; ++k) {
        QToolButton* b = Button(QStringLiteral("SBS%1").arg(k));
        if (b->isEnabled()) {
          b->click();
          return;
        }
      }
    }
  }
  // Exercises 13 and 16 have no OK: a part of speech, an option is judged
  // when pressed. 6 to 12 share SBOK6.
  QToolButton* Ok() {
    if (exam == 16) return Button(QStringLiteral("SB16a"));
    if (exam == 13) return Button(QStringLiteral("SBSD%1").arg(Current().category + 1));
    return Button(QStringLiteral("SBOK%1").arg(exam >= 6 && exam <= 12 ? 6 : exam));
  }
  // The task on screen is the run's last: answering it ends the run.
  bool LastTask() {
    const TExamBox* run = form.Engine()->Run();
    return exam == 3 ? run->CurrentIndex() > run->EntryCount() : run->CurrentIndex() >= run->EntryCount();
  }

  int exam;
  QTimer* pause = nullptr;
  QElapsedTimer clock;
  qint64 shown_at = 0;
  int presented = 0;
  qint64 tapped_ms = 0;
};

void BM_AnswerToNextTaskShown(benchmark::State& state) {
  Window w(static_cast<int>(state.range(0)));
  if (!w.ok || !w.pause) {
    state.SkipWithError("the main window did not open");
    return;
  }
  w.clock.start();
  auto* start = w.form.Control<QToolButton>(QStringLiteral("SBStartStop1"));
  auto start_run = [&] {
    start->click();
    WaitWhile([&] { return w.form.Engine()->Sound()->IsPlaying(); });
  };
  for (auto _ : state) {
    if (!w.form.Running()) start_run();
    // The last task of a run ends it instead of showing another one: answer
    // it untimed and start the next run.
    if (w.LastTask()) {
      w.Answer();
      w.Ok()->click();
      start_run();
    }
    w.Answer();
    const int before = w.presented;
    const qint64 answered_at = w.clock.nsecsElapsed();
    w.Ok()->click();  // returns once the next task is shown and its word stopped
    if (w.presented != before + 1) {
      state.SkipWithError("no next task was shown");
      break;
    }
    const qint64 spent = w.shown_at - answered_at - qint64{w.pause->interval()} * 1000000;
    state.SetIterationTime(static_cast<double>(std::max<qint64>(spent, 0)) / 1e9);
  }
}
// Exercise 1, exercise 3 (ten rows of nine cells), exercise 4, exercise 5,
// exercise 10, 11 to 13 with their aids, and the word drawn letter by letter
// of 14, the patterns of 15, the options of 16, the buzzer of 18.
BENCHMARK(BM_AnswerToNextTaskShown)
    ->Arg(1)->Arg(3)->Arg(4)->Arg(5)->Arg(10)->Arg(11)->Arg(12)->Arg(13)->Arg(14)->Arg(15)->Arg(16)->Arg(18)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
}  // namespace mirvel
