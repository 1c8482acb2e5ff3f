#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"

class Playback;

/// One playing of one sound. It keeps its own time on the engine's real clock, and is heard too if an `AudioDevice` is
/// open. Dropping it silences it.
class Voice {
 public:
  /// Not playing.
  Voice() = default;
  Voice(const AudioClip& clip, float gain, bool loop = false);

  bool IsPlaying() const { return !pausedAt_ && Seconds() < length_; }
  bool IsPaused() const { return pausedAt_.has_value(); }
  /// How long it has played.
  double Seconds() const;

  void SetGain(float gain);
  void Pause();
  void Resume();

 private:
  double start_ = 0;
  double length_ = 0;
  std::optional<double> pausedAt_;
  std::shared_ptr<Playback> playback_;
};
