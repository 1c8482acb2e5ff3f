#include "support/upgrade_test.h"

namespace {

// In 32-bit floats, 30 % of 100 and 15 % of 100 round up to 31 and 16, and 10 % of 131 to 14.
const CardFigures kMice(7, {
                               {1121, "DamageValue=224"},
                               {1122, "SkillCooldown=2.048"},
                               {1123, "TrajectoryCount=3 DamageValue=60"},
                               {1124, "CriticalHitChance=40 DamageValue=160"},
                               {1125, "DamageValue=120 effects=3,5"},
                               {1126, "hit=1"},
                               {1127, "death=1"},
                               {1128, "death=2"},
                               {1129, "split=1"},
                               {1130, "hit=1"},
                               {1131, "DamageValue=201 w1.DamageValue=155"},
                               {7, "DamageValue=116"},
                               {1561, "effects=3,7 hit=1"},
                               {1562, "TrajectoryCount=2"},
                           });

}  // namespace
