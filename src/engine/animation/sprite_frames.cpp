/*
 * Looks up the pictures of a sprite track on first request and shares the same list until the
 * controller or prefix changes.
 */
#include "engine/animation/sprite_frames.h"

std::optional<std::string> SpriteFramePath(std::string_view prefix, std::string_view name) {
  if (name.empty()) return std::nullopt;
  return fmt::format("{}{}", prefix, name);
}

void SpriteFrames::Use(const Asset<AnimationController>& controller, const std::string& prefix) {
  if (controller == controller_ && prefix == prefix_) return;
  controller_ = controller;
  prefix_ = prefix;
  found_.clear();
}

std::shared_ptr<const SpriteFrames::Frames> SpriteFrames::Of(const AnimationTrack& track) {
  const auto found = std::ranges::find(found_, &track, &decltype(found_)::value_type::first);
  if (found != found_.end()) return found->second;
  auto frames = std::make_shared<Frames>();
  for (const std::string& name : track.sprites) {
    const auto path = SpriteFramePath(prefix_, name);
    // An empty name still takes a place, so that a key's index into `sprites` fits this list too.
    frames->push_back(path ? Assets::Require<Sprite>(*path) : nullptr);
  }
  // Stored after all lookups, so a throw leaves no partial entry.
  return found_.emplace_back(&track, std::move(frames)).second;
}
