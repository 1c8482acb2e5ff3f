/*
 * Shows damage as figures over the field and health as a bar over a boss. A hit calls `SetText`,
 * which places the enemy's figure and starts `Rise`; the last hit also sends the figure back to
 * its pool. Field points are turned into screen points by `ScreenPointOf`, so figures and bars
 * share one conversion.
 */
#include "battle/damage_numbers.h"

#include <algorithm>

#include "battle/ai_basics.h"
#include "battle/battle_state.h"
#include "battle/pools.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace {

constexpr float kFlashSeconds = 0.2f;
constexpr float kPlaceDegrees = 72;
constexpr Vec2 kEllipse{140, 20};
constexpr float kLingerSeconds = 0.1f;
constexpr Vec3 kBossBarOffset{0, 210, 0};
/// The head-up display's plate, level bar and weapon slots fill the top of the screen down to here.
constexpr float kHudBottom = 1640;
/// Room kept between a figure and the screen's side.
constexpr float kSideMargin = 12;

}  // namespace

Routine FlashRed(Ref<SpriteRenderer> picture) {
  picture->color = kRed;
  co_await Seconds(kFlashSeconds);
  // The enemy may have gone during the wait, so the picture is tested again.
  if (picture) picture->color = kWhite;
}

Vec3 ScreenPointOf(Vec3 point) { return {Vec2(Camera::Main()->WorldToScreen(point)), 0}; }

void AIHPUI::SetText(AiBasics& ai, int hp, bool criticalHit, bool isDeath) {
  if (!Object().IsActive()) return;
  ++count_;
  if (const auto picture = ai.Picture()) StartRoutine(FlashRed(picture));
  Text& text = Figure();
  text.SetColor(criticalHit ? kRed : kWhite);
  text.SetText(std::to_string(hp));
  // The text is set first, since the place depends on its measured width.
  SetObjPos(ai.Position(), text.Measure(text.GetText()));
  StartRoutine(Rise(ai.ai, isDeath));
}

Text& AIHPUI::Figure() {
  if (!text_) {
    text_ = Object().Require<Text>();
    rectTransform_ = Object().Require<UiRect>();
  }
  return *text_;
}

void AIHPUI::SetObjPos(Vec3 point, float width) {
  // Steps of 72 degrees return to the start after five hits. The first hit lies at 72 degrees,
  // about 133 to the right and 6 up.
  const float angle = glm::radians(count_ * kPlaceDegrees);
  Vec3 place = ScreenPointOf(point) + Vec3(kEllipse * Vec2(std::sin(angle), std::cos(angle)), 0);
  // The whole figure stays on screen and, all the way up its rise, below the head-up display.
  const float halfWidth = width / 2 + kSideMargin;
  place.x = std::clamp(place.x, halfWidth, kScreenSize.x - halfWidth);
  const float halfHeight = rectTransform_->Size().y / 2;
  // With a rise of 200 and a figure 60 high, the centre starts at 1410 at most, and its top edge
  // ends at 1640.
  place.y = std::min(place.y, kHudBottom - moveDistance - halfHeight);
  Object().SetPosition(place);
}

Routine AIHPUI::Rise(std::shared_ptr<AI> record, bool isDeath) {
  // Stops the rise of an earlier hit, which would otherwise pull the figure along its old path.
  Tween::KillAll(Object());
  Tween::MoveLocal(Object(), Axis::Y, Object().LocalPosition().y + moveDistance, moveDuration).SetEase(Ease::Linear);
  co_await Seconds(moveDuration);
  Figure().SetText("");
  if (!isDeath) co_return;
  co_await Seconds(kLingerSeconds);
  Figure().SetColor(kWhite);
  // The record lets go of the figure before the pool takes it, as the pool may hand it to another
  // enemy. The shared pointer keeps the record alive until then.
  record->HpText = nullptr;
  AIHPUtility::Instance().RecoveryPool(Object());
}

REGISTER_CLASS(AIHPUI);

void BossHPUI::Init(AiBasics& local) {
  local_ = local;
  Object().Require<Slider>().SetMax(local.ai->MaxHP);
  // Places and fills the bar at once instead of leaving it at its default until the next frame.
  OnFrame();
}

void BossHPUI::OnFrame() {
  // Covers a dying boss as well as one already removed, so the lines below can use `local_`.
  if (!IsLive(local_)) return Object().Destroy();
  Object().SetPosition(ScreenPointOf(local_->Position()) + kBossBarOffset);
  Object().Require<Slider>().SetValue(local_->ai->HP);
}

REGISTER_CLASS(BossHPUI);

void WallHUP::SetText(int attack) {
  const Vec3 base = GlobalData::WallHPUI->Position();
  Object().SetPosition(base + Vec3(0, 100, 0));
  Object().Require<Text>().SetText(fmt::format("-{}", attack));
  // Rises from 100 to 150 above the parent in 0.7 seconds, and the figure returns to its pool only
  // when that is done.
  Tween::Move(Object(), base + Vec3(0, 150, 0), 0.7f).OnComplete({this, [this] {
                                                                    WallHPUtility::Instance().RecoveryPool(Object());
                                                                  }});
}

REGISTER_CLASS(WallHUP);
