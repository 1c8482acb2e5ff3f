/*
 * Starts endless tweens on enable and has each killed on disable.
 */
#include "ui/battle/idle_motion.h"

REGISTER_CLASS(IdleMotion);

void IdleMotion::OnEnable() {
  if (turn != 0) Repeat(Tween::RotateBy(Object(), {0, 0, turn}, seconds).SetEase(Ease::Linear), LoopStyle::Restart);
  if (swell == 0) return;
  // A disable can stop the swell midway, so it starts again from full size.
  Object().SetLocalScale(Vec3(1));
  Repeat(Tween::Scale(Object(), Vec3(1 + swell), seconds).SetEase(Ease::InOutSine), LoopStyle::BackAndForth);
}

void IdleMotion::Repeat(const Tween& tween, LoopStyle style) {
  tween.SetLoops(Tween::kForever, style).UseRealTime();
  AtDisable([tween] { tween.Kill(); });
}
