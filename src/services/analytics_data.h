#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "framework/singleton.h"

struct AnalyticsEvent;
class AnalyticsProvider;

/// The game's one gateway to analytics. A send never fails visibly and never waits, so a caller need not care where the
/// events go; before `AnalyticsInit` they go nowhere. Main thread only.
class AnalyticsData : public Singleton<AnalyticsData> {
 public:
  using Attributes = OrderedMap<std::string, std::string>;

  /// Works out the player's id, and starts the provider with it.
  void AnalyticsInit();
  /// A desktop has no device id, so this is a new GUID each time.
  static std::string GeneratePlayerID();

  void SetEventData(std::string_view eventId);
  void GetEventData(std::string_view eventId, std::string_view label);
  void GetEventData(std::string_view eventId, const Attributes& attributes);

 private:
  void Send(const AnalyticsEvent& event);

  std::shared_ptr<AnalyticsProvider> provider_;
};
