#pragma once

#include <exception>
#include <functional>
#include <vector>

#include "engine/tasks/task.h"

/// Waits for every one of `tasks`, also for those after one that failed, hands each failure to `onFailure` as it comes
/// to it, and then fails as the first that failed. A cancellation is no failure: it ends the wait at once.
Task<> WhenAll(std::vector<Task<>> tasks, std::function<void(const std::exception&)> onFailure);
