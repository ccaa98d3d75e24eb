#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace mirvel::test {

// A fresh data folder in a temporary directory holding copies of the
// config.fdb and data.fdb that the build made from the project's scripts.
// Sets MIRVEL_DATA_DIR to it for the life of the object.
//
// The build makes data.fdb a read-only database; tests that bring their own
// content rows get a writable copy of it (Content::kWritable), the others
// the file as the program finds it (Content::kAsBuilt).
class TempDataFolder final {
 public:
  enum class Content { kWritable, kAsBuilt };
  explicit TempDataFolder(bool with_databases = true, Content content = Content::kWritable);
  ~TempDataFolder();

  // Ends with "/".
  QString path() const;
  QString File(const QString& name) const { return path() + name; }
  bool ok() const { return ok_; }

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  bool ok_ = false;
};

// The folder holding the template databases made by the build.
QString TemplateDbFolder();
// A read-write copy of the template data.fdb, made once per process.
QString WritableContentTemplate();

}  // namespace mirvel::test

#include "store/storedrun.h"

namespace mirvel::test {
// A completed run of `exam` with `good` right answers out of ten, stored by a
// test before the runs it looks at (which must not lose it).
StoredRun FinishedRun(const QString& exam, int good);
}  // namespace mirvel::test

namespace mirvel::test {
// Puts the test environment in place: offscreen windows, the dummy audio
// driver, no message boxes that wait, the template and program folders.
// Variables already set are kept.
void SetUpTestEnvironment();
}  // namespace mirvel::test

#include <gtest/gtest.h>

namespace mirvel {
class Store;
}

namespace mirvel::test {
// Opens both databases of the folder with the shared lock folder; the failure
// carries the engine's reason.
::testing::AssertionResult OpenStore(const TempDataFolder& folder, Store& store);
}  // namespace mirvel::test
