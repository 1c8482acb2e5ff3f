#include "support/upgrade_test.h"

namespace {

// In 32-bit floats 10 % and 20 % of 100 stay 10 and 20; 30 % of 20 rounds up to 6.
const CardFigures kDrone(4, {
                                {1061, "DamageValue=200"},
                                {1062, "SkillCooldown=2.048"},
                                {1063, "TrajectoryCount=3 DamageValue=120"},
                                {1064, "CriticalHitChance=40"},
                                {1065, "hit=1"},
                                {1066, "death=1"},
                                {1067, "1065.FissionInjury=30 effects=13 e13.Duration=4 hit=2"},
                                {1068, "hit=1"},
                                {1069,
                                 "cache.s804.SustainedTime=4 cache.s804.DamageValue=26 cache.s805.SustainedTime=4 "
                                 "cache.s805.DamageValue=21"},
                                {1070, "DamageValue=160"},
                                {1071, "DamageValue=144 w12.DamageValue=144"},
                                {1072, "kill=1"},
                                {4, "effects=10 hit=1"},
                                {1531, "hit=1"},
                            });

}  // namespace
