/*
 * Ties the tracks of a state to scene objects, sets their values over time and puts the old ones
 * back. `Bind` finds each target and captures its rest value, `Show` sets values relative to it or
 * in its place, and `Restore` returns to it. `tracks_` and `targets_` run parallel to the state's
 * own tracks, so one index serves all three. `isRestored_` is the switch between them: while it is
 * set, `Show` sets nothing and `Restore` does nothing.
 */
#include "engine/animation/clip_binding.h"

#include <array>
#include <span>

#include "engine/physics/collider.h"
#include "engine/render/renderers.h"
#include "engine/ui/image.h"

namespace {

/// Enough for most clips, and a small part of the stack.
constexpr size_t kChangesAtOnce = 24;

/// ".." is the parent, and may only come first.
SceneObject& FindTarget(SceneObject& root, std::string_view path) {
  constexpr std::string_view kParent = "..";
  if (path.empty()) return root;
  if (!path.starts_with(kParent)) return root.RequireChild(path);
  // Cuts off the dots and the slash: "../Body/Arm" goes on from the parent with "Body/Arm". A bare
  // ".." has no slash, and the smaller length leaves an empty path, which is the parent itself.
  return FindTarget(*root.Parent(), path.substr(std::min(path.size(), kParent.size() + 1)));
}

}  // namespace

void ClipBinding::Bind(const AnimationState& state, SceneObject& root, SpriteFrames& sprites) {
  Forget();
  state_ = &state;
  tracks_.reserve(state.tracks.size());
  targets_.reserve(state.tracks.size());
  for (const AnimationTrack& track : state.tracks) {
    Target& target = targets_.emplace_back();
    target.object = FindTarget(root, track.path);
    target.Capture(track, sprites);
    tracks_.push_back({.life = target.object.GetLife().get()});
    // Switching an object or a collider may run scripts; `Animator::Show` then holds on to the
    // binding during the call.
    runsScripts_ = runsScripts_ || track.property == TrackProperty::Active || track.property == TrackProperty::Collider;
  }
  // Set last, so that a missing child or component, which throws above, leaves a binding that
  // neither shows nor restores its half-read targets.
  isRestored_ = false;
}

void ClipBinding::Forget() {
  isRestored_ = true;
  runsScripts_ = false;
  tracks_.clear();
  targets_.clear();
}

// Works in batches of two passes: the first finds the values that changed and fetches their
// targets, the second sets them. Fifty tracks make batches of 24, 24 and 2.
void ClipBinding::Show(float time) {
  std::array<Change, kChangesAtOnce> changes;
  const size_t size = tracks_.size();
  for (size_t first = 0; first < size; first += changes.size()) {
    const size_t end = std::min(first + changes.size(), size);
    size_t count = 0;
    for (size_t i = first; i < end; ++i) {
      Track& track = tracks_[i];
      glm::vec4 value;
      if (track.span.stretch.Holds(time)) {
        // The time is still in a span whose value has been set, so the keys need not be searched.
        if (!track.span.towards) continue;
        value = AnimationTrack::ValueIn(track.span, time);
      } else {
        value = state_->tracks[i].ValueAt(time, track.span);
      }
      // The time may have passed into another span with the same value, and then nothing is set.
      if (value == track.shown) continue;
      __builtin_prefetch(track.life);
      // The clip's tracks are shared by all the animators that play it, and so are at hand.
      targets_[i].Prefetch(state_->tracks[i].property);
      changes[count++] = {i, {value.x, value.y, value.z, value.w}};
    }
    for (const Change& change : std::span(changes).first(count)) {
      // Switching a child on runs scripts, which may do anything.
      if (isRestored_) return;
      Track& track = tracks_[change.track];
      if (!track.life->alive) {
        // Not shown, so not held either.
        track.span = {};
        continue;
      }
      const glm::vec4 value(change.value[0], change.value[1], change.value[2], change.value[3]);
      track.shown = value;
      targets_[change.track].Show(value);
    }
  }
}

void ClipBinding::Prefetch() const {
  constexpr size_t kLine = 64;
  const std::span bytes = std::as_bytes(std::span(tracks_));
  for (size_t offset = 0; offset < bytes.size(); offset += kLine) __builtin_prefetch(&bytes[offset]);
}

