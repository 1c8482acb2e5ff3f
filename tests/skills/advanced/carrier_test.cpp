#include "support/upgrade_test.h"

namespace {

// In 32-bit floats, 30 % of 100 and of 50 round up to 31 and 16.
const CardFigures kCarrier(14, {
                                   {1261, "DamageValue=223"},
                                   {1262, "CallNum=3"},
                                   {1263, "CallNum=5"},
                                   {1264, "DamageValue=173 CallDamage=87"},
                                   {1265, "hit=2"},
                                   {1266, "effects=7 hit=1"},
                                   {1267, "TrajectoryCount=2"},
                                   {1268, "CriticalHitChance=30"},
                                   {1269, "DamageValue=110 effects=7,13 hit=2"},
                                   {1270, "CallDamage=112"},
                                   {1271, "FlightSpeed=7"},
                                   {1272, "SkillCooldown=2.048"},
                                   {14, "DamageValue=115"},
                                   {1631, "CallAttackRange=13"},
                                   {1632, "effects=3 hit=1"},
                                   {1633, "CallDamage=60 CallNum=3"},
                                   {1634, "AttackCount=2"},
                               });

}  // namespace
