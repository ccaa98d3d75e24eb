#include <gtest/gtest.h>

#include <QTimer>

#include "app/mirvelapplication.h"
#include "support/testdata.h"

namespace {

// Closing the main window quits the application, after which every dialog and
// wait of a later test in the same process would return at once. A short
// application loop after each test clears that state, so the whole binary can
// run as one process as well as test by test.
class ClearQuitState final : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
  }
};

}  // namespace

int main(int argc, char** argv) {
  mirvel::test::SetUpTestEnvironment();
  mirvel::MirvelApplication app(argc, argv);
  mirvel::ApplyProgramFont(app);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ClearQuitState);
  return RUN_ALL_TESTS();
}
