#pragma once

// The real main window of the window benchmarks: on a fresh data folder,
// shown with automatic login, its first showing done. `ok` is false when it
// could not be created.
#include <QString>

#include "app/tform1.h"
#include "exercises/texthelpers.h"
#include "store/store.h"
#include "support/testdata.h"

namespace mirvel::bench {

struct ShownMainWindow {
  ShownMainWindow() {
    QString message, detail;
    ok = folder.ok() && form.Create(&message, &detail);
    if (!ok) return;
    form.CreateSecondaryWindows();
    form.store().PutSetting(QStringLiteral("CHBLogin"), 2, QStringLiteral("1"));
    form.show();
    WaitWhile([this] { return !form.FirstShowDone(); });
  }

  test::TempDataFolder folder;
  TForm1 form;
  bool ok = false;
};

}  // namespace mirvel::bench
