/*
 * Manages the rotating temporary word recordings in the data folder and plays sine tones and
 * buzzer patterns through a SoundChannel. TempSoundName deletes the recording in use and picks a
 * free numbered name at random, and DeleteTempSounds clears all of them. Each tone is built as a
 * WAV image by BuildToneWav and handed either to PlayPcmSync, which returns after it has sounded,
 * or to StartPcm, which returns at once. PlayBuzzerPattern chains blocking tones and pauses, and
 * stops early on a flag or callback.
 */
#include "audio/wordsound.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <vector>

#include "audio/soundchannel.h"
#include "audio/wavimage.h"
#include "exercises/texthelpers.h"

namespace mirvel {

namespace {
// A given deleter fully replaces QFile::remove, so when it fails the file stays and its name
// counts as taken.
bool Remove(const FileDeleter& remove, const QString& path) {
  return remove ? remove(path) : QFile::remove(path);
}
}  // namespace

QString TempSoundPath(const QString& data_folder, int k) {
  return QDir(data_folder).filePath(QStringLiteral("zvuk%1.mp3").arg(k));
}

QString TempSoundName(const QString& data_folder, const QString& current, const FileDeleter& remove,
                      const std::function<int(int)>& random) {
  // Deleting first lets the name just freed count among the free ones, so the same number can be
  // picked again.
  if (!current.isEmpty()) Remove(remove, current);
  std::vector<int> free_names;
  for (int k = 1; k <= kTempSoundCount; ++k)
    if (!QFile::exists(TempSoundPath(data_folder, k))) free_names.push_back(k);
  if (free_names.empty()) return {};
  const int count = static_cast<int>(free_names.size());
  // An injected generator's result is clamped into 0..count-1: with 3 free names, random(3)
  // returning 5 picks index 2.
  const int pick = random ? std::clamp(random(count), 0, count - 1) : QRandomGenerator::global()->bounded(count);
  return TempSoundPath(data_folder, free_names[static_cast<std::size_t>(pick)]);
}

void DeleteTempSounds(const QString& data_folder, const FileDeleter& remove) {
  for (int k = 1; k <= kTempSoundCount; ++k) {
    const QString path = TempSoundPath(data_folder, k);
    if (QFile::exists(path)) Remove(remove, path);
  }
}

void WaitForPlaybackEnd(const SoundChannel& channel, const std::function<bool()>& keep_waiting) {
  // Without keep_waiting only the channel decides; with it, either condition ending stops the
  // wait.
  WaitWhile([&] { return channel.IsPlaying() && (!keep_waiting || keep_waiting()); });
}

bool PlayTone(SoundChannel& channel, double frequency, int ms, int amplitude) {
  // kHighestToneFrequency is 0.6 * 11025 = 6615 Hz; a higher frequency returns false without
  // touching the channel.
  if (frequency > kHighestToneFrequency) return false;
  return channel.PlayPcmSync(BuildToneWav(frequency, ms, amplitude));
}

bool StartBuzzerTone(SoundChannel& channel, bool is_long) {
  return channel.StartPcm(BuildToneWav(kBuzzerFrequency, BuzzerToneMs(is_long), kBuzzerAmplitude));
}

void PlayBuzzerPattern(SoundChannel& channel, const QString& pattern, bool* stop_flag,
                       const std::function<bool()>& running,
                       const std::function<void(bool is_long)>& on_tone) {
  // Any sound still playing is stopped and waited for before the first tone, and the flag is
  // cleared so a stop request from before this call cannot cut the pattern.
  if (channel.IsPlaying()) channel.Stop(true);
  if (stop_flag) *stop_flag = false;
  for (const QChar c : pattern) {
    const bool is_long = c != u'.';
    if (on_tone) on_tone(is_long);
    PlayTone(channel, kBuzzerFrequency, BuzzerToneMs(is_long), kBuzzerAmplitude);
    WaitMs(kBuzzerPauseMs);
    // The check comes after the tone and its pause, so the first tone always sounds: with ".-" and
    // the flag set during the first tone, one 350 ms tone and a 100 ms pause play.
    if ((running && !running()) || (stop_flag && *stop_flag)) break;
  }
}

}  // namespace mirvel
