#include "ui/battle/flourish.h"

#include "engine/animation/tween.h"
#include "engine/scene/behaviour.h"

void Flourish::PopIn(SceneObject& object, float from, float delay) {
  constexpr float kSeconds = 0.3f;
  Tween::KillAll(object);
  object.SetLocalScale(Vec3(from));
  Tween::Scale(object, Vec3(1), kSeconds).SetEase(Ease::OutBack).SetDelay(delay).UseRealTime();
}

/// Keeps its object turning or swelling while it is enabled.
class IdleMotion final : public Behaviour {
 public:
  /// Degrees and the added share of its size, and the seconds that either takes.
  float turn = 0;
  float swell = 0;
  float seconds = 1;
  FIELDS(turn, swell, seconds)

 private:
  void OnEnable() override {
    if (turn != 0) Repeat(Tween::RotateBy(Object(), {0, 0, turn}, seconds).SetEase(Ease::Linear), LoopStyle::Restart);
    if (swell == 0) return;
    Object().SetLocalScale(Vec3(1));
    Repeat(Tween::Scale(Object(), Vec3(1 + swell), seconds).SetEase(Ease::InOutSine), LoopStyle::BackAndForth);
  }

  void Repeat(const Tween& tween, LoopStyle style) {
    tween.SetLoops(Tween::kForever, style).UseRealTime();
    AtDisable([tween] { tween.Kill(); });
  }
};
REGISTER_CLASS(IdleMotion);
