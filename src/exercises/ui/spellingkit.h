#pragma once

#include <QColor>
#include <QString>

#include <functional>

#include "exercises/gapfinders.h"
#include "store/tasks.h"

namespace mirvel {

class RunEngine;
class RichTaskText;
class TForm1;

// What the two spelling pages (b/d/p, and the i/y, ä/e page) share: loading
// a task whose gaps can be placed, and the colours of the task text.
namespace spellingkit {

// The plain task text's colour: the scheme's text colour in teaching mode,
// the task font's colour in testing mode.
QColor TaskTextColour(TForm1* form, bool teaching);
// The point size of the task font the settings give.
int TaskPointSize(TForm1* form);
// The text set into the task control and reset to the plain look.
void ShowTaskText(TForm1* form, RichTaskText* text, const QString& plain, bool teaching);

// Loads the current task (its recording written to `sound` when it has one)
// and places its gaps with `place`. A task whose gaps cannot be placed is
// replaced by another matching task until one can, or none is left (the last
// one is then shown as it is, without gaps).
GapTask LoadShowableTask(TForm1* form, RunEngine* engine, int exam, const QString& sound,
                         const std::function<GapTask(const LoadedTask&)>& place, LoadedTask* loaded);

}  // namespace spellingkit
}  // namespace mirvel
