/*
 * Keeps a list of listeners for each event class in one bus, and finds it by type index to add,
 * remove or raise.
 */
#include "framework/event_center.h"

#include <unordered_map>

#include "framework/singleton.h"

namespace EventCenter {
namespace {

struct Bus : Singleton<Bus> {
  std::unordered_map<std::type_index, CallbackList<const void*>> eventList;
};

// Creates an empty list for a class not seen before, so raising an event without listeners calls
// nothing.
CallbackList<const void*>& Listeners(std::type_index type) { return Bus::Instance().eventList[type]; }

}  // namespace

void StartListenToEvent(const Callback<const void*>& callback, std::type_index type) { Listeners(type).Add(callback); }

void StopListenToEvent(const Callback<const void*>& callback, std::type_index type) {
  Listeners(type).Remove(callback);
}

void TriggerEvent(const void* args, std::type_index type) { Listeners(type).Run(args); }

}  // namespace EventCenter
