#include "support/upgrade_test.h"

namespace {

// The bomb slows with effect 12 from the start. Each raise is of the damage when its card was first taken, and 15 % of
// 100 rounds up to 16 in 32-bit floats.
const CardFigures kGelBomb(3, {
                                  {1041, "DamageValue=200"},
                                  {1042, "DamageValue=188"},
                                  {1043, "FlightSpeed=20 DamageValue=110"},
                                  {1044, "AttackCount=2 DamageValue=80"},
                                  {1045, "TrajectoryCount=3 DamageValue=64"},
                                  {1046, "effects=12,5 hit=1"},
                                  {1047, "effects=12,42 e42.Duration=5 hit=1 DamageValue=110"},
                                  {1048, "split=1"},
                                  {1049, "kill=1 advanceDivision=1"},
                                  {1050, "PenetrationQuantity=3"},
                                  {1051, "PenetrationQuantity=4 DamageValue=132"},
                                  {1052, "Repel=40 hit=1"},
                                  {3, "DamageValue=115"},
                                  {1521, "isReflectDirection=1"},
                                  {1522, "cache.e11.TakeDamageBonus=24 cache.e42.TakeDamageBonus=18"},
                              });

}  // namespace
