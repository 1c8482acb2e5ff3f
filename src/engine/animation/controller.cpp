/*
 * Builds animation controllers from JSON, and works out the value of a track at a given time.
 * `FromText` merges the text with its bases, reads it into plain structs, creates all states by
 * name, and then fills in their clips and transitions. That order matters, because transitions
 * point at other states, also at later ones. The `ValueAt` functions serve playback: besides the
 * value they tell in which span of time it was found, so that a caller need not search the keys
 * each frame.
 */
#include "engine/animation/controller.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/string_tools.h"
#include "engine/data/palette.h"
#include "engine/storage/files.h"

namespace {

// Each parameter takes one bit of a 32-bit number.
constexpr size_t kMaxParameters = 32;
constexpr int kMaxBases = 8;
constexpr JsonSource kStrict{.strict = true};

/// In the order of `TrackProperty`.
const std::string kPropertyNames[] = {"position", "rotation", "scale",  "color",
                                      "opacity",  "sprite",   "active", "collider"};

/// A member that is read later, when the others are known.
struct Deferred {
  // An empty object by default, so a state without tracks or events goes through none.
  Json json = Json::object();
};

}  // namespace

template <>
struct Codec<Deferred> {
  static void Read(const Json& json, Deferred& value, const JsonSource&) { value.json = json; }
};

