/*
 * Builds weapons with known numbers and applies upgrade rows to them, so that tests can compare
 * exact results. GiveRound edits the battle's row and then gives the weapon, Hold also stops it
 * from firing by itself, and Take makes a card and picks it level by level.
 */
#include "support/upgrade_test.h"

CardFigures::CardFigures(int weaponId, std::vector<Card> cards) : weaponId(weaponId), cards(std::move(cards)) {
  // Stores a copy, so defining an object is enough to register its figures.
  All().push_back(*this);
}

std::vector<CardFigures>& CardFigures::All() {
  // Created on first use, so figures defined as globals in different source files can register in
  // whatever order they are initialized.
  static std::vector<CardFigures> all;
  return all;
}

void UpgradeTest::SetUp() {
  BattleTest::SetUp();
  StartArena();
}

SkillPtr UpgradeTest::GiveRound(int weaponId) {
  const auto row = GlobalCacheData::EditSkillForBattle(weaponId);
  if (!row) throw DataError("there is no skill {}", weaponId);
  // The row is changed before Give, since the weapon is made from it.
  row->DamageValue = row->CriticalHitDamage = 100;
  row->RangeInjury = row->CallDamage = 50;
  row->FlightSpeed = row->CriticalHitChance = row->Repel = row->SustainedTime = row->CallAttackRange = 10;
  row->SkillCooldown = 4;
  row->SkillRange = row->EjectionNumber = row->CallNum = 2;
  row->PenetrationQuantity = 1;
  row->NumberOfInjuries = 0;
  return Give(weaponId);
}

SkillPtr UpgradeTest::Hold(int weaponId) {
  const SkillPtr weapon = GiveRound(weaponId);
  // No distance to a target is below zero, so the weapon finds none in range by itself.
  weapon->ReleaseDistance = -1;
  return weapon;
}

UpgradePtr UpgradeTest::MakeCard(const SkillPtr& weapon, const AdvanceSkillBase& row) {
  // The row is copied first, so the card does not share the caller's object.
  const auto card = GlobalCacheData::CopyAs<AdvancedSkill>(std::make_shared<AdvanceSkillBase>(row), true);
  card->SetBaseParentSkill(weapon);
  weapon->advanSkills.push_back(card);
  return card;
}

UpgradePtr UpgradeTest::Take(const SkillPtr& weapon, const AdvanceSkillBase& row, int levels) {
  const UpgradePtr card = MakeCard(weapon, row);
  // Each call picks the card once more, so three levels mean three calls, and zero leaves it in
  // the pool unpicked.
  for (int level = 0; level < levels; ++level) card->SetData(false);
  return card;
}

bool UpgradeTest::IsInPool(const BasicsSkill& weapon, int upgradeId) {
  return std::ranges::count(weapon.advanSkills, upgradeId, &AdvancedSkill::ID) > 0;
}

Ref<SceneObject> UpgradeTest::EntityAt(float x, float z) {
  const Ref<SceneObject> entity = SceneObject::Create("Entity");
  entity->SetPosition({x, kFieldY, z});
  return entity;
}

std::vector<Ref<SceneObject>> UpgradeTest::Bearing(std::string_view className) {
  std::vector<Ref<SceneObject>> objects = SceneObject::Roots();
  // Only root objects are candidates, and the erasing works on a local list, not on the scene.
  std::erase_if(objects, [&](const auto& object) { return !object->IsActive() || !object->GetByClassName(className); });
  return objects;
}

void UpgradeTest::ExpectRows(std::span<const RowCase> cases, const std::function<SkillPtr()>& make) {
  for (const RowCase& change : cases) {
    // A new weapon for each row keeps the changes of one from adding to the next.
    const SkillPtr weapon = make();
    Take(weapon, change.row, change.levels);
    // The member may be an int or a float, and both are compared as float.
    const auto read = [&](auto number) { return static_cast<float>((*weapon).*number); };
    EXPECT_FLOAT_EQ(std::visit(read, change.number), change.expected) << change.row.ScriptsName;
  }
}
