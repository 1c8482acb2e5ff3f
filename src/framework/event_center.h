#pragma once

#include <typeindex>

#include "engine/core/callback.h"

/// The bus through which the parts of the game talk without knowing each other. An event is a plain struct; raising one
/// calls its listeners at once, in the order in which they registered. Main thread only.
///
///     void Shop::OnEnable() { EventCenter::ListenWhileEnabled<ShowShopEvent>(this, &Shop::OnShow); }
///     EventCenter::TriggerEvent(ShowShopEvent{.IsOn = true});
///
/// A listener takes the event or nothing. One that is registered twice is called twice, one that is removed during a
/// raise is still called in it unless its owner is gone, and its exception skips the rest and reaches the raiser.
namespace EventCenter {

/// The forms for an event class that is known only at run time. The pointers point to an event of that class.
void StartListenToEvent(const Callback<const void*>& callback, std::type_index type);
void StopListenToEvent(const Callback<const void*>& callback, std::type_index type);
void TriggerEvent(const void* args, std::type_index type);

template <class Event>
Callback<const void*> Untyped(const Callback<const Event&>& callback) {
  return {callback, [callback](const void* args) { callback(*static_cast<const Event*>(args)); }};
}

template <class Event>
void StartListenToEvent(const Callback<const Event&>& callback) {
  StartListenToEvent(Untyped(callback), typeid(Event));
}

/// Removes one registration, if there is any.
template <class Event>
void StopListenToEvent(const Callback<const Event&>& callback) {
  StopListenToEvent(Untyped(callback), typeid(Event));
}

/// For a component's `OnEnable`: calls the method or lambda until the component is disabled or removed.
template <class Event, class Owner, class Target>
void ListenWhileEnabled(Owner* component, Target target) {
  const Callback<const void*> callback = Untyped<Event>({component, target});
  StartListenToEvent(callback, typeid(Event));
  component->AtDisable([callback] { StopListenToEvent(callback, typeid(Event)); });
}

template <class Event>
void TriggerEvent(const Event& args = {}) {
  TriggerEvent(&args, typeid(Event));
}

}  // namespace EventCenter
