#include "support/upgrade_test.h"

namespace {

// The bottle burns with effect 16 from the start. Float percents: 5 % of 125 is 6.25, rounded up to 7.
const CardFigures kFireBottle(2, {
                                     {1021, "DamageValue=200"},
                                     {1022, "AttackCount=2 DamageValue=80"},
                                     {1023, "TrajectoryCount=3 DamageValue=64"},
                                     {1024, "SkillCooldown=2.048 DamageValue=146"},
                                     {1025, "PenetrationQuantity=3"},
                                     {1026, "hit=1"},
                                     {1027, "e16.PercentageBloodVolume=10"},
                                     {1028, "e16.Duration=4.5"},
                                     {1029, "kill=1"},
                                     {1030, "1029.FissionInjury=27"},
                                     {1031, "changeEntiy=1 effects=16,2 hit=1"},
                                     {2, "DamageValue=115"},
                                     {1511, "hit=1"},
                                 });

}  // namespace
