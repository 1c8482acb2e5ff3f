/*
 * Keeps one main voice, which is replaced or resumed, beside a list of one-shots that may overlap;
 * volume and mute combine into one gain for them all.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/classes.h"

REGISTER_CLASS(AudioSource).Method("Play", &AudioSource::Play).Method("Stop", &AudioSource::Stop);

void AudioSource::SetClip(Asset<AudioClip> clip) {
  // Compared before the move below empties `clip`.
  if (clip != clip_) voice_ = {};
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyGain();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyGain();
}

void AudioSource::Play() {
  if (voice_.IsPaused()) return voice_.Resume();
  // A voice that is still playing is replaced, so the clip starts over.
  if (clip_ && IsRunning()) voice_ = Voice(*clip_, Gain(), loop_);
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& clip) {
  // Ended one-shots are swept out as the next arrives, which keeps the list from growing without
  // end.
  std::erase_if(oneShots_, [](const Voice& voice) { return !voice.IsPlaying(); });
  if (clip && IsRunning()) oneShots_.emplace_back(*clip, Gain());
}

void AudioSource::Pause() { voice_.Pause(); }

void AudioSource::Stop() {
  voice_ = {};
  oneShots_.clear();
}

bool AudioSource::IsPlaying() const { return voice_.IsPlaying() || std::ranges::any_of(oneShots_, &Voice::IsPlaying); }

void AudioSource::OnEnable() {
  if (playOnEnable_) Play();
}

float AudioSource::Gain() const { return mute_ ? 0 : volume_; }

void AudioSource::ApplyGain() {
  voice_.SetGain(Gain());
  for (Voice& voice : oneShots_) voice.SetGain(Gain());
}
