#pragma once

#include <optional>
#include <vector>

#include "engine/animation/controller.h"
#include "engine/animation/paint.h"
#include "engine/render/sprite.h"

/// The resource path of a frame of a sprite track: the animator's prefix and the frame's name. An empty name is a frame
/// that shows no sprite.
std::optional<std::string> SpriteFramePath(std::string_view prefix, std::string_view name);

/// One state's tracks, tied to the objects that they move and to the values found there. Poses are relative to those,
/// so one clip suits templates of any size and orientation.
class ClipBinding {
 public:
  /// Throws a `DataError` when a child, component or sprite is missing.
  ClipBinding(const AnimationState& state, SceneObject& root, const std::string& spritePrefix);

  void Show(float time);
  /// Puts back what it found. From then on it shows nothing.
  void Restore();

 private:
  struct Target {
    void Capture(const std::string& spritePrefix);
    void Show(glm::vec4 value) const;
    void Restore() const;
    void SetSprite(const Asset<Sprite>& sprite) const;

    const AnimationTrack* track;
    Ref<SceneObject> object;
    /// For a sprite or collider.
    Ref<Component> component;
    Asset<Sprite>* spriteField = nullptr;
    std::vector<Asset<Sprite>> frames;
    std::optional<Paint> paint;
    /// A value is set only when it changes, which leaves scripts free to override a still one.
    std::optional<glm::vec4> shown;

    Vec3 restVector;
    Quat restRotation;
    Color restColor;
    Asset<Sprite> restSprite;
    bool restFlag = false;
  };

  std::vector<Target> targets_;
  bool isRestored_ = false;
};
