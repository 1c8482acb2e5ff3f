#pragma once

enum class EquipmentTab { Team, Skills };

/// Turns the equipment screen to that tab, whether it is shown or not. The ways out of a lost battle raise it.
struct OpenEquipmentTabEvent {
  EquipmentTab tab = EquipmentTab::Team;
};
