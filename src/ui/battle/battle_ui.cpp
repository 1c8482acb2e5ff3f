/*
 * Drives the head-up display, mostly from events. Showing it slides the lobby's bars away, empties
 * the weapon slots and has the players created, and skill events fill the slots in the order they
 * arrive. Entering the battle sets `GameStatus`, which lets the ultimate cool down and lets taps
 * aim. `ReflshMaster` loads the ultimate, `TriggerMasterStroke` fires it and `CoolDown` times it,
 * all three changing its state through `SetCooling`. The aiming marker is a single object, renewed
 * between battles and published through `GlobalBaseData`.
 */
#include "ui/battle/battle_ui.h"

#include "battle/ai_basics.h"
#include "battle/battle_screens.h"
#include "battle/battle_state.h"
#include "config/global_base_data.h"
#include "config/global_cache_data.h"
#include "config/grants.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/device/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "framework/audio_manager.h"
#include "framework/events/lobby_events.h"
#include "framework/prefab_utility.h"
#include "framework/resources.h"
#include "framework/ui_ctrl.h"
#include "framework/ui_mgr.h"
#include "services/analytics_data.h"
#include "skills/basics_skill.h"
#include "ui/battle/flourish.h"

REGISTER_CLASS(BattleSkillUI);
REGISTER_CLASS(BattleUI);

namespace {

constexpr float kBarSlide = 500;
constexpr float kBannerSeconds = 3;
constexpr float kMarkerScale = 0.6f;
constexpr float kBossMarkerScale = 0.5f;
constexpr int kFirstUltimate = 1001;
constexpr int kLastUltimate = 1003;

void Slide(UiRect& bar, float y) {
  // A bar called back while it is still leaving would otherwise have two tweens pulling at its y.
  Tween::KillAll(bar.Object());
  Tween::MoveAnchored(bar, Axis::Y, y, BattleUI::kBarSlideSeconds).UseRealTime();
}

void PlayUltimateSound(int id) {
  // Other ids have no sound here. Id 1002 plays "au_bigskill_02_01".
  if (id < kFirstUltimate || id > kLastUltimate) return;
  AudioManager::Instance()->PlaySound(fmt::format("au_bigskill_{:02}_01", id - kFirstUltimate + 1),
                                      GlobalBaseData::Music);
}

}  // namespace

void BattleSkillUI::SetSkill(SkillPtr weapon) {
  skill_ = weapon;
  img_SkillIcon->sprite =
      UIObjectUtility::GetSpriteInTexture(fmt::format("Testure/ui/teamui/a_right_00{}", weapon->ID));
  SetOpen(true);
  Flourish::PopIn(Object(), 1.5f);
}

void BattleSkillUI::SetOpen(bool isOpen) {
  // `SetSkill` stores the weapon before it opens the slot, so only closing may clear it.
  if (!isOpen) skill_.reset();
  img_SkillIcon->SetEnabled(isOpen);
  img_SkillCD->SetEnabled(isOpen);
  text_SkillCount->SetEnabled(isOpen);
  text_SkillCount->SetText("");
}

void BattleSkillUI::OnFrame() {
  // Once the battle has let go of the weapon, the lock fails and the slot just stops updating.
  const SkillPtr weapon = skill_.lock();
  if (!weapon) return;
  // The stored value is a percentage: 25 leaves three quarters of the cover. Without an entry the
  // cover stays as it was.
  if (const float* percent = GlobalData::skillTime.Find(weapon)) img_SkillCD->fillAmount = 1 - *percent / 100;
  text_SkillCount->SetText(weapon->UpCount > 0 ? std::to_string(weapon->UpCount) : "");
}

void BattleUI::OnCreate() {
  // The resting heights are read once, before any slide. Reading them later could catch a bar
  // halfway and shift the place it returns to.
  bottomBarY_ = endTrsform->AnchoredPosition().y;
  topBarY_ = HeardTrsform->AnchoredPosition().y;
  masterCD_ = masterStroke->Object().Child(1).Require<Image>();
}

