/*
 * Holds the request to quit and the first failure for the whole program; both last until `Reset`,
 * so a second start must call it first.
 */
#include "engine/device/application.h"

#include "engine/core/log.h"

namespace Application {
namespace {

bool isQuitRequested = false;
std::optional<std::string> failure;

}  // namespace

void Quit() { isQuitRequested = true; }

void Fail(std::string message) {
  Log::Error("cannot go on: {}", message);
  if (!failure) failure = std::move(message);
  Quit();
}

bool IsQuitRequested() { return isQuitRequested; }

const std::optional<std::string>& Failure() { return failure; }

void Reset() {
  isQuitRequested = false;
  failure.reset();
}

}  // namespace Application
