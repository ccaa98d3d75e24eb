// The entry of the benchmarks that drive the real main window: the test
// environment, the program's application object and font, then the benchmarks.
#include <benchmark/benchmark.h>

#include "app/mirvelapplication.h"
#include "support/testdata.h"

int main(int argc, char** argv) {
  mirvel::test::SetUpTestEnvironment();
  mirvel::MirvelApplication app(argc, argv);
  mirvel::ApplyProgramFont(app);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
