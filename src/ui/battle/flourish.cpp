/*
 * Springs an object to scale 1, first killing its running tweens so that none fights the new one.
 */
#include "ui/battle/flourish.h"

#include "engine/animation/tween.h"

void Flourish::PopIn(SceneObject& object, float from, float delay) {
  constexpr float kSeconds = 0.3f;
  Tween::KillAll(object);
  object.SetLocalScale(Vec3(from));
  Tween::Scale(object, Vec3(1), kSeconds).SetEase(Ease::OutBack).SetDelay(delay).UseRealTime();
}
