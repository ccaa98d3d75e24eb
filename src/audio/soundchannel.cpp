/*
 * Plays decoded MP3 files and raw WAV images through one output device whose callback pulls bytes
 * from a shared buffer. Input is first converted to the fixed output format by ToOutputFormat;
 * Start then swaps the buffer in under the mutex and unpauses the device. Fill runs on the audio
 * thread, copies what remains and pads with silence; when the buffer runs out it marks done and,
 * for notifying playbacks, queues NotifyFinished. The generation counter, raised by each Start and
 * Stop, lets a finish notice from a replaced playback be dropped.
 */
#include "audio/soundchannel.h"

#include <QFile>
#include <QMetaObject>
#include <QThread>

#include "audio/audiolibs.h"

#include <algorithm>
#include <cstring>

namespace mirvel {

namespace {

// The sound libraries with the output subsystem started, or nullptr.
const AudioLibs* EnsureAudio() {
  // The lambda runs once per process and its result is cached, so a failed start is never retried.
  static const AudioLibs* ready = [] () -> const AudioLibs* {
    const AudioLibs* audio = Audio();
    if (!audio) return nullptr;
    if (audio->SDL_WasInit(SDL_INIT_AUDIO) == 0 && audio->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      // No usable driver: fall back to the silent one.
      audio->SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
      if (audio->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    }
    return audio;
  }();
  return ready;
}

// Decodes a whole MP3 file into signed 16-bit samples.
bool DecodeMp3(const QString& path, std::vector<std::uint8_t>* out, long* rate, int* channels) {
  if (!QFile::exists(path)) return false;
  const AudioLibs* audio = Audio();
  if (!audio) return false;
  static const bool init_ok = audio->mpg123_init() == MPG123_OK;
  if (!init_ok) return false;
  int err = 0;
  mpg123_handle* h = audio->mpg123_new(nullptr, &err);
  if (!h) return false;
  bool ok = false;
  audio->mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
  const QByteArray name = QFile::encodeName(path);
  int encoding = 0;
  if (audio->mpg123_open(h, name.constData()) == MPG123_OK &&
      audio->mpg123_getformat(h, rate, channels, &encoding) == MPG123_OK) {
    // Clearing all formats and allowing only the stream's own rate and channels in signed 16-bit
    // makes the decoder emit exactly that layout.
    audio->mpg123_format_none(h);
    audio->mpg123_format(h, *rate, *channels, MPG123_ENC_SIGNED_16);
    out->clear();
    unsigned char buf[16384];
    for (;;) {
      size_t done = 0;
      const int r = audio->mpg123_read(h, buf, sizeof buf, &done);
      out->insert(out->end(), buf, buf + done);
      // A format change or a full buffer keeps reading; only MPG123_DONE counts as success, so any
      // other code fails even after some samples were read.
      if (r == MPG123_NEW_FORMAT || r == MPG123_OK) continue;
      ok = r == MPG123_DONE;
      break;
    }
    ok = ok && !out->empty();
    audio->mpg123_close(h);
  }
  audio->mpg123_delete(h);
  return ok;
}

}  // namespace

SoundChannel::SoundChannel(QObject* parent) : QObject(parent) {}

SoundChannel::~SoundChannel() { CloseDevice(); }

bool SoundChannel::OpenDevice() {
  if (device_ != 0) return true;
  const AudioLibs* audio = EnsureAudio();
  if (!audio) return false;
  SDL_AudioSpec want{};
  want.freq = kOutputRate;
  want.format = AUDIO_S16SYS;
  want.channels = kOutputChannels;
  // About 12 ms per buffer: a buzzer tone starts within that of its press.
  want.samples = 256;
  want.callback = &SoundChannel::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the hardware wants.
  device_ = audio->SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    // The device is gone or busy: keep the timing with the silent driver.
    audio->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio->SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (audio->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    device_ = audio->SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  }
  // Buffer length in whole milliseconds from what the device granted, e.g. 256 samples at 48000 Hz
  // gives 256000/48000 = 5; PlayPcmSync sleeps this long after the last bytes are taken.
  buffer_ms_ = have.freq > 0 ? 1000 * have.samples / have.freq : 0;
  return device_ != 0;
}

void SoundChannel::CloseDevice() {
  if (device_ != 0) {
    // Closing waits for the callback to return.
    Audio()->SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  // done_ is set even without a device, so IsPlaying and the wait in PlayPcmSync see the channel
  // as finished.
  done_ = true;
}

bool SoundChannel::ToOutputFormat(const std::uint8_t* data, std::size_t size, std::uint16_t format, int channels,
                                  int rate, std::vector<std::uint8_t>* out) {
  // Input already in the output layout is copied unchanged without starting the audio subsystem.
  if (format == AUDIO_S16SYS && channels == kOutputChannels && rate == kOutputRate) {
    out->assign(data, data + size);
    return true;
  }
  const AudioLibs* audio = EnsureAudio();
  if (!audio) return false;
  SDL_AudioStream* stream = audio->SDL_NewAudioStream(format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS,
                                               kOutputChannels, kOutputRate);
  if (!stream) return false;
  // Flushing releases the converter's held-back tail, so Available counts every converted byte.
  bool ok = audio->SDL_AudioStreamPut(stream, data, static_cast<int>(size)) == 0 && audio->SDL_AudioStreamFlush(stream) == 0;
  if (ok) {
    out->resize(static_cast<std::size_t>(std::max(0, audio->SDL_AudioStreamAvailable(stream))));
    const int got = audio->SDL_AudioStreamGet(stream, out->data(), static_cast<int>(out->size()));
    ok = got >= 0;
    out->resize(ok ? static_cast<std::size_t>(got) : 0);
  }
  audio->SDL_FreeAudioStream(stream);
  return ok;
}

bool SoundChannel::Start(std::vector<std::uint8_t> samples, bool notify) {
  // Stopping first also raises the generation, so a notice still queued for the previous playback
  // is ignored.
  Stop(true);
  if (!OpenDevice()) return false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    samples_ = std::move(samples);
    position_ = 0;
    notify_ = notify;
    ++generation_;
    done_ = false;
  }
  Audio()->SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SoundChannel::Callback(void* self, std::uint8_t* stream, int len) {
  static_cast<SoundChannel*>(self)->Fill(stream, len);
}

void SoundChannel::Fill(std::uint8_t* stream, int len) {
  std::lock_guard<std::mutex> lock(mutex_);
  // position_ never exceeds samples_.size(): it grows by at most left and is reset together with
  // the buffer under this lock, so left cannot wrap.
  const std::size_t left = samples_.size() - position_;
  const std::size_t n = std::min<std::size_t>(left, static_cast<std::size_t>(len));
  if (n > 0) std::memcpy(stream, samples_.data() + position_, n);
  if (n < static_cast<std::size_t>(len)) std::memset(stream + n, 0, static_cast<std::size_t>(len) - n);
  position_ += n;
  // The exchange makes the end report happen once per playback, although later callbacks keep
  // finding the buffer empty and writing silence.
  if (position_ >= samples_.size() && !done_.exchange(true) && notify_) {
    const quint64 gen = generation_.load();
    // Queued so that PlaybackFinished is emitted on the object's thread rather than inside the
    // audio callback.
    QMetaObject::invokeMethod(this, [this, gen] { NotifyFinished(gen); }, Qt::QueuedConnection);
  }
}

void SoundChannel::NotifyFinished(quint64 generation) {
  if (generation != generation_.load()) return;  // a later playback replaced it
  Q_EMIT PlaybackFinished(current_file_, IsTempSound(current_file_));
}

bool SoundChannel::Play(const QString& path) {
  std::vector<std::uint8_t> pcm;
  long rate = 0;
  int channels = 0;
  if (!DecodeMp3(path, &pcm, &rate, &channels)) return false;
  // Length in seconds from 16-bit samples, e.g. 441000 bytes at 44100 Hz stereo is
  // 441000/(2*44100*2) = 2.5.
  const double length = static_cast<double>(pcm.size()) / (2.0 * static_cast<double>(rate) * channels);
  std::vector<std::uint8_t> out;
  if (!ToOutputFormat(pcm.data(), pcm.size(), AUDIO_S16SYS, channels, static_cast<int>(rate), &out)) return false;
  if (!Start(std::move(out), true)) return false;
  // Name and length change only after Start succeeds; on failure they keep the previous playback's
  // values.
  current_file_ = path;
  current_length_ = length;
  return true;
}

void SoundChannel::Stop(bool wait) {
  Q_UNUSED(wait);  // taking the lock already waits for the callback to leave its buffer
  // Raised before the lock is taken, so a notice Fill has already queued no longer matches when it
  // arrives.
  ++generation_;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    samples_.clear();
    position_ = 0;
    done_ = true;
  }
  if (device_ != 0) Audio()->SDL_PauseAudioDevice(device_, 1);
}

bool SoundChannel::IsPlaying() const { return device_ != 0 && !done_.load(); }

bool SoundChannel::WavToOutput(const QByteArray& wav_image, std::vector<std::uint8_t>* out) {
  out->clear();
  // Only a RIFF image with its data tag at byte 38 is accepted; samples start at byte 46 and are
  // converted as unsigned 8-bit mono at the rate stored at byte 24.
  if (wav_image.size() < 46 || !wav_image.startsWith("RIFF") || wav_image.mid(38, 4) != "data") return false;
  auto u32 = [&wav_image](int at) {
    std::uint32_t v = 0;
    // Little-endian read: the bytes from at+3 down to at are shifted in, so the byte at at ends up
    // lowest.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(wav_image.at(at + i));
    return v;
  };
  const std::uint32_t rate = u32(24);
  // The declared data size is capped at the bytes actually present after the header.
  const std::uint32_t size = std::min<std::uint32_t>(u32(42), static_cast<std::uint32_t>(wav_image.size() - 46));
  if (size == 0) return true;
  const auto* begin = reinterpret_cast<const std::uint8_t*>(wav_image.constData()) + 46;
  return ToOutputFormat(begin, size, AUDIO_U8, 1, static_cast<int>(rate), out);
}

bool SoundChannel::PlayPcmSync(const QByteArray& wav_image) {
  std::vector<std::uint8_t> out;
  if (!WavToOutput(wav_image, &out)) return false;
  Stop(true);
  if (out.empty()) return true;
  // No finish notice is wanted; the caller instead polls done_ every 5 ms until Fill has taken the
  // last bytes.
  if (!Start(std::move(out), false)) return false;
  while (!done_.load()) QThread::msleep(5);
  // The last samples are in the device's buffer now: let them sound.
  QThread::msleep(static_cast<unsigned long>(buffer_ms_));
  return true;
}

bool SoundChannel::StartPcm(const QByteArray& wav_image) {
  std::vector<std::uint8_t> out;
  if (!WavToOutput(wav_image, &out)) return false;
  // Unlike PlayPcmSync this returns at once; progress can be followed through TakenBytes and
  // IsPlaying.
  if (out.empty()) {
    Stop(true);
    return true;
  }
  return Start(std::move(out), false);
}

std::size_t SoundChannel::TakenBytes() {
  std::lock_guard<std::mutex> lock(mutex_);
  return position_;
}

}  // namespace mirvel