void BattleUI::OnEnable() {
  RenewMarker();
  ReflshMaster();
  EventCenter::ListenWhileEnabled<ShowBattleUIEvent>(this, &BattleUI::OnShowBattleUI);
  EventCenter::ListenWhileEnabled<SetGlobalSkillEvent>(this, &BattleUI::OnSetGlobalSkill);
  EventCenter::ListenWhileEnabled<EnterBattleEvent>(this, &BattleUI::MoveMasterStroke);
  EventCenter::ListenWhileEnabled<MasterStrokeEvent>(this, &BattleUI::ReflshMaster);
  EventCenter::ListenWhileEnabled<GameEndUI>(this, &BattleUI::GameStatus);
  // This shows the controls without `ReflshMaster`, which would end a running cooldown.
  EventCenter::ListenWhileEnabled<ReviveEvent>(this, [this] { ShowControls(true, "ShowSpeed"); });
  EventCenter::ListenWhileEnabled<SetGiveUpEvent>(this, &BattleUI::PopUp);
  EventCenter::ListenWhileEnabled<BoosAniEvent>(this, &BattleUI::BoolGoAni);
  ClickWhileEnabled(*masterStroke, this, &BattleUI::TriggerMasterStroke);
  ClickWhileEnabled(*givUp, this, &BattleUI::PopUp);
}

void BattleUI::OnFrame() {
  // `stroke_` is set only once an ultimate has been fired, and `ReflshMaster` clears it, so
  // `CoolDown` can count on `basicsSkill_`.
  if (stroke_ && GlobalData::GameStatus) CoolDown();
  if (isOn_) ShowHeader();
  if (Input::WasPointerPressed() && GlobalData::GameStatus && !GlobalData::IsSelectSkill) AimAtPointer();
}

void BattleUI::OnShowBattleUI(const ShowBattleUIEvent& event) {
  isOn_ = event.Ison;
  battleMasterBack->SetShown(isOn_);
  battleBack->SetShown(isOn_);
  backage->SetEnabled(!isOn_);
  SlideLobbyBars(isOn_);
  if (!isOn_) {
    Log::Info("初始的-设置顶部玩家数据位置的:{}", ToString(HeardTrsform->Position()));
    // The teardown destroys a marker that rides on an enemy.
    return RenewMarker();
  }
  // Emptied before the players are created, so that the skills announced from then on fill the
  // slots from the first.
  for (const Ref<BattleSkillUI>& slot : skillUiList) slot->ClosePage();
  skillIndex_ = 0;
  if (event.IsEndLess) EventCenter::TriggerEvent(EnterEndlessEvent{true});
  playerManger->CreatePlayer(event.AssistantArray);
}

void BattleUI::SlideLobbyBars(bool isAway) {
  const float distance = isAway ? kBarSlide : 0;
  // The bars part: with a distance of 500, a bottom bar that rests at 40 goes to -460, and the top
  // bar rises by as much. A distance of 0 brings both home.
  Slide(*endTrsform, bottomBarY_ - distance);
  Slide(*HeardTrsform, topBarY_ + distance);
}

void BattleUI::OnSetGlobalSkill(const SetGlobalSkillEvent& event) {
  // Skills beyond the last slot are not shown.
  if (skillIndex_ >= skillUiList.size()) return;
  Log::Info("第{}技能是{}", skillIndex_, event.BasicsSkill->Name);
  skillUiList[skillIndex_++]->SetSkill(event.BasicsSkill);
}

void BattleUI::MoveMasterStroke() {
  Log::Info("MoveMasterStroke-进入战斗状态的:{}   stroke:{}", GlobalData::levelId, stroke_);
  RenewMarker();
  GlobalData::GameStatus = true;
  // Also ends any cooldown left from before, so a battle starts with the ultimate ready.
  ReflshMaster();
}

void BattleUI::ShowControls(bool isShown, std::string_view overlayOperation) {
  UIMgr::Instance().ShowUIViewNew("Prefab/UI/GameGiveUp", overlayOperation, {}, isShown);
  masterStroke->Object().SetActive(isShown && basicsSkill_);
  // The boss banner goes with the controls and is not brought back with them.
  if (!isShown) BoolGoAni({false});
}

void BattleUI::PopUp() {
  if (BattleScreens::OpenPause()) pause->Show();
}

void BattleUI::BoolGoAni(const BoosAniEvent& event) {
  // Without this, a banner shown again after 2 s would be hidden by the first countdown, 1 s
  // later.
  banner_.Stop();
  obj_bossAni->SetActive(event.isShow);
  if (!event.isShow) return;
  Flourish::PopIn(*obj_bossAni, 2);
  banner_ = StartRoutine(HideBannerLater());
}

Routine BattleUI::HideBannerLater() {
  co_await Seconds(kBannerSeconds);
  obj_bossAni->SetActive(false);
}

void BattleUI::ShowHeader() {
  using namespace GlobalData;
  const int total = GetTotalWave(), seconds = TruncateToInt(GlobalTime);
  // The wave counter may pass the total, and the label then stays at the last wave.
  text_Wave->SetText(IsEndLess ? std::to_string(EndLessCount)
                               : fmt::format("{}/{}", std::min(waveNumber, total), total));
  text_LevelName->SetText(IsEndLess ? "第?关" : fmt::format("{}.{}", levelId, name));
  // Minutes wrap at the hour: 3725 s reads "02:05".
  text_Timer->SetText(fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60));
}

