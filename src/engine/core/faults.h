#pragma once

#include <exception>
#include <string>
#include <string_view>

/// A fault is a bug or broken content that the game survives: it is logged, printed and counted, and the frame goes
/// on. Every test and scenario fails on one. Usable from any thread.
namespace Faults {

void Report(std::string_view where, std::string_view what);
void Report(std::string_view where, const std::exception_ptr& error);

int Count();
/// The text of the latest fault.
std::string Latest();
void Reset();

/// Runs `call`; an exception that leaves it is a fault of `where`.
template <class Call>
void Guard(std::string_view where, Call&& call) noexcept {
  try {
    call();
  } catch (...) {
    Report(where, std::current_exception());
  }
}

}  // namespace Faults
