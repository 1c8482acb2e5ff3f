/*
 * Marks destroyed objects dead at once, but keeps them owned in a list until they are freed.
 */
#include "engine/core/ref.h"

#include <vector>

#include "engine/core/errors.h"
#include "engine/core/string_tools.h"

namespace {

std::vector<std::shared_ptr<Mortal>> dead;

}  // namespace

void Mortal::Die() {
  *life_ = {.alive = false, .lastPosition = Position()};
  dead.push_back(shared_from_this());
}

// A destructor may let further objects die, so the list is swapped out before it is freed, and
// checked again.
void Mortal::FreeTheDead() {
  while (!dead.empty()) std::exchange(dead, {});
}

void ThrowDeadReference(const std::type_info& type, bool wasSet) {
  throw Error("used {} reference to {}", wasSet ? "a dead" : "an empty", TypeName(type));
}
