#pragma once

#include <vector>

#include "config/records/skill.h"
#include "engine/core/callback.h"
#include "engine/scene/template.h"
#include "engine/tasks/task.h"
#include "skills/skill_interfaces.h"

/// How an upgrade hooks into a weapon: it is told of the entity and the enemy that met. Both stand for one use of a
/// pooled object, and either may have ended by the time of a death callback.
using HitCallback = Callback<const Place&, const Enemy&>;
using HitCallbacks = CallbackList<const Place&, const Enemy&>;

/// One weapon in one battle: a copy of its row, its cooldown, its upgrades and the callbacks that they have hung on it.
/// Entities in flight share it, so an upgrade acts on them at once. Ultimates, chain skills and assistants' buffs are
/// such records too.
class BasicsSkill final : public CardOf<Skill>, public std::enable_shared_from_this<BasicsSkill> {
 public:
  /// Removes its upgrade scripts, so those of a chain's copy go with its last entity.
  ~BasicsSkill() override;

  /// Readies a fresh copy: applies its passives, and fills its pool of upgrades.
  void Init();
  bool IsWeapon() const { return SkillType == 1; }

  void SetData(bool isAdd) override;
  UpgradePtr GetAdvancedSkill() override { return nullptr; }

  /// Takes an exhausted upgrade out of the offer. What it changed stays.
  void RemoveAdvancedSkill(const AdvancedSkill& advancedSkill);

  /// Lists a record once. Two copies of one row are two records.
  void SetEffects(const EffectPtr& effect);
  /// Puts on the enemy each of its effects whose class was not there when the call began, and makes that the enemy's
  /// latest.
  void TriggerEffectToObject(AiBasics& hitObject) { PutEffectsOn(hitObject, true); }
  void PutEffectsOn(AiBasics& enemy, bool becomeLatest);

  void SetHitAction(HitCallback callback) { HitAiCallBack.Add(std::move(callback)); }
  void RemoveHit(const HitCallback& callback) { HitAiCallBack.Remove(callback); }
  void SetDeathAction(HitCallback callback) { DeathCallBack.Add(std::move(callback)); }
  void RemoveDeath(const HitCallback& callback) { DeathCallBack.Remove(callback); }
  void SetDivisionHitAction(HitCallback callback) { DivisionHitCallBack.Add(std::move(callback)); }
  void RemoveDivision(const HitCallback& callback) { DivisionHitCallBack.Remove(callback); }
  void SetHitKillAction(HitCallback callback) { HitKillCallBack.Add(std::move(callback)); }
  void RemoveHitKill(const HitCallback& callback) { HitKillCallBack.Remove(callback); }
  void SetScaleObj(Callback<SceneObject&> callback) { ScaleObj = std::move(callback); }

  void SetAttNumber(int number) { attNumber = SaturatingAdd(attNumber, number); }
  int GetAttNumber() const { return attNumber; }

  // Firing.

  /// Advances the cooldown, and fires once it is full and an enemy is within reach. `lately` marks a chain, which does
  /// not wait for the gate and aims at the nearest enemies wherever they are.
  void CalculatedCoolingTime(float time, const Place& trs, bool lately);
  /// One volley: `AttackCount` shots at one point, 90 ms of real time apart.
  Task<> AttackTargent(Vec3 targent, Place trs, int currIndex);
  void SingleAttack(const Place& pos) { AttackTargent(pos.LastPosition(), pos, -1); }
  /// One shot of volley `currIndex`: an entity from the pool, placed and launched as `ReleaseType` says.
  void Attack(Vec3 point, const Place& trs, int currIndex);
  /// Restarts the cooldown. With release types 3, 6, 8 and 9 that is up to the entity.
  void SetTime();
  /// The cooldown's progress, 0 to 100.
  float SetGlobalTime() const { return times >= SkillCooldown ? 100 : times / SkillCooldown * 100; }

  Asset<Template> SkillObject;
  /// Seconds since the cooldown began.
  float times = 0;
  /// A firing is in progress.
  bool startAttack = false;
  /// Shots to a volley, and volleys to a firing.
  int AttackCount = 1;
  int TrajectoryCount = 1;
  /// `DamageValue` as it was when the weapon was readied.
  int AttNumber = 0;
  /// The damage dealt in this battle.
  int attNumber = 0;
  /// The level that its slot shows.
  int UpCount = 1;
  /// A status effect fired it, so its own hits fire no such skill.
  bool isReleased = false;

