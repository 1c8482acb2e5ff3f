#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/controller.h"
#include "engine/render/sprite.h"

/// The resource path of a frame of a sprite track: the animator's prefix and the frame's name. An empty name is a frame
/// that shows no sprite.
std::optional<std::string> SpriteFramePath(std::string_view prefix, std::string_view name);

/// The pictures of a controller's sprite tracks under one prefix. An animator keeps them from one entry of a state to
/// the next, so that each is looked up once and not at every entry.
class SpriteFrames {
 public:
  using Frames = std::vector<Asset<Sprite>>;

  /// Forgets what it found when the controller or the prefix is not the one before.
  void Use(const Asset<AnimationController>& controller, const std::string& prefix);
  /// A track of the controller in use. Throws a `DataError` when a picture is missing.
  std::shared_ptr<const Frames> Of(const AnimationTrack& track);

 private:
  /// Held, so that no other controller's track can take the address of one of its tracks.
  Asset<AnimationController> controller_;
  std::string prefix_;
  std::vector<std::pair<const AnimationTrack*, std::shared_ptr<const Frames>>> found_;
};
