#include "support/upgrade_test.h"

namespace {

// The net has five strands and no effects at first. 1226 and 1230 come with the net from the lobby.
const CardFigures kNet(12, {
                               {1221, "DamageValue=80 TrajectoryCount=2"},
                               {1222, "SkillRange=2.5 generateCount=8"},
                               {1223, "DamageValue=197 SkillCooldown=2.916"},
                               {1224, "SkillCooldown=1.688"},
                               {1225, "TrajectoryCount=3 DamageValue=72 SkillCooldown=3.6"},
                               {1226, "DamageValue=110 hit=1 effects=13"},
                               {1227, "hit=1"},
                               {1228, "hit=2"},
                               {1229, "DamageValue=134 Repel=12 hit=1"},
                               {1230, "DamageValue=144"},
                               {1231, "SkillCooldown=2.89 Repel=23 hit=1"},
                               {1232, "DamageValue=168 Repel=13 hit=2"},
                               {12, "effects=10 hit=1"},
                               {1611, "DamageValue=121"},
                               {1612, "DamageValue=159"},
                           });

}  // namespace