  /// The upgrades that can still be offered, those that the lobby has unlocked, and those taken with their ids.
  std::vector<UpgradePtr> advanSkills;
  std::vector<UpgradePtr> unlockAd;
  std::vector<UpgradePtr> alreadyAdvanSkill;
  std::vector<int> alReadyUpraList;
  OrderedMap<int, std::vector<UpgradePtr>> SimilarAdhesiveAdvancedSkill;
  /// The scripts of its upgrades, on the commander's object.
  std::vector<Ref<Component>> scripts;
  std::vector<EffectPtr> Effects;

  // What upgrades set.

  float EntiyScale = 1;
  /// Its entities split, show their other model, bounce off the screen's edges.
  bool advanceDivision = false;
  bool changeEntiy = false;
  bool isReflectDirection = false;
  int DivisionDamage = 0;
  int DivisionSpeed = 0;
  /// The beam sweeps, reflects while this is above 0, and strafes: 1 is on, and each firing makes that 2.
  bool isRotate = false;
  int ReflectBackCount = 0;
  int OpenStrafingStep = 0;
  /// The sectors of the net.
  int generateCount = 5;

  /// At every hit; when an enemy that was hit dies; at a follow-up's hit; at an entity's first hit or its kill.
  HitCallbacks HitAiCallBack;
  HitCallbacks DeathCallBack;
  HitCallbacks DivisionHitCallBack;
  HitCallbacks HitKillCallBack;
  /// Runs on each entity that is placed with release type 2, 3, 7 or 8.
  Callback<SceneObject&> ScaleObj;

 private:
  void ApplyPassives();
  void FillPickPool();
  bool PassesGate(float time);
  Task<> Fire(Place trs, bool lately);

  /// The enemies that this firing has aimed at.
  std::vector<Enemy> detections_;
  /// Time gathered since reach was last tested.
  float timeCD_ = 0;
};

/// The ids of the skills that code treats in a way of their own.
namespace SkillId {

inline constexpr int kDrone = 4;
inline constexpr int kWheel = 5;
inline constexpr int kFireDragon = 6;
inline constexpr int kMouseRocket = 7;
inline constexpr int kGlueMine = 8;
inline constexpr int kAirDrop = 10;
inline constexpr int kAirship = 11;
inline constexpr int kNet = 12;
inline constexpr int kCarrier = 14;
inline constexpr int kVortex = 15;
/// Up to here, level-ups offer a skill as a new weapon.
inline constexpr int kLastOffered = 100;
inline constexpr int kCombustionPit = 801;
inline constexpr int kLittleFireDragon = 802;
inline constexpr int kDeathCurrent = 803;
inline constexpr int kGelPurgatory = 1002;
inline constexpr int kJetOilDragon = 1041;
/// The musket's two upgrades that make its bullets split (`advanceDivision`).
inline constexpr int kDivision = 1006;
inline constexpr int kOtherDivision = 1007;

}  // namespace SkillId

enum class ChainKind { Plain, Released };

namespace GlobalData {

/// The cooldown progress of each weapon that a player owns.
inline OrderedMap<SkillPtr, float> skillTime;
inline void SetSkillTime(const SkillPtr& weapon, float percent) { skillTime[weapon] = percent; }
inline const OrderedMap<SkillPtr, float>& GetSkillTime() { return skillTime; }

/// Fires a fresh copy of the skill once, at the enemies nearest to `source`. It needs no host: `source` may have ended,
/// and the firing lasts as long as the battle. An unknown id fires nothing.
void FireChain(int skillId, const Place& source, ChainKind kind = ChainKind::Plain);

}  // namespace GlobalData

namespace GlobalSkillData {

inline OrderedMap<int, SkillPtr> GreatMoveSkill;
/// Files the upgrade under `num` in the weapon, once.
void AddOperationSimilarEffect(BasicsSkill& basicsSkill, const UpgradePtr& advancedSkill, int num);

}  // namespace GlobalSkillData
