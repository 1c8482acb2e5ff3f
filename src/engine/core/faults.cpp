/*
 * Keeps the count and the latest text behind one mutex; an exception is first turned into text and
 * then reported like any other fault.
 */
#include "engine/core/faults.h"

#include <cstdio>
#include <mutex>

#include "engine/core/log.h"

namespace Faults {
namespace {

std::mutex mutex;
int count = 0;
std::string latest;

}  // namespace

void Report(std::string_view where, std::string_view what) {
  // Held through the printing too, so that faults from two threads are written one after the
  // other.
  const std::scoped_lock lock(mutex);
  ++count;
  latest = fmt::format("{}: {}", where, what);
  Log::Error("fault in {}", latest);
  Log::Flush();
  std::fprintf(stderr, "fault in %s\n", latest.c_str());
}

void Report(std::string_view where, const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    // Called without holding the mutex, which is not recursive and is locked by the other
    // overload.
    Report(where, known.what());
  } catch (...) {
    Report(where, "an exception of unknown type");
  }
}

int Count() {
  const std::scoped_lock lock(mutex);
  return count;
}

std::string Latest() {
  const std::scoped_lock lock(mutex);
  return latest;
}

void Reset() {
  const std::scoped_lock lock(mutex);
  count = 0;
  latest.clear();
}

}  // namespace Faults
