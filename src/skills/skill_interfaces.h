#pragma once

#include <string>

#include "battle/records.h"

/// The interfaces through which components are driven once a table has attached them by their class name.

/// A weapon's entity, an ultimate or an upgrade script.
class ISkillInit {
 public:
  /// `type` is the weapon. An upgrade script also gets its upgrade, and `isAdd` when that is a permanent passive.
  virtual void Init(const SkillPtr& type, Vec3 targetPos, bool isAdd, const UpgradePtr& newType) = 0;
  /// The same upgrade has been picked again.
  virtual void LevelUp(bool /*isAdd*/) {}
  virtual void SetObjectData() {}
  /// The launcher has placed the entity: release types 2, 3, 6 and 9.
  virtual void Attack(Vec3 /*point*/, bool /*init*/) {}
  virtual SkillPtr GetBasicsSkill() const = 0;

 protected:
  ~ISkillInit() = default;
};

/// An entity that an upgrade spawns.
class IAdvanceSkill {
 public:
  virtual void Init(const SkillPtr& type, Vec3 pos, const UpgradePtr& newType) = 0;
  virtual SkillPtr GetBasicsSkill() const = 0;

 protected:
  ~IAdvanceSkill() = default;
};

/// An assistant's buff, applied when the battle starts.
class IAssistantSkill {
 public:
  virtual void Init(const SkillPtr& type, Player& newType) = 0;

 protected:
  ~IAssistantSkill() = default;
};

/// A status effect on an enemy.
class IEffectInit {
 public:
  virtual void Init(const EffectPtr& type, const SkillPtr& basicsSkill) = 0;
  virtual void TriggerEffect() = 0;
  /// Ends the effect's visual.
  virtual void EnableEffect() = 0;
  virtual void Interrupt() {}

 protected:
  ~IEffectInit() = default;
};

/// An enemy's shot.
class IAIAttack {
 public:
  virtual void Init(const std::shared_ptr<AI>& type, Vec3 targetPos) = 0;

 protected:
  ~IAIAttack() = default;
};

/// A child of chain lightning.
class IFissionAttack {
 public:
  virtual void SetNumber(int number, const Enemy& ai, const SkillPtr& basicsSkill) = 0;

 protected:
  ~IFissionAttack() = default;
};

/// A chip's behaviour. Chips only change numbers, so there is none.
class IEquipPro {
 public:
  virtual void Init(const SkillPtr& type, class SceneObject& newType) = 0;
  virtual SkillPtr GetBasicsSkill() const = 0;

 protected:
  ~IEquipPro() = default;
};

/// One card of a level-up offer: a new weapon, or an upgrade.
class ISkillUp {
 public:
  /// Takes the card.
  virtual void SetData(bool isAdd) = 0;
  virtual int GetID() const = 0;
  virtual std::string GetText() const = 0;
  virtual std::string GetTexture() const = 0;
  virtual std::string GetName() const = 0;
  std::string GetTextPath() const { return GetTexture(); }
  /// Null for a weapon.
  virtual UpgradePtr GetAdvancedSkill() = 0;

 protected:
  ~ISkillUp() = default;
};

/// What a card shows of its row.
template <class Row>
class CardOf : public Row, public ISkillUp {
 public:
  virtual ~CardOf() = default;

  int GetID() const final { return Row::ID; }
  std::string GetText() const final { return Row::Description; }
  std::string GetTexture() const final { return Row::TexturePath; }
  std::string GetName() const final { return Row::Name; }
};
