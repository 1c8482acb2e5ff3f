/*
 * Awaits the tasks one by one in list order, and keeps the first exception to rethrow it after the
 * loop.
 */
#include "config/when_all.h"

Task<> WhenAll(std::vector<Task<>> tasks, std::function<void(const std::exception&)> onFailure) {
  std::exception_ptr firstError;
  for (const Task<>& task : tasks) {
    try {
      co_await task;
    } catch (const std::exception& error) {
      onFailure(error);
      if (!firstError) firstError = std::current_exception();
    }
  }
  if (firstError) std::rethrow_exception(firstError);
}
