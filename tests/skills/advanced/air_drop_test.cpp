#include "support/upgrade_test.h"

namespace {

// 1183 finds 1182 taken once, so its damage at grant is 90.
const CardFigures kAirDrop(10, {
                                   {1181, "DamageValue=200"},
                                   {1182, "DamageValue=80 TrajectoryCount=3"},
                                   {1183, "DamageValue=99 TrajectoryCount=3"},
                                   {1184, "SkillCooldown=2.048"},
                                   {1185, "DamageValue=120 CriticalHitChance=40"},
                                   {1186, "SkillRange=3"},
                                   {1187, "DamageValue=110 effects=21 hit=1"},
                                   {1188, "hit=1"},
                                   {1189, "hit=2"},
                                   {1190, "DamageValue=121 cache.s804.SustainedTime=6"},
                                   {1191, "hit=1"},
                                   {1192, "effects=20 split=1"},
                                   {10, "DamageValue=115"},
                                   {1591, ""},
                                   {1592, "DamageValue=200"},
                                   {1593, "Repel=12 hit=1"},
                               });

}  // namespace