namespace {

using Names = OrderedMap<std::string, std::string>;

// `on` leads from triggers to target states, `when` from conditions, which a leading "!" negates.
struct Exits {
  Names on;
  Names when;
  FIELDS(on, when)
};

// A state as written. Tracks and events are kept as raw JSON, because reading them needs the
// seconds and the ease, wherever those stand in the text.
struct StateText : Exits {
  float seconds = 0;
  float speed = 1;
  bool loop = false;
  std::string next;
  Ease ease = Ease::Linear;
  Deferred tracks;
  Deferred events;
  std::vector<std::string> behaviours;
  FIELDS_AFTER(Exits, seconds, speed, loop, next, ease, tracks, events, behaviours)
};

struct ControllerText {
  OrderedMap<std::string, StateText> states;
  Exits any;
  FIELDS(states, any)
};

Json WithBase(Json json, int depth = 0) {
  if (!json.contains("base")) return json;
  const auto path = JsonIo::As<std::string>(json["base"]);
  const auto file = Assets::FindFile(path, ".json");
  if (!file) throw DataError("there is no controller \"{}\"", path);
  // Eight bases in a row are accepted. A text that names itself would otherwise be followed
  // without end.
  if (depth == kMaxBases) throw DataError("the controller \"{}\" is based on itself", path);
  Json merged = WithBase(*JsonIo::ParseFile(*file), depth + 1);
  json.erase("base");
  // The text's own members win over those of its base, objects are merged member by member, lists
  // are replaced whole, and a null removes a member. A base with a loop of 1 second, patched with
  // 2 seconds, still loops.
  merged.merge_patch(json);
  return merged;
}

// Relies on the enum's order, with sprite, active and collider last. These values cannot be
// blended.
bool IsStepped(TrackProperty property) { return property >= TrackProperty::Sprite; }

// In a clip of 2 seconds, "end" means 2, and times from 0 to 2 are accepted, both included.
float ReadTime(std::string_view text, const StateText& state) {
  const float time = text == "end" ? state.seconds : ParseFloat(text);
  if (time < 0 || time > state.seconds) throw DataError("that is outside the clip's {} seconds", state.seconds);
  return time;
}

/// A pair of numbers leaves z neutral.
glm::vec4 ReadVector(const Json& json, float neutral) {
  const bool isPair = json.is_array() && json.size() == 2;
  return {isPair ? Vec3(JsonIo::As<Vec2>(json), neutral) : JsonIo::As<Vec3>(json), 0};
}

glm::vec4 ReadValue(const Json& json, AnimationTrack& track) {
  switch (track.property) {
    case TrackProperty::Position:
      // A single number is a movement along y; for a rotation it is a turn about z.
      return json.is_number() ? glm::vec4(0, JsonIo::As<float>(json), 0, 0) : ReadVector(json, 0);
    case TrackProperty::Rotation:
      return json.is_number() ? glm::vec4(0, 0, JsonIo::As<float>(json), 0) : ReadVector(json, 0);
    case TrackProperty::Scale: return ReadVector(json, 1);
    case TrackProperty::Color: {
      const auto color = JsonIo::As<Color>(json);
      return {color.r, color.g, color.b, color.a};
    }
    case TrackProperty::Opacity: return glm::vec4(JsonIo::As<float>(json));
    case TrackProperty::Sprite:
      track.sprites.push_back(JsonIo::As<std::string>(json));
      // Keys hold numbers, so a sprite is stored as its place in `track.sprites`: the third name
      // read gives 2.
      return glm::vec4(static_cast<float>(track.sprites.size() - 1));
    default: return glm::vec4(JsonIo::As<bool>(json) ? 1 : 0);
  }
}

/// A single value is a list of one, and "walk_#3" stands for "walk_1" to "walk_3".
Json AsList(const Json& json, TrackProperty property) {
  // An array is always taken as the list itself. For a position, [1, 2] means two heights one
  // after the other, and a single pair is written [[1, 2]].
  if (json.is_array()) return json;
  const bool isSprite = property == TrackProperty::Sprite;
  const auto parts = Split(isSprite ? JsonIo::As<std::string>(json) : "", '#');
  if (parts.size() != 2) return Json::array({json});
  Json frames = Json::array();
  // Counts from 1. A count of 0 gives an empty list, which `ReadTrack` refuses.
  for (int i = 1; i <= ParseInt(parts[1]); ++i) frames.push_back(parts[0] + std::to_string(i));
  return frames;
}

/// Stepped values each get a share of the time; the others run from the clip's start to its end.
void ReadEvenKeys(const Json& list, const StateText& state, Ease ease, AnimationTrack& track) {
  // In 1 second, four sprites start at 0, 0.25, 0.5 and 0.75, while three positions lie at 0, 0.5
  // and 1. The minimum of 1 keeps a single value from dividing by zero.
  const float spans = std::max(static_cast<float>(list.size()) - (IsStepped(track.property) ? 0 : 1), 1.0f);
  JsonIo::ForEachElement(list, [&](const Json& value) {
    const float time = state.seconds * (static_cast<float>(track.keys.size()) / spans);
    track.keys.push_back({time, ease, ReadValue(value, track)});
  });
}

void ReadTimedKeys(const Json& json, const StateText& state, Ease ease, AnimationTrack& track) {
  JsonIo::ForEachMember(json, [&](const std::string& name, const Json& value) {
    const auto words = Split(name, ' ');
    // A second word in the name, after the time, is the key's own ease. Stepped tracks ignore it.
    const bool hasEase = words.size() > 1 && !IsStepped(track.property);
    track.keys.push_back(
        {ReadTime(words[0], state), hasEase ? JsonIo::As<Ease>(Json(words[1])) : ease, ReadValue(value, track)});
  });
  // `ValueAt` searches the keys by halves and needs them in order of time. Sprite keys carry their
  // index along, so sorting does not mix up the pictures.
  std::ranges::stable_sort(track.keys, {}, &AnimationTrack::Key::time);
}

AnimationTrack ReadTrack(const std::string& name, const Json& json, const StateText& state) {
  AnimationTrack track;
  // The last dot divides path and property, so "../Arm.position" gives "../Arm". Without a dot,
  // `dot + 1` wraps round to 0, the whole name is the property, and the empty path means the
  // animated object itself.
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos) track.path = name.substr(0, dot);
  track.property = static_cast<TrackProperty>(ReadEnumName(Json(name.substr(dot + 1)), kPropertyNames));
  // Switching off the animated object would rewind the very animator that plays the track.
  if (track.property == TrackProperty::Active && track.path.empty()) throw DataError("only a child can be switched");

  const Ease ease = IsStepped(track.property) ? Ease::Step : state.ease;
  if (json.is_object()) {
    ReadTimedKeys(json, state, ease, track);
  } else {
    ReadEvenKeys(AsList(json, track.property), state, ease, track);
  }
  if (track.keys.empty()) throw DataError("a track needs a key");
  return track;
}

void ReadClip(const StateText& text, AnimationState& state) {
  if (text.seconds < 0 || text.speed <= 0) throw DataError("time must run forwards");
  state.seconds = text.seconds;
  state.speed = text.speed;
  state.behaviours = text.behaviours;
  JsonIo::ForEachMember(text.tracks.json, [&](const std::string& name, const Json& track) {
    state.tracks.push_back(ReadTrack(name, track, text));
  });
  JsonIo::ForEachMember(text.events.json, [&](const std::string& time, const Json& method) {
    state.events.push_back({ReadTime(time, text), JsonIo::As<std::string>(method)});
  });
  // The animator walks through the events with one index that only moves forward, so they must be
  // in order of time.
  std::ranges::stable_sort(state.events, {}, &AnimationState::Event::time);
}

