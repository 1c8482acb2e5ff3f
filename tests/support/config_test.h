#pragma once

#include <string_view>
#include <vector>

#include "framework/event_center.h"
#include "support/engine_test.h"

/// A fresh save whose lists and sheets a test can replace with its own rows, before they are first read.
class ConfigTest : public EngineTest {
 protected:
  ConfigTest();
  ~ConfigTest() override { Quit(); }

  /// The shipped list and the player's copy alike.
  void SetList(std::string_view name, std::string_view json);
  /// From row 1; cells are separated by "|".
  static void SetSheet(std::string_view name, const std::vector<std::string>& rows);
  std::string SavedText(std::string_view name) const;
  void LoadCaches();

  /// Collects every later event of that class.
  template <class Event>
  static std::shared_ptr<std::vector<Event>> Listen() {
    const auto heard = std::make_shared<std::vector<Event>>();
    EventCenter::StartListenToEvent<Event>([heard](const Event& event) { heard->push_back(event); });
    return heard;
  }

 private:
  TempFolder assetFolder_;
};
