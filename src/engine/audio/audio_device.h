#pragma once

#include "engine/audio/audio_clip.h"

/// Makes voices heard for as long as it exists. Only the windowed game makes one, after its `Engine` and before its
/// first scene. A machine without a sound device is no error: the log says so, and the game runs silent.
class AudioDevice {
 public:
  AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  /// Starts decoding the clip's samples on a worker, so that its first play finds them ready. Without a device it
  /// does nothing: a run without sound decodes no sound.
  static void DecodeAhead(const AudioClip& clip);
  /// How many sounds the main thread has decoded itself, since no worker had begun them when they first played.
  static size_t DecodedOnPlay();
};

/// The audible side of a `Voice`: its hold on one of the device's channels. It does nothing when there is no device or
/// no free channel, and from the moment that its sound has ended and another has taken the channel.
class Playback {
 public:
  Playback(const AudioClip& clip, float gain, bool loop);
  Playback(const Playback&) = delete;
  Playback& operator=(const Playback&) = delete;
  ~Playback();

  void SetGain(float gain) const;
  void SetPaused(bool isPaused) const;

 private:
  bool HasChannel() const;

  int channel_ = -1;
};