// A name that is used again, in another state or as a condition, gets the bit that it already has.
std::uint32_t Declare(const std::string& parameter, AnimationController& controller) {
  if (!controller.ParameterBit(parameter)) {
    if (controller.parameters.size() == kMaxParameters) throw DataError("too many triggers and bools");
    controller.parameters.push_back(parameter);
  }
  return controller.ParameterBit(parameter);
}

// Triggers come before conditions. As the animator takes the first match, a trigger wins when both
// apply.
std::vector<AnimationTransition> ReadExits(const Exits& exits, AnimationController& controller) {
  std::vector<AnimationTransition> transitions;
  for (const auto& [trigger, target] : exits.on) {
    transitions.push_back({Declare(trigger, controller), true, true, &controller.State(target)});
  }
  for (const auto& [condition, target] : exits.when) {
    // "!armed" asks for the bit of "armed" to be clear.
    const bool wanted = !condition.starts_with('!');
    transitions.push_back(
        {Declare(condition.substr(wanted ? 0 : 1), controller), wanted, false, &controller.State(target)});
  }
  return transitions;
}

void ReadTransitions(const StateText& text, const Exits& any, AnimationState& state, AnimationController& controller) {
  // The exits of `any` come first and so win over the state's own.
  state.transitions = ReadExits(any, controller);
  // Without this, an exit of `any` could make the state that it leads to start over.
  std::erase_if(state.transitions, [&](const auto& transition) { return transition.target == &state; });
  std::ranges::copy(ReadExits(text, controller), std::back_inserter(state.transitions));
  if (text.loop && (text.seconds == 0 || !text.next.empty())) throw DataError("a loop needs seconds, and no next");
  // A state that follows itself is a loop, which the animator recognises by comparing the
  // pointers. Null holds the last pose.
  state.next = text.loop ? &state : text.next.empty() ? nullptr : &controller.State(text.next);
}

}  // namespace

glm::vec4 AnimationTrack::ValueAt(float time) const {
  Stretch still;
  return ValueAt(time, still);
}

glm::vec4 AnimationTrack::ValueAt(float time, Stretch& still) const {
  Span span;
  const glm::vec4 value = ValueAt(time, span);
  // While the value moves, the caller gets a default stretch, since nothing may be held.
  still = span.towards ? Stretch() : span.stretch;
  return value;
}

glm::vec4 AnimationTrack::ValueAt(float time, Span& span) const {
  constexpr float kForever = std::numeric_limits<float>::infinity();
  // The first key later than the time. With keys at 0, 1 and 2, time 1 finds the key at 2, so a
  // key's value counts from its own time on. Of several keys at one time, the last is used.
  const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (to == keys.begin()) {
    // Before the first key its value already holds, with no start to the span.
    span = {{-kForever, to->time}};
    return to->value;
  }
  const Key& from = *std::prev(to);
  // The ease belongs to the key that is approached: a stepped one leaves the earlier value
  // standing until its time comes. After the last key the value holds for good.
  if (to == keys.end() || to->ease == Ease::Step) {
    span = {{from.time, to == keys.end() ? kForever : to->time}};
    return from.value;
  }
  // Points at the key in `keys`, so the span is valid only as long as that list stays unchanged.
  span = {{from.time, to->time}, &*to};
  return ValueIn(span, time);
}

Asset<AnimationController> AnimationController::FromResource(std::string_view path) {
  const auto file = Assets::FindFile(path, ".json");
  return file ? ReadingAt(path, [&] { return FromText(ReadFile(*file)); }) : nullptr;
}

Asset<AnimationController> AnimationController::FromText(std::string_view text) {
  const auto read = JsonIo::As<ControllerText>(WithBase(*JsonIo::Parse(text)), kStrict);
  if (read.states.empty()) throw DataError("a controller needs a state");
  const auto controller = std::make_shared<AnimationController>();
  // All states exist before the first pointer to one is taken. Adding more afterwards could move
  // them and leave those pointers dangling.
  for (const auto& entry : read.states) controller->states.emplace_back().name = entry.first;
  for (AnimationState& state : controller->states) {
    ReadingAt(state.name, [&] {
      ReadClip(read.states.At(state.name), state);
      ReadTransitions(read.states.At(state.name), read.any, state, *controller);
    });
  }
  return controller;
}

std::uint32_t AnimationController::ParameterBit(std::string_view name) const {
  const auto found = std::ranges::find(parameters, name);
  // The third parameter declared has the value 4. An unknown name gives 0, by which `Declare`
  // knows that it is new.
  return found == parameters.end() ? 0 : 1u << (found - parameters.begin());
}

const AnimationState& AnimationController::State(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &AnimationState::name);
  if (found == states.end()) throw DataError("there is no state \"{}\"", name);
  return *found;
}
