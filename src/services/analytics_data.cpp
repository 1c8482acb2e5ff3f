/*
 * Starts a provider under a new player id and brings the three forms of event together in `Send`.
 * Events sent before `AnalyticsInit` are dropped, not queued.
 */
#include "services/analytics_data.h"

#include <random>

#include "config/global_base_data.h"
#include "engine/core/log.h"
#include "engine/storage/settings.h"
#include "services/providers.h"

namespace {

#ifdef NDEBUG
constexpr bool kIsDebugBuild = false;
#else
constexpr bool kIsDebugBuild = true;
#endif

/// Not from `Random`, whose seed would repeat it and whose sequence it would shift.
std::string NewGuid() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::random_device entropy;
  // The 4 and the a are not replaced: they mark the GUID as a random one, version 4. The other 30
  // digits are drawn.
  std::string guid = "xxxxxxxx-xxxx-4xxx-axxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    // 16 divides the generator's range evenly, so each digit is equally likely.
    if (digit == 'x') digit = kDigits[entropy() % kDigits.size()];
  }
  return guid;
}

}  // namespace

void AnalyticsData::AnalyticsInit() {
  // Each call of `GeneratePlayerID` gives another id, so the provider is started with the stored
  // one and not with a second call.
  GlobalBaseData::UID = GeneratePlayerID();
  provider_ = CreateAnalyticsProvider();
  provider_->Start(Settings::Load().analyticsKey, GlobalBaseData::UID);
  provider_->SetLogging(kIsDebugBuild);
}

std::string AnalyticsData::GeneratePlayerID() {
  Log::Error("Failed to get Android ID: this system has none");
  return NewGuid();
}

void AnalyticsData::SetEventData(std::string_view eventId) { Send({.id = std::string(eventId)}); }

void AnalyticsData::GetEventData(std::string_view eventId, std::string_view label) {
  Send({.id = std::string(eventId), .label = std::string(label)});
}

void AnalyticsData::GetEventData(std::string_view eventId, const Attributes& attributes) {
  Send({.id = std::string(eventId), .attributes = attributes});
}

void AnalyticsData::Send(const AnalyticsEvent& event) {
  if (provider_) provider_->Send(event);
}