void BattleUI::ReflshMaster() {
  // The id is also kept globally, where `TriggerMasterStroke` reads it for the sound. Zero or less
  // means that no ultimate is chosen.
  const int id = GlobalData::GreateSkillId = Preferences::GetInt("GreateSkillId", -1);
  Log::Info("ReflshMaster:{}", id);
  basicsSkill_ = id > 0 ? GlobalCacheData::GetBasicsSkillData(id, true) : nullptr;
  // Comes before the early return, so that no cooldown goes on without a skill.
  SetCooling(false);
  SceneObject& button = masterStroke->Object();
  button.SetActive(basicsSkill_ != nullptr);
  if (!basicsSkill_) return;
  button.Child(0).Require<Text>().SetText(basicsSkill_->Name);
  Image& picture = button.Require<Image>();
  picture.sprite = UIObjectUtility::GetSpriteInTexture(fmt::format("Testure/ui/Campsite/ui_baolei_{}", id));
  picture.SetNativeSize();
  // The cover takes the button's own picture, so its fill follows the same outline.
  masterCD_->sprite = picture.sprite;
}

void BattleUI::TriggerMasterStroke() {
  Log::Info("触发大招:{}", stroke_);
  // A press counts for nothing during the cooldown or while a battle screen is open.
  if (stroke_ || BattleScreens::IsOpen()) return;
  PlayUltimateSound(GlobalData::GreateSkillId);
  GlobalData::IsRepleaseMasteron = true;
  basicsSkill_->Attack(skillPoint->Position(), skillPoint, -1);
  SetCooling(true);
  AnalyticsData::Instance().SetEventData("MainCannon");
}

void BattleUI::CoolDown() {
  time_ += Time::Delta();
  const float cooldown = basicsSkill_->SkillCooldown;
  // At 5 s of a 20 s cooldown the cover is three quarters full.
  if (time_ < cooldown) masterCD_->fillAmount = 1 - time_ / cooldown;
  if (time_ <= cooldown) return;
  SetCooling(false);
  Flourish::PopIn(masterStroke->Object(), 1.3f);
}

void BattleUI::SetCooling(bool isCooling) {
  stroke_ = isCooling;
  // Both directions start from zero time and a full cover, so the next cooldown inherits nothing
  // from the last.
  time_ = 0;
  masterCD_->fillAmount = 1;
  masterCD_->Object().SetActive(isCooling);
}

void BattleUI::RenewMarker() {
  if (aimingObj_) aimingObj_->DestroyNow();
  aimingObj_ = Instantiate(PrefabUtility::GetPrefabInPath("Prefab/Effect/Aiming"), Vec3());
  aimingObj_->SetActive(false);
  // Both published references are dropped with the old marker, so they do not point at a target
  // from before.
  GlobalBaseData::ClickAimingObj = GlobalBaseData::ClickAIObj = nullptr;
}

void BattleUI::AimAtPointer() {
  const ScreenRay ray = Camera::Main()->RayThrough(Input::PointerPosition());
  const auto hit = Physics::Raycast(ray.origin, ray.direction);
  // Only the ray's one hit counts, so a tap that meets something of another layer first aims at
  // nothing.
  if (hit && hit->object->Layer() == Layers::kEnemy) Mark(*hit->object);
}

void BattleUI::Mark(SceneObject& target) {
  Log::Info("点击到怪物，位置：{}   name:{}", ToString(target.Position()), target.Name());
  // As a child of its target, the marker moves along with it.
  aimingObj_->SetParent(target);
  aimingObj_->SetPosition(target.Position());
  aimingObj_->SetActive(true);
  GlobalBaseData::ClickAimingObj = aimingObj_;
  GlobalBaseData::ClickAIObj = target;

  // The old target loses its flag before the new one gets it. Tapping the same enemy twice
  // therefore leaves it flagged.
  if (aimedAt_) aimedAt_->isAiming = false;
  aimedAt_ = target.Get<AiBasics>();
  // A target without `AiBasics` still carries the marker and stays published, but gets no flag and
  // no scale.
  if (!aimedAt_) return;
  Log::Info("点中的是怪物");
  aimedAt_->isAiming = true;
  const bool isBoss = aimedAt_->ai->IsBoss;
  aimingObj_->SetLocalScale(Vec3(isBoss ? kBossMarkerScale : kMarkerScale));
  if (isBoss && target.ChildCount() > 1) aimingObj_->SetPosition(target.Child(1).Position());
}
