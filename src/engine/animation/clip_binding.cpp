#include "engine/animation/clip_binding.h"

#include "engine/physics/collider.h"
#include "engine/render/renderers.h"
#include "engine/ui/image.h"

namespace {

/// ".." is the parent, and may only come first.
SceneObject& FindTarget(SceneObject& root, std::string_view path) {
  constexpr std::string_view kParent = "..";
  if (path.empty()) return root;
  if (!path.starts_with(kParent)) return root.RequireChild(path);
  return FindTarget(*root.Parent(), path.substr(std::min(path.size(), kParent.size() + 1)));
}

}  // namespace

std::optional<std::string> SpriteFramePath(std::string_view prefix, std::string_view name) {
  if (name.empty()) return std::nullopt;
  return fmt::format("{}{}", prefix, name);
}

ClipBinding::ClipBinding(const AnimationState& state, SceneObject& root, const std::string& spritePrefix) {
  targets_.reserve(state.tracks.size());
  for (const AnimationTrack& track : state.tracks) {
    Target& target = targets_.emplace_back();
    target.track = &track;
    target.object = FindTarget(root, track.path);
    target.Capture(spritePrefix);
  }
}

void ClipBinding::Show(float time) {
  for (Target& target : targets_) {
    // Switching a child on runs scripts, which may do anything.
    if (isRestored_) return;
    const glm::vec4 value = target.track->ValueAt(time);
    if (value == target.shown || !target.object) continue;
    target.shown = value;
    target.Show(value);
  }
}

void ClipBinding::Restore() {
  if (std::exchange(isRestored_, true)) return;
  for (const Target& target : targets_) {
    if (target.object) target.Restore();
  }
}

void ClipBinding::Target::Capture(const std::string& spritePrefix) {
  restRotation = object->LocalRotation();
  switch (track->property) {
    case TrackProperty::Position: restVector = object->LocalPosition(); break;
    case TrackProperty::Rotation: break;
    case TrackProperty::Scale: restVector = object->LocalScale(); break;
    case TrackProperty::Color:
    case TrackProperty::Opacity:
      paint = Paint::On(*object, track->property == TrackProperty::Opacity);
      restColor = paint->Get();
      break;
    case TrackProperty::Sprite:
      if (const auto image = object->Get<Image>()) {
        component = image;
        spriteField = &image->sprite;
      } else {
        component = object->Require<SpriteRenderer>();
        spriteField = &static_cast<SpriteRenderer&>(*component).sprite;
      }
      restSprite = *spriteField;
      for (const std::string& name : track->sprites) {
        const auto path = SpriteFramePath(spritePrefix, name);
        frames.push_back(path ? Assets::Require<Sprite>(*path) : nullptr);
      }
      break;
    case TrackProperty::Active: restFlag = object->IsActiveSelf(); break;
    case TrackProperty::Collider:
      component = object->Require<Collider>();
      restFlag = component->IsEnabled();
      break;
  }
}

void ClipBinding::Target::Show(glm::vec4 value) const {
  switch (track->property) {
    case TrackProperty::Position: return object->SetLocalPosition(restVector + restRotation * Vec3(value));
    case TrackProperty::Rotation: return object->SetLocalRotation(restRotation * FromEuler(Vec3(value)));
    case TrackProperty::Scale: return object->SetLocalScale(restVector * Vec3(value));
    case TrackProperty::Color: return paint->Set({value.r, value.g, value.b, value.a});
    case TrackProperty::Opacity: return paint->SetOpacity(value.x);
    case TrackProperty::Sprite: return SetSprite(frames[static_cast<size_t>(value.x)]);
    case TrackProperty::Active: return object->SetActive(value.x != 0);
    case TrackProperty::Collider:
      if (component) component->SetEnabled(value.x != 0);
  }
}

void ClipBinding::Target::Restore() const {
  switch (track->property) {
    case TrackProperty::Position: return object->SetLocalPosition(restVector);
    case TrackProperty::Rotation: return object->SetLocalRotation(restRotation);
    case TrackProperty::Scale: return object->SetLocalScale(restVector);
    case TrackProperty::Color: return paint->Set(restColor);
    case TrackProperty::Opacity: return paint->SetOpacity(restColor.a);
    case TrackProperty::Sprite: return SetSprite(restSprite);
    case TrackProperty::Active:
    case TrackProperty::Collider: return Show(glm::vec4(restFlag ? 1 : 0));
  }
}

void ClipBinding::Target::SetSprite(const Asset<Sprite>& sprite) const {
  if (component) *spriteField = sprite;
}
