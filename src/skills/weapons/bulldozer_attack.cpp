#include <algorithm>

#include "skills/offer.h"
#include "skills/weapons/weapon_entity.h"

namespace {

constexpr float kSeconds = 12.5f;
constexpr int kFireWheel = 1090;

}  // namespace

/// The bulldozer: it drives straight on and runs every enemy in its way over once, pushing it back before the damage,
/// until it leaves the field or its time is up. With the fire wheel it also puts the weapon's status effects on the
/// first enemy of each kind that it strikes.
class BulldozerAttack final : public WeaponEntity {
 public:
  BulldozerAttack()
      : WeaponEntity({.hitsDead = true,
                      .critical = CriticalForm::Multiple,
                      .knockBack = When::BeforeDamage,
                      .followUps = FollowUps::Never,
                      .limitsPenetration = false},
                     kSeconds) {}

 private:
  void OnLaunch() override {
    triggerAIId.clear();
    IsNeedChangeSkillEntiy();
    PlayEffect("au_skill_05_01");
  }

  void IsNeedChangeSkillEntiy() {
    currLock = GlobalData::GetAdvanceSkill(*basicsSkill, kFireWheel) != nullptr;
    ShowOtherModel(currLock);
  }

  void BeforeDamage(Blow&) override { Log::Info("独轮冲锋击退:{}", basicsSkill->Repel); }

  void OnHit(Blow& blow) override {
    if (!currLock || !blow.enemy || std::ranges::find(triggerAIId, blow.enemy->ai->ID) != triggerAIId.end()) return;
    triggerAIId.push_back(blow.enemy->ai->ID);
    TriggerFireWhell(*blow.enemy);
  }

  void TriggerFireWhell(AiBasics& enemy) const {
    if (!GlobalData::GetAdvanceSkill(*basicsSkill, kFireWheel)) return;
    Log::Info("触发推土火轮");
    basicsSkill->TriggerEffectToObject(enemy);
  }

  /// The side walls let it pass, and the reflectors beside them end it; anything else at the edge ends it too.
  void OnObstacle(SceneObject& other) override {
    const std::string_view name = other.Name();
    if (other.Layer() == Layers::kEdge) {
      Log::Info("推土机-到达屏幕外面了11");
      if (name != "Cube (3)" && name != "Cube (2)") Recycle();
    } else if (other.Layer() == Layers::kReflector) {
      Log::Info("推土机-到达屏幕外面了15");
      if (name == "Cube (22)" || name == "Cube (33)") Recycle();
    }
  }

  void OnTriggerExit(SceneObject& other) override {
    if (other.Layer() == Layers::kEdge) Log::Info("推土机-到达屏幕外面了");
  }

  void OnLifeEnd() override {
    Log::Info("独轮消失的");
    Recycle();
  }

  bool currLock = false;
  /// The kinds of enemy that have had the fire wheel's effects from this bulldozer.
  std::vector<int> triggerAIId;
};
REGISTER_CLASS(BulldozerAttack);
