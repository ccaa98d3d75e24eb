// Time from asking for a word to its first samples handed to the output:
// decoding the file into memory and starting the output, which stays open
// between sounds (dummy driver unless told otherwise).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdlib>

#include "audio/soundchannel.h"
#include "audio/wavimage.h"

namespace {

void BM_PlayWordSound(benchmark::State& state) {
  mirvel::SoundChannel channel;
  const QString path =
      QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("../tests/data/short.mp3"));
  for (auto _ : state) {
    if (!channel.Play(path)) state.SkipWithError("cannot play the sample file");
    state.PauseTiming();
    channel.Stop(true);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PlayWordSound)->Unit(benchmark::kMillisecond);

// The longest word recording the content build made: the whole file is
// decoded before its first samples go to the output.
void BM_PlayLongestWord(benchmark::State& state) {
  const QFileInfoList recordings =
      QDir(QStringLiteral(MIRVEL_BENCH_BUILD_DIR "/content-cache"))
          .entryInfoList({QStringLiteral("*.mp3")}, QDir::Files, QDir::Size);
  if (recordings.isEmpty()) {
    state.SkipWithError("no recordings in the build's content cache");
    return;
  }
  mirvel::SoundChannel channel;
  const QString path = recordings.first().filePath();
  for (auto _ : state) {
    if (!channel.Play(path)) state.SkipWithError("cannot play the recording");
    state.PauseTiming();
    channel.Stop(true);
    state.ResumeTiming();
  }
  state.SetLabel(QStringLiteral("%1 s").arg(channel.CurrentLength(), 0, 'f', 1).toStdString());
}
BENCHMARK(BM_PlayLongestWord)->Unit(benchmark::kMillisecond);

void BM_BuildLongTone(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(mirvel::BuildToneWav(400, 700, 127));
}
BENCHMARK(BM_BuildLongTone)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
