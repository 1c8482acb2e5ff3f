#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"
#include "engine/data/fields.h"
#include "engine/scene/component.h"

/// Plays one clip at a time, in real time whatever the time scale, and falls silent when it stops running. Whether it
/// is playing follows from the engine's clock and the clip's length, so the game acts alike with or without a device.
class AudioSource : public Component {
 public:
  const Asset<AudioClip>& Clip() const { return clip_; }
  /// Another clip stops it; the one that it has already plays on.
  void SetClip(Asset<AudioClip> clip);
  float Volume() const { return volume_; }
  /// From 0 to 1; a larger value plays at full volume.
  void SetVolume(float volume);
  void SetMute(bool mute);
  /// Takes hold at the next `Play`.
  void SetLoop(bool loop) { loop_ = loop; }

  /// From the start, or from where it was paused. Does nothing without a clip or while the source is not running.
  void Play();
  /// Plays `clip` once, beside whatever else the source plays.
  void PlayOneShot(const Asset<AudioClip>& clip);
  void Pause();
  /// Ends the one-shots too.
  void Stop();
  bool IsPlaying() const;

  FIELDS(clip_, volume_, loop_, mute_, playOnEnable_)

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  float Gain() const;
  void ApplyGain();

  Asset<AudioClip> clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnEnable_ = false;
  Voice voice_;
  std::vector<Voice> oneShots_;
};
