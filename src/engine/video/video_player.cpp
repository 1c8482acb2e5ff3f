/*
 * Plays a film against the real-time clock. `OnFrame` turns the time since `Play` into a frame
 * number and invalidates the texture when that changes; the texture's draw callback then has the
 * shared `Reel` decode the frame. A decoding failure is kept in the reel, and the next `OnFrame`
 * during play reports it and stops.
 */
#include "engine/video/video_player.h"

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/video/media.h"

REGISTER_CLASS(VideoPlayer).Method("Play", &VideoPlayer::Play).Method("Stop", &VideoPlayer::Stop);

/// What the player shares with its picture, which may outlive it.
struct VideoPlayer::Reel {
  explicit Reel(const VideoClip& clip) : reader(clip.file) {}

  void Draw(Pixels& pixels) {
    try {
      if (!failure) reader.Read(frame, pixels);
    } catch (const FileError& error) {
      // Once set, this bars further reads until `SetClip` drops the reel.
      failure = error.what();
    }
  }

  Media::FrameReader reader;
  int frame = 0;
  std::optional<std::string> failure;
};

void VideoPlayer::SetClip(Asset<VideoClip> clip) {
  Stop();
  clip_ = std::move(clip);
  reel_.reset();
  picture_.reset();
}

bool VideoPlayer::Prepare(std::string_view path) {
  try {
    SetClip(Assets::Require<VideoClip>(path));
    return true;
  } catch (const Error& error) {
    SetClip(nullptr);
    Fail(error.what());
    return false;
  }
}

void VideoPlayer::SetVolume(float volume) {
  volume_ = volume;
  voice_.SetGain(volume);
}

void VideoPlayer::Play() {
  if (!clip_) return Fail("there is no clip to play");
  if (!IsRunning()) return Fail("the video player is not running");
  ShowFrame(0);
  if (screen_) screen_->sprite = Sprite::FromTexture(Picture());
  voice_ = clip_->sound ? Voice(*clip_->sound, volume_) : Voice();
  start_ = Time::RealNow();
  isPlaying_ = true;
}

void VideoPlayer::Stop() {
  isPlaying_ = false;
  voice_ = {};
}

double VideoPlayer::Seconds() const { return isPlaying_ ? std::min(Time::RealNow() - start_, Length()) : 0; }

Asset<Texture> VideoPlayer::Picture() {
  if (picture_ || !clip_) return picture_;
  reel_ = std::make_shared<Reel>(*clip_);
  picture_ = std::make_shared<Texture>(clip_->width, clip_->height, std::bind_front(&Reel::Draw, reel_));
  return picture_;
}

void VideoPlayer::OnFrame() {
  if (!isPlaying_) return;
  // The copy keeps the reason alive if a listener calls `SetClip`, which drops the reel.
  if (reel_->failure) return Fail(std::string(*reel_->failure));
  const double progress = Seconds() / Length();
  // At 1 of 4 seconds, 100 frames give frame 25; at the end, 100 is cut to 99.
  ShowFrame(std::min(static_cast<int>(progress * clip_->frameCount), clip_->frameCount - 1));
  if (progress < 1) return;
  // Stops first, so that a `Play` from a listener is not undone.
  Stop();
  onFinished.Run();
}

void VideoPlayer::ShowFrame(int index) {
  Picture();
  if (std::exchange(reel_->frame, index) != index) picture_->Invalidate();
}

void VideoPlayer::Fail(std::string_view reason) {
  Log::Warning("Video: {}", reason);
  Stop();
  onFailed.Run(reason);
}
