#include "support/upgrade_test.h"

namespace {

// In 32-bit floats 15 % of 100 rounds up to 16, and 20 % of 125 stays 25.
const CardFigures kDrill(13, {
                                 {1241, "DamageValue=247"},
                                 {1242, "DamageValue=134 SkillCooldown=2.89"},
                                 {1243, "DamageValue=225 SkillCooldown=5.76"},
                                 {1244, "DamageValue=216"},
                                 {1245, "TrajectoryCount=3 DamageValue=81"},
                                 {1246, "AttackCount=2 DamageValue=99"},
                                 {1247, "SkillRange=4"},
                                 {1248, "Repel=14 hit=1"},
                                 {1249, "DamageValue=110 effects=22 hit=1"},
                                 {1250, "e22.TakeDamageBonus=25 cache.e22.TakeDamageBonus=25"},
                                 {1251, "hit=1"},
                                 {1252, "DamageValue=180 w8.DamageValue=144"},
                                 {13, "hit=1"},
                                 {1621, "DamageValue=110 effects=21 hit=1"},
                                 {1622, "cache.e22.TakeDamageBonus=30"},
                             });

}  // namespace
