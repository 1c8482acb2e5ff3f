#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/animation/ease.h"
#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/tasks/task.h"

class Component;
class SceneObject;
class Text;
class UiRect;

enum class Axis { X, Y, Z };
enum class LoopStyle { Restart, BackAndForth };

/// A change of a value over game time, and the handle to it, which may be dropped:
///
///     Tween::Move(object, goal, 0.7f).SetEase(Ease::Linear).EndWith(*this).OnComplete({this, &Number::Recycle});
///
/// It begins at the next animation step, from the value that it finds then, and eases `OutQuad` unless told otherwise.
/// Tweens may overlap, and the youngest wins. One goes on while its object is inactive. It ends silently when it is
/// killed or its object destroyed: the value stays, no callback runs, and whoever awaits it ends too.
class Tween {
 public:
  static constexpr int kForever = -1;

  /// Stands for a tween that is over.
  Tween() = default;

  static Tween Move(SceneObject& object, Vec3 to, float seconds);
  static Tween Move(SceneObject& object, Axis axis, float to, float seconds);
  static Tween MoveLocal(SceneObject& object, Vec3 to, float seconds);
  static Tween MoveLocal(SceneObject& object, Axis axis, float to, float seconds);
  static Tween MoveAnchored(UiRect& rect, Vec2 to, float seconds);
  static Tween MoveAnchored(UiRect& rect, Axis axis, float to, float seconds);
  /// The shortest way to these angles in the world.
  static Tween Rotate(SceneObject& object, Vec3 eulerAngles, float seconds);
  /// About its own axes, by any number of full turns.
  static Tween RotateBy(SceneObject& object, Vec3 eulerAngles, float seconds);
  static Tween Scale(SceneObject& object, Vec3 to, float seconds);
  /// The opacity of a renderer, an image, a text or a page group.
  static Tween Fade(Component& visual, float to, float seconds);
  /// The colour of a renderer, an image or a text.
  static Tween Tint(Component& visual, Color to, float seconds);
  /// Shows `content` character by character, at an even pace.
  static Tween Type(Text& text, std::string content, float seconds);
  static Tween Value(SceneObject& owner, float from, float to, float seconds, Callback<float> set);
  /// Empty, to be filled in the same frame.
  static Tween Sequence(SceneObject& owner);

  // For a sequence, which takes over the tweens that it is given. Their loops must be finite.
  /// After all that the sequence holds so far.
  Tween Append(const Tween& tween) const;
  /// Together with what was appended last.
  Tween Join(const Tween& tween) const;
  Tween AppendDelay(float seconds) const;
  Tween AppendCall(Callback<> call) const;

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// A sequence can only restart.
  Tween SetLoops(int count, LoopStyle style = LoopStyle::Restart) const;
  /// Goes on during a pause and ignores the game's speed.
  Tween UseRealTime() const;
  /// Ends it silently with the token. On a pooled object, give the component of the present use.
  Tween EndWith(CancelToken token) const;
  Tween OnComplete(Callback<> callback) const;

  bool IsRunning() const;
  void Kill() const;
  /// Kills the tweens of the object and of its components.
  static void KillAll(const SceneObject& object);

  /// `co_await tween` goes on after the completion callbacks.
  auto operator co_await() const { return Finished().operator co_await(); }

  // For the engine's frame.
  static void StepAll();
  static void Clear();

  /// What a kind of tween changes: it reads the starting value as the tween begins, and then sets a share of the way
  /// from that to the goal.
  class Change {
   public:
    Change() = default;
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;
    virtual ~Change() = default;

    virtual void Begin() = 0;
    virtual void Show(float share) = 0;

    /// Tweens are made by the hundred a second, so their changes come from a store of freed memory.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;
  };

 private:
  class Run;

  /// A sequence or a delay changes nothing.
  Tween(SceneObject& object, float seconds, std::unique_ptr<Change> change);
  Task<> Finished() const;

  std::shared_ptr<Run> run_;
};
