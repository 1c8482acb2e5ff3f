#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "engine/data/fields.h"
#include "engine/tasks/task.h"

/// The team as a plain list of ids, in the second row of "BattleAssistant.xlsx". The team that fights is
/// `GlobalData::AssistantArray`.
struct BattleAssistant {
  /// Fills `assistants` from `CurrentTeam`.
  void Init();
  Task<> Save() const;

  /// Ids separated by commas; "-100" is no team.
  std::string CurrentTeam = "-100";
  FIELDS(CurrentTeam)

  /// The assistant's id for each place.
  OrderedMap<int, int> assistants;
};
