#include "content_check/tables.h"
#include "skills/advanced/upgrade_script.h"
#include "support/engine_test.h"

namespace {

/// No row names these, since they change nothing in play. `PatrolPassiveThere` only tells the airship's
/// `Encirclement` scripts to take time back, and it runs as the airship is readied, before any of them exists. The fire
/// bottle's range only scales its fire's picture, and the bottle itself puts its effects on every living enemy that it
/// touches.
const std::vector<std::string> kWithoutCard = {
    "AerialVehiclePassiveOne", "BlackHoleMaintenance", "CombustionDiffusion",  "DeathThroesSkill",
    "GlueMinePassiveOne",      "MolotovPassiveOne",    "PatrolPassiveThere",   "PrecisionSpraying",
    "ThunderPassiveOne",       "VoltageIncrease",      "VortexArcPassiveFour",
};

class ContentCheckUpgrades : public EngineTest {
 protected:
  ContentCheckUpgrades() : EngineTest("assets") {}

  ContentTables tables = ContentTables::Load();
};

TEST_F(ContentCheckUpgrades, EveryScriptHasARowOrIsListedWithout) {
  for (const std::string& name : Classes::Names()) {
    const bool isScript = !!std::dynamic_pointer_cast<UpgradeScript>(Classes::Require(name).Make());
    const bool needsRow = isScript && std::ranges::count(kWithoutCard, name) == 0;
    EXPECT_EQ(!!tables.Find("AdvancedSkill", "ScriptsName", name), needsRow) << name;
  }
}

}  // namespace
