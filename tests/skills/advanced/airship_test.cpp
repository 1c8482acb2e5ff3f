#include "support/upgrade_test.h"

namespace {

// In 32-bit floats, 15 % of 10, 12 and 14 round up to 2, 2 and 3.
const CardFigures kAirship(11, {
                                   {1201, "DamageValue=160 FlightSpeed=17"},
                                   {1202, "DamageValue=134 SkillCooldown=2.048"},
                                   {1203, "SustainedTime=20"},
                                   {1204, "TrajectoryCount=3"},
                                   {1205, "SkillRange=3.2"},
                                   {1206, "hit=1"},
                                   {1207, "DamageValue=110 effects=7 hit=1"},
                                   {1208, "effects=6 hit=1"},
                                   {1209, "hit=1"},
                                   {1210, "hit=1"},
                                   {1211, "split=1"},
                                   {11, "DamageValue=115"},
                                   {1601, "hit=1"},
                                   {1602, "effects=1 hit=1"},
                                   {1604, "SkillRange=3"},
                               });

}  // namespace
