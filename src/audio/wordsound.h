#pragma once

#include <QString>

#include <functional>

namespace mirvel {

class SoundChannel;

inline constexpr int kTempSoundCount = 10;
inline constexpr double kHighestToneFrequency = 0.6 * 11025;
// The buzzer: 400 Hz at amplitude 127, 350 ms for a short entry (".") and
// 700 ms for a long one, each followed by 100 ms of silence in a pattern.
inline constexpr double kBuzzerFrequency = 400;
inline constexpr int kBuzzerAmplitude = 127;
inline constexpr int kBuzzerShortMs = 350;
inline constexpr int kBuzzerLongMs = 700;
inline constexpr int kBuzzerPauseMs = 100;
inline int BuzzerToneMs(bool is_long) { return is_long ? kBuzzerLongMs : kBuzzerShortMs; }

using FileDeleter = std::function<bool(const QString& path)>;

// Path of temporary recording k (1..10) in the data folder.
QString TempSoundPath(const QString& data_folder, int k);

// Deletes the current recording (failure ignored) and returns a free name
// among zvuk1.mp3 .. zvuk10.mp3, chosen at random (random(m) in 0 .. m-1; the
// global generator when none is given). When all ten exist and none can be
// deleted the result is empty: this task gets no recording.
QString TempSoundName(const QString& data_folder, const QString& current,
                      const FileDeleter& remove = {}, const std::function<int(int)>& random = {});
// Deletes all ten temporary recordings, ignoring failures.
void DeleteTempSounds(const QString& data_folder, const FileDeleter& remove = {});

// Processes events until the channel stops playing or keep_waiting says no.
void WaitForPlaybackEnd(const SoundChannel& channel, const std::function<bool()>& keep_waiting = {});

// One sine tone, returning when it has sounded; nothing above 6615 Hz.
// Returns whether a tone was played.
bool PlayTone(SoundChannel& channel, double frequency, int ms, int amplitude);
// The buzzer tone of one entry, started without waiting for it (a word
// playing is stopped); it plays on until another sound replaces it.
bool StartBuzzerTone(SoundChannel& channel, bool is_long);
// "." a short tone, anything else a long one, each followed by a 100 ms
// pause; clears *stop_flag first and stops after a pause when the flag is set
// or running() is false. The first tone always sounds.
void PlayBuzzerPattern(SoundChannel& channel, const QString& pattern, bool* stop_flag,
                       const std::function<bool()>& running = {},
                       const std::function<void(bool is_long)>& on_tone = {});

}  // namespace mirvel
