/*
 * The count changes before the event goes out, so a listener that asks `IsActive` gets the new
 * answer.
 */
#include "framework/takeover.h"

#include "engine/scene/classes.h"
#include "framework/event_center.h"

REGISTER_CLASS(Takeover);

void Takeover::Count(int change) {
  count_ += change;
  EventCenter::TriggerEvent<TakeoverEvent>();
}
