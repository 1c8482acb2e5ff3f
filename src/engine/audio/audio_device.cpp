#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <condition_variable>
#include <cstdarg>
#include <mutex>

#include "engine/core/faults.h"
#include "engine/core/log.h"
#include "engine/tasks/background.h"
#include "engine/video/media.h"

namespace {

constexpr int kChannelCount = 128;
constexpr int kBufferFrames = 1024;

/// Turns the mix down at once where it would clip, and lets it back up slowly enough not to be heard pumping.
class Limiter {
 public:
  void Apply(std::span<float> samples) {
    for (size_t i = 0; i + 1 < samples.size(); i += Media::kChannels) {
      const float peak = std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
      envelope_ = std::max({peak, envelope_ * kRelease, kCeiling});
      samples[i] *= kCeiling / envelope_;
      samples[i + 1] *= kCeiling / envelope_;
    }
  }

 private:
  static constexpr float kCeiling = 0.95f;
  static constexpr float kReleaseSeconds = 0.3f;
  static constexpr float kRelease = 1 - 1 / (kReleaseSeconds * Media::kSampleRate);

  float envelope_ = kCeiling;
};

/// A sound's samples, decoded on a worker as its clip loads or by its first play, whichever comes first.
class Sound {
 public:
  /// On a worker: does nothing if a play has taken the decoding over.
  void DecodeAhead(const std::filesystem::path& file) {
    std::unique_lock lock(mutex_);
    if (progress_ != Progress::Waiting) return;
    progress_ = Progress::Decoding;
    lock.unlock();
    std::vector<float> samples;
    std::exception_ptr error;
    try {
      samples = Media::DecodeSound(file);
    } catch (...) {
      error = std::current_exception();
    }
    lock.lock();
    samples_ = std::move(samples);
    error_ = error;
    progress_ = Progress::Done;
    decoded_.notify_all();
  }

  /// Main thread. Empty for a damaged file, which is a fault the first time.
  Mix_Chunk& Chunk(const std::filesystem::path& file) {
    if (hasChunk_) return chunk_;
    hasChunk_ = true;
    Faults::Guard("sound", [&] { TakeSamples(file); });
    chunk_ = {.abuf = reinterpret_cast<Uint8*>(samples_.data()),
              .alen = static_cast<Uint32>(samples_.size() * sizeof(float)),
              .volume = MIX_MAX_VOLUME};
    return chunk_;
  }

  static size_t DecodedOnPlay() { return decodedOnPlay; }

 private:
  enum class Progress { Waiting, Decoding, Done };

  void TakeSamples(const std::filesystem::path& file) {
    std::unique_lock lock(mutex_);
    decoded_.wait(lock, [this] { return progress_ != Progress::Decoding; });
    if (std::exchange(progress_, Progress::Done) == Progress::Done) {
      if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
      return;
    }
    // No worker has begun it: this thread is the quicker.
    lock.unlock();
    ++decodedOnPlay;
    samples_ = Media::DecodeSound(file);
  }

  static inline size_t decodedOnPlay = 0;

  std::mutex mutex_;
  std::condition_variable decoded_;
  Progress progress_ = Progress::Waiting;
  /// Once done, only the main thread touches these.
  std::vector<float> samples_;
  std::exception_ptr error_;
  Mix_Chunk chunk_{};
  bool hasChunk_ = false;
};

struct Mixer {
  /// Only the device's thread uses it.
  Limiter limiter;
  /// Shared with the workers that decode them.
  std::map<std::filesystem::path, std::shared_ptr<Sound>> sounds;
  std::array<const Playback*, kChannelCount> holders{};
};

std::optional<Mixer> mixer;

void Limit(void* limiter, Uint8* bytes, int count) {
  static_cast<Limiter*>(limiter)->Apply({reinterpret_cast<float*>(bytes), count / sizeof(float)});
}

/// The first time, a new sound that no worker decodes.
Sound& SoundOf(const std::filesystem::path& file) {
  std::shared_ptr<Sound>& sound = mixer->sounds[file];
  if (!sound) sound = std::make_shared<Sound>();
  return *sound;
}

void LogAlsaComplaint(const char* file, int line, const char*, int, const char* format, ...) {
  std::array<char, 512> text{};
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text.data(), text.size(), format, arguments);
  va_end(arguments);
  Log::Info("ALSA ({}:{}): {}", file, line, text.data());
}

/// Without a sound card ALSA writes its complaints on stderr, where only our own line about it belongs. SDL loads ALSA
/// by itself, so its error handler is reached the same way.
void SendAlsaComplaintsToTheLog() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!alsa) return;
  if (const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
    setHandler(&LogAlsaComplaint);
  }
}

}  // namespace

AudioDevice::AudioDevice() {
  SendAlsaComplaintsToTheLog();
  // Floats, because the mixer clips whole-number samples as it adds them up, before the limiter could see them.
  if (Mix_OpenAudioDevice(Media::kSampleRate, AUDIO_F32SYS, Media::kChannels, kBufferFrames, nullptr, 0) != 0) {
    Log::Warning("Running without sound: {}", Mix_GetError());
    return;
  }
  Mix_AllocateChannels(kChannelCount);
  Mix_SetPostMix(Limit, &mixer.emplace().limiter);
}

void AudioDevice::DecodeAhead(const AudioClip& clip) {
  if (!mixer || mixer->sounds.contains(clip.file)) return;
  const auto sound = mixer->sounds.emplace(clip.file, std::make_shared<Sound>()).first->second;
  Background::RunAside([sound, file = clip.file] { sound->DecodeAhead(file); });
}

size_t AudioDevice::DecodedOnPlay() { return Sound::DecodedOnPlay(); }

AudioDevice::~AudioDevice() {
  if (mixer) {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    mixer.reset();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Playback::Playback(const AudioClip& clip, float gain, bool loop) {
  if (!mixer) return;
  channel_ = Mix_GroupAvailable(-1);
  if (channel_ < 0) return;
  mixer->holders[channel_] = this;
  SetGain(gain);
  Mix_PlayChannel(channel_, &SoundOf(clip.file).Chunk(clip.file), loop ? -1 : 0);
}

Playback::~Playback() {
  if (!HasChannel()) return;
  Mix_HaltChannel(channel_);
  mixer->holders[channel_] = nullptr;
}

void Playback::SetGain(float gain) const {
  if (HasChannel())
    Mix_Volume(channel_, gain > 0 ? static_cast<int>(std::ceil(std::min(gain, 1.0f) * MIX_MAX_VOLUME)) : 0);
}

void Playback::SetPaused(bool isPaused) const {
  if (HasChannel()) isPaused ? Mix_Pause(channel_) : Mix_Resume(channel_);
}

bool Playback::HasChannel() const { return mixer && channel_ >= 0 && mixer->holders[channel_] == this; }
