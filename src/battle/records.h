#pragma once

#include <memory>

#include "engine/core/ref.h"

/// The names by which the battle's headers speak of each other.

class AdvancedSkill;
class AI;
class AiBasics;
class BasicsEffect;
class BasicsSkill;
class ISkillUp;
class Player;

using SkillPtr = std::shared_ptr<BasicsSkill>;
using UpgradePtr = std::shared_ptr<AdvancedSkill>;
using EffectPtr = std::shared_ptr<BasicsEffect>;
/// A weapon or an upgrade, as a level-up or the prize wheel offers it.
using SkillCard = std::shared_ptr<ISkillUp>;

/// One life of an enemy. It tests false once the enemy is back in its pool, whatever the object has become since.
using Enemy = Ref<AiBasics>;
/// What a shot starts from, or a callback is told about: an object, or one use of a pooled one. `LastPosition` always
/// answers.
using Place = Ref<Mortal>;

namespace Layers {

inline constexpr int kEnemy = 9;
inline constexpr int kWall = 10;
inline constexpr int kEdge = 11;
inline constexpr int kDamageZone = 14;
inline constexpr int kReflector = 15;

}  // namespace Layers
