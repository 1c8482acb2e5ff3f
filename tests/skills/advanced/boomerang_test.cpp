#include "support/upgrade_test.h"

namespace {

// 1164 and 1172 find their prerequisites taken: the damage at grant is 125, and the drone is owned with a cooldown of 4.
const CardFigures kBoomerang(9, {
                                    {1161, "DamageValue=200"},
                                    {1162, "EjectionNumber=4"},
                                    {1163, "EjectionNumber=5"},
                                    {1164, "DamageValue=163 EjectionNumber=4"},
                                    {1165, "CriticalHitChance=40 CriticalHitDamage=225"},
                                    {1166, "DamageValue=110 effects=8 hit=1"},
                                    {1167, "DamageValue=110 effects=14 hit=1"},
                                    {1168, "effects=10 e10.Duration=2 hit=1"},
                                    {1169, "hit=1"},
                                    {1170, "kill=1"},
                                    {1171, "e14.ReleaseSkill=801"},
                                    {1172, "SkillCooldown=1.78"},
                                    {9, "DamageValue=115"},
                                    {1581, ""},
                                    {1582, "hit=1"},
                                });

}  // namespace
