/*
 * Shows the state of the city wall through its picture, a figure, a bar and a flash. A hit goes
 * through JudgeHpChange, which shows the number, raises WallDamageEvent for the flash and picks
 * the picture anew. The figure and the bar need no event, since CityWallCollider reads the shared
 * Wall on every frame.
 */
#include "battle/wall.h"

#include "battle/battle_state.h"
#include "battle/damage_numbers.h"
#include "battle/pools.h"
#include "config/global_cache_data.h"
#include "engine/core/log.h"
#include "engine/render/renderers.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/prefab_utility.h"
#include "framework/resources.h"

namespace {

constexpr Vec3 kFigureOffset{100, -120, 0};
constexpr Color kFigureColor{0, 1, 0, 1};

// The bounds are inclusive and tested from the top. A health of 149 out of 200 is 74.5 percent,
// truncated to 74, which gives the second picture; a negative percentage gives the last.
const char* PictureFor(int percent) {
  if (percent >= 75) return "Testure/bg/bg_qiang_001";
  if (percent >= 50) return "Testure/bg/bg_qiang_002";
  if (percent >= 25) return "Testure/bg/bg_qiang_003";
  return "Testure/bg/bg_qiang_004";
}

}  // namespace

// This has to run before any hit is shown: Percent divides by MaxHP, and RefreshPicture writes
// through wallImage_.
void Wall::InitHp() {
  HP = MaxHP = GlobalCacheData::GetIntConstant(GameConstants::kWallHealth);
  wallImage_ = SceneObject::Require("bg_qiang_001").Require<SpriteRenderer>();
  RefreshPicture();
  Log::Info("城墙血量：{}   percent:{}", HP, MaxHP);
}

void Wall::JudgeHpChange(int num) {
  WallHPUtility::Instance().GetPrefabInID().Require<WallHUP>().SetText(num);
  EventCenter::TriggerEvent<WallDamageEvent>();
  RefreshPicture();
}

void Wall::RefreshPicture() { wallImage_->sprite = UIObjectUtility::GetSpriteInTexture(PictureFor(Percent())); }

void Wall::SetMapBg(std::string_view path) {
  // The renderer is looked up only while the handle tests false, so later calls reuse it.
  if (!mapBg_) mapBg_ = SceneObject::Require("bg_001").Require<SpriteRenderer>();
  Log::Info("关卡-SetMapBg:{}", mapBg_->Object().Name());
  mapBg_->sprite = UIObjectUtility::GetSpriteInTexture(path);
}

void CityWallCollider::Init() {
  text_ = Instantiate(PrefabUtility::GetWallPrefab(), *GlobalData::WallHP);
  // The figure is placed once, from the wall's screen point at this moment; UpdateHp changes only
  // its text.
  text_->SetPosition(ScreenPointOf(Position()) + kFigureOffset);
  text_->Require<Text>().SetColor(kFigureColor);
  wallHp_ = SceneObject::Require("WallHp").Require<Slider>();
  UpdateHp();
}

void CityWallCollider::UpdateHp() {
  const Wall& wall = Wall::Instance();
  // The last blow may take it below 0; a fallen wall reads 0.
  text_->Require<Text>().SetText(std::to_string(std::max(wall.HP, 0)));
  // The maximum first, since an upgrade may have raised it, and the value is clamped to it.
  if (wallHp_->Max() != static_cast<float>(wall.MaxHP)) wallHp_->SetMax(wall.MaxHP);
  wallHp_->SetValue(wall.HP);
}

void CityWallCollider::OnDestroy() {
  // The figure was created under GlobalData::WallHP and not under this object, so it is destroyed
  // separately. The test covers a teardown without Init.
  if (text_) text_->Destroy();
}

/// Flashes the wall's picture at a hit, unless it is flashing already.
class WallEntiy final : public Behaviour {
 private:
  void OnEnable() override { EventCenter::ListenWhileEnabled<WallDamageEvent>(this, &WallEntiy::Flash); }
  void Flash() {
    if (!flash_.IsRunning()) flash_ = StartRoutine(FlashRed(Object().Get<SpriteRenderer>()));
  }

  RoutineHandle flash_;
};
REGISTER_CLASS(WallEntiy);
