#pragma once

#include <cstdint>
#include <glm/common.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/storage/assets.h"

enum class TrackProperty { Position, Rotation, Scale, Color, Opacity, Sprite, Active, Collider };

/// The values that one property of one object takes in the course of a clip.
struct AnimationTrack {
  struct Key {
    float time = 0;
    /// Of the way to this key.
    Ease ease = Ease::Linear;
    /// For a sprite, x is an index into `sprites`.
    glm::vec4 value{0};
  };

  /// The times from `from` up to but not including `until`, over which a track holds one value.
  struct Stretch {
    float from = 0;
    float until = 0;
    bool Holds(float time) const { return from <= time && time < until; }
  };

  /// The stretch from one key to the next that a time falls in, and the key that the value moves towards over it:
  /// null while the value holds.
  struct Span {
    Stretch stretch;
    const Key* towards = nullptr;
  };

  glm::vec4 ValueAt(float time) const;
  /// Also gives the stretch around `time` over which the value stays as it is; an empty one while it changes.
  glm::vec4 ValueAt(float time, Stretch& still) const;
  /// Also gives the span that `time` falls in.
  glm::vec4 ValueAt(float time, Span& span) const;
  /// The same as `ValueAt` for a time in a span that moves, without looking for the keys again.
  static glm::vec4 ValueIn(const Span& span, float time) {
    const Key& from = span.towards[-1];
    const float progress = (time - span.stretch.from) / (span.stretch.until - span.stretch.from);
    return glm::mix(from.value, span.towards->value, Eased(span.towards->ease, progress));
  }

  /// From the animator's object down; empty for that object itself.
  std::string path;
  TrackProperty property = TrackProperty::Position;
  /// In the order of time, and never empty.
  std::vector<Key> keys;
  std::vector<std::string> sprites;
};

struct AnimationState;

struct AnimationTransition {
  /// The bit of its trigger or bool.
  std::uint32_t parameter = 0;
  bool wanted = true;
  bool isTrigger = false;
  const AnimationState* target = nullptr;
};

/// A clip, and the ways out of it.
struct AnimationState {
  struct Event {
    float time = 0;
    std::string method;
  };

  std::string name;
  float seconds = 0;
  float speed = 1;
  std::vector<AnimationTrack> tracks;
  /// In the order of time.
  std::vector<Event> events;
  std::vector<std::string> behaviours;
  /// The first that applies is taken. Those from any state come first.
  std::vector<AnimationTransition> transitions;
  /// Itself for a loop, and null for a clip that stays at its end.
  const AnimationState* next = nullptr;
};

/// The states that animators share, with every name resolved when it is loaded. docs/components.md has the format.
struct AnimationController {
  AnimationController() = default;
  AnimationController(const AnimationController&) = delete;

  static Asset<AnimationController> FromResource(std::string_view path);
  static Asset<AnimationController> FromText(std::string_view text);

  /// 0 for an unknown name.
  std::uint32_t ParameterBit(std::string_view name) const;
  /// Throws a `DataError` when there is no such state.
  const AnimationState& State(std::string_view name) const;

  /// Never empty.
  std::vector<AnimationState> states;
  std::vector<std::string> parameters;
};
