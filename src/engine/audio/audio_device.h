#pragma once

/// Makes voices heard for as long as it exists. Only the windowed game makes one, after its `Engine`. A machine
/// without a sound device is no error: the log says so, and the game runs silent.
class AudioDevice {
 public:
  AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();
};
