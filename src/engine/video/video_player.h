#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/voice.h"
#include "engine/core/callback.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/references.h"
#include "engine/ui/image.h"
#include "engine/video/video_clip.h"

/// Plays a clip with its sound, in real time whatever the time scale, and stops when it stops running. Its time and
/// its end follow from the engine's clock alone: a picture is decoded only when something draws it.
class VideoPlayer final : public Behaviour {
 public:
  const Asset<VideoClip>& Clip() const { return clip_; }
  /// Stops the player.
  void SetClip(Asset<VideoClip> clip);
  /// Takes the clip at a resource path. A missing or broken one is no fault: it gives the failure notice and false.
  bool Prepare(std::string_view path);
  /// From 0 to 1.
  void SetVolume(float volume);

  /// From the start. Gives the failure notice when there is no clip or the player is not running.
  void Play();
  /// Gives no notice.
  void Stop();
  bool IsPlaying() const { return isPlaying_; }
  double Length() const { return clip_ ? clip_->seconds : 0; }
  /// From 0 to `Length`, and 0 while it is not playing.
  double Seconds() const;
  /// Shows the clip's present frame whenever it is drawn. Null without a clip, and another one for each clip.
  Asset<Texture> Picture();

  /// The clip has played to its end.
  CallbackList<> onFinished;
  /// With the reason. The player has stopped.
  CallbackList<std::string_view> onFailed;

  FIELDS(clip_, volume_, screen_)

 private:
  struct Reel;

  void OnFrame() override;
  void OnDisable() override { Stop(); }

  void ShowFrame(int index);
  void Fail(std::string_view reason);

  Asset<VideoClip> clip_;
  float volume_ = 1;
  /// Is given the picture by `Play`.
  Ref<Image> screen_;
  bool isPlaying_ = false;
  double start_ = 0;
  Voice voice_;
  std::shared_ptr<Reel> reel_;
  std::shared_ptr<Texture> picture_;
};
