/*
 * Helpers the spelling pages call to show a task's plain text in the colour and size the settings
 * give, and to load a task whose gaps can be placed, asking the engine for a replacement task
 * until one can be shown.
 */
#include "exercises/ui/spellingkit.h"

#include <QLabel>

#include "app/tform1.h"
#include "engine/texambox.h"
#include "engine/ui/runengine.h"
#include "exercises/ui/richtasktext.h"
#include "settings/settingspage.h"

namespace mirvel::spellingkit {

QColor TaskTextColour(TForm1* form, bool teaching) {
  SettingsPage* settings = form->settingsPage();
  if (teaching) return settings->SchemeColour(1);
  return settings->PSample()->palette().color(QPalette::WindowText);
}

int TaskPointSize(TForm1* form) {
  const int size = form->settingsPage()->PSample()->font().pointSize();
  // A font given in pixels reports a point size of -1, so 36 is used then.
  return size > 0 ? size : 36;
}

void ShowTaskText(TForm1* form, RichTaskText* text, const QString& plain, bool teaching) {
  text->SetPlainText(plain);
  text->ResetRichText(TaskPointSize(form), TaskTextColour(form, teaching));
}

GapTask LoadShowableTask(TForm1* form, RunEngine* engine, int exam, const QString& sound,
                         const std::function<GapTask(const LoadedTask&)>& place, LoadedTask* loaded) {
  QList<int> tried;
  for (;;) {
    const int id = engine->Run()->CurrentTaskId();
    LoadedTask t = LoadTask(form->store(), exam, id, sound);
    // A word without a recording loads without one.
    if (t.word.isEmpty() && !sound.isEmpty()) t = LoadTask(form->store(), exam, id, QString());
    const GapTask g = place(t);
    *loaded = t;
    // Each rejected id is kept so the engine can choose a task not tried yet; when it has none
    // left, the last placed task is returned as it is, and *loaded holds that task.
    if (g.Showable()) return g;
    tried << id;
    if (!engine->ReplaceCurrentTask(tried)) return g;
  }
}

}  // namespace mirvel::spellingkit
