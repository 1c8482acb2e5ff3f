#pragma once

/// The resources of one battle, loaded as it starts, so that none of its frames reads a file.
namespace BattleAssets {

/// Walks from the weapons that the players own or can be offered, the stage's enemies and the status effects, through
/// every upgrade, chain and shot that they lead to, and asks the resource cache for each template and picture on the
/// way. A template brings along whatever its fields name. Run it once the players stand on the field.
void LoadReachable();

}  // namespace BattleAssets
