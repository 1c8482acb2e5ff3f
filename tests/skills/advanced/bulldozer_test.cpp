#include "support/upgrade_test.h"

namespace {

// The wheel starts at a scale of 0.2 and without effects. In 32-bit floats -15 % of 100 is a little below -15, and 15 %
// a little above 15, so they add -15 and 16.
const CardFigures kBulldozer(5, {
                                    {1081, "DamageValue=200"},
                                    {1082, "TrajectoryCount=3 DamageValue=70"},
                                    {1083, "TrajectoryCount=3 DamageValue=94"},
                                    {1084, "FlightSpeed=23 SkillCooldown=2.048"},
                                    {1085, "EntiyScale=0.45 spawn=1"},
                                    {1086, "EntiyScale=0.432 DamageValue=132 Repel=23"},
                                    {1087, "DamageValue=110 hit=1"},
                                    {1088, "Repel=15 effects=18 hit=1"},
                                    {1089, "effects=21 hit=1"},
                                    {1090, "effects=20 hit=1"},
                                    {1091, "effects=21,4 hit=2"},
                                    {1092, "e18.TakeDamageBonus=24 cache.e18.TakeDamageBonus=24"},
                                    {5, "DamageValue=115"},
                                    {1541, "hit=1"},
                                });

}  // namespace
