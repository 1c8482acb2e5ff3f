/*
 * Derives a voice's state from its start time and length, and passes gain and pauses on to the
 * playback.
 */
#include "engine/audio/voice.h"

#include "engine/audio/audio_device.h"
#include "engine/core/game_time.h"

Voice::Voice(const AudioClip& clip, float gain, bool loop)
    : start_(Time::RealNow()),
      length_(loop ? std::numeric_limits<double>::infinity() : clip.seconds),
      playback_(std::make_shared<Playback>(clip, gain, loop)) {}

double Voice::Seconds() const { return pausedAt_.value_or(Time::RealNow()) - start_; }

void Voice::SetGain(float gain) {
  if (playback_) playback_->SetGain(gain);
}

void Voice::Pause() {
  // A default voice has length 0 and stops here, so its null playback is not touched.
  if (!IsPlaying()) return;
  pausedAt_ = Time::RealNow();
  playback_->SetPaused(true);
}

void Voice::Resume() {
  if (!pausedAt_) return;
  // Started at 2, paused at 5 and resumed at 8, the start moves to 5, so 3 seconds still count as
  // played.
  start_ += Time::RealNow() - *std::exchange(pausedAt_, std::nullopt);
  playback_->SetPaused(false);
}