void ClipBinding::Restore() {
  // The flag is set before any target is touched. A second call, even from a script that the loop
  // below runs, returns here, and a `Show` under way stops at its next change.
  if (std::exchange(isRestored_, true)) return;
  for (const Target& target : targets_) {
    if (target.object) target.Restore();
  }
}

void ClipBinding::Target::Capture(const AnimationTrack& track, SpriteFrames& sprites) {
  property = track.property;
  // Read for each property, since positions need it as well as rotations.
  restRotation = object->LocalRotation();
  switch (property) {
    case TrackProperty::Position: restVector = object->LocalPosition(); break;
    case TrackProperty::Rotation: break;
    case TrackProperty::Scale: restVector = object->LocalScale(); break;
    case TrackProperty::Color:
    case TrackProperty::Opacity:
      paint = Paint::On(*object, property == TrackProperty::Opacity);
      restColor = paint->Get();
      break;
    case TrackProperty::Sprite:
      // An `Image` is preferred; without one the object must have a `SpriteRenderer`.
      if (const auto image = object->Get<Image>()) {
        component = image;
        // Points into the component, so it may be used only while `component` is still there, as
        // `SetSprite` checks.
        spriteField = &image->sprite;
      } else {
        component = object->Require<SpriteRenderer>();
        spriteField = &static_cast<SpriteRenderer&>(*component).sprite;
      }
      restSprite = *spriteField;
      frames = sprites.Of(track);
      break;
    case TrackProperty::Active: restFlag = object->IsActiveSelf(); break;
    case TrackProperty::Collider:
      component = object->Require<Collider>();
      restFlag = component->IsEnabled();
      break;
  }
}

void ClipBinding::Target::Prefetch(TrackProperty property) const {
  __builtin_prefetch(this);
  if (property == TrackProperty::Sprite || property == TrackProperty::Collider) __builtin_prefetch(&component);
  if (property == TrackProperty::Color || property == TrackProperty::Opacity) __builtin_prefetch(&paint);
}

void ClipBinding::Target::Show(glm::vec4 value) const {
  switch (property) {
    // The offset turns with the object's rest rotation: from (10, 0, 0), turned 90 degrees about
    // z, a key of (1, 0, 0) leads to (10, 1, 0).
    case TrackProperty::Position: return object->SetLocalPosition(restVector + restRotation * Vec3(value));
    case TrackProperty::Rotation: return object->SetLocalRotation(restRotation * FromEuler(Vec3(value)));
    // Factors of the rest scale: a key of 1.5 on a rest of 2 gives 3.
    case TrackProperty::Scale: return object->SetLocalScale(restVector * Vec3(value));
    case TrackProperty::Color: return paint->Set({value.r, value.g, value.b, value.a});
    case TrackProperty::Opacity: return paint->SetOpacity(value.x);
    // The value is the place of the picture in the track's list, not a quantity. Sprite tracks are
    // stepped, so it is a whole number.
    case TrackProperty::Sprite: return SetSprite((*frames)[static_cast<size_t>(value.x)]);
    case TrackProperty::Active: return object->SetActive(value.x != 0);
    case TrackProperty::Collider:
      if (component) component->SetEnabled(value.x != 0);
  }
}

void ClipBinding::Target::Restore() const {
  switch (property) {
    case TrackProperty::Position: return object->SetLocalPosition(restVector);
    case TrackProperty::Rotation: return object->SetLocalRotation(restRotation);
    case TrackProperty::Scale: return object->SetLocalScale(restVector);
    case TrackProperty::Color: return paint->Set(restColor);
    // Puts back the alpha alone, as the track changed nothing else of the colour.
    case TrackProperty::Opacity: return paint->SetOpacity(restColor.a);
    case TrackProperty::Sprite: return SetSprite(restSprite);
    case TrackProperty::Active:
    // The flag goes back in the form that a key has, 1 or 0, and so by the same path.
    case TrackProperty::Collider: return Show(glm::vec4(restFlag ? 1 : 0));
  }
}

void ClipBinding::Target::SetSprite(const Asset<Sprite>& sprite) const {
  if (component) *spriteField = sprite;
}
