#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/controller.h"
#include "engine/animation/paint.h"
#include "engine/animation/sprite_frames.h"

/// One state's tracks, tied to the objects that they move and to the values found there. Poses are relative to those,
/// so one clip suits templates of any size and orientation.
///
/// `Show` runs every frame for every animator, and most values stand still for most of a clip, so what it reads for
/// each track lies in a compact array of its own: the value shown, and the span of the keys that the time fell in
/// last, which tells how long the track holds it or, while it moves, between which keys. The rest, which it reaches
/// only when a value changes, lies apart, and is fetched for all the changes of a frame before the first is set.
class ClipBinding {
 public:
  /// Shows nothing until it is bound.
  ClipBinding() = default;
  /// Throws a `DataError` when a child, component or sprite is missing.
  ClipBinding(const AnimationState& state, SceneObject& root, SpriteFrames& sprites) { Bind(state, root, sprites); }

  /// Forgets what it was bound to, and keeps the room for this state's tracks. Throws as the constructor does, and then
  /// shows nothing.
  void Bind(const AnimationState& state, SceneObject& root, SpriteFrames& sprites);
  /// Lets go of its objects and pictures, and shows nothing until it is bound again.
  void Forget();

  void Show(float time);
  /// Whether showing a value may run scripts, which may do anything, the binding's end among it.
  bool RunsScripts() const { return runsScripts_; }
  /// Asks for what `Show` reads of every track to be fetched from memory.
  void Prefetch() const;
  /// Puts back what it found. From then on it shows nothing.
  void Restore();

 private:
  struct Track {
    /// A value is set only when it changes, which leaves scripts free to override a still one. Not a number before
    /// the first, so that it equals none.
    glm::vec4 shown{std::numeric_limits<float>::quiet_NaN()};
    /// Empty until the first value. While the time is in a span that holds, the track holds `shown`, which has been
    /// set.
    AnimationTrack::Span span;
    /// Its target's, which tells whether that is still there without a visit to the target.
    const Life* life;
  };
  /// A value worked out and not yet set. Plain numbers, so that `Show`'s array of them costs nothing to make: it runs
  /// for every animator in every frame, and most of its tracks stand still.
  struct Change {
    size_t track;
    std::array<float, 4> value;
  };

  /// In the order of use: what `Show` needs to move an object comes first, then what it needs to picture it or switch
  /// its collider, then to paint it; `Restore` alone reads the rest. Not aligned to cache lines: that made each target
  /// larger, and fifty battles grew the game by most of a megabyte more, for no measured gain.
  struct Target {
    void Capture(const AnimationTrack& track, SpriteFrames& sprites);
    /// Given the track's property, which the track tells sooner than the target itself.
    void Prefetch(TrackProperty property) const;
    void Show(glm::vec4 value) const;
    void Restore() const;
    void SetSprite(const Asset<Sprite>& sprite) const;

    TrackProperty property;
    Vec3 restVector;
    Ref<SceneObject> object;
    Quat restRotation;
    Asset<Sprite>* spriteField = nullptr;

    /// For a sprite or collider.
    Ref<Component> component;
    std::shared_ptr<const SpriteFrames::Frames> frames;
    Color restColor;

    std::optional<Paint> paint;
    Asset<Sprite> restSprite;
    bool restFlag = false;
  };

  const AnimationState* state_ = nullptr;
  /// One of each for each of the state's tracks, in the same order.
  std::vector<Track> tracks_;
  std::vector<Target> targets_;
  bool isRestored_ = true;
  bool runsScripts_ = false;
};
