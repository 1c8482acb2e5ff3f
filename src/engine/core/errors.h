#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

/// The base of our exceptions: one line, fit to be shown as it is.
class Error : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Content or a save that does not make sense.
class DataError : public Error {
 public:
  using Error::Error;
};

/// A file that cannot be read or written. The message names it and gives the reason.
class FileError : public Error {
 public:
  using Error::Error;
};

/// Runs `read`, and puts `place` in front of a `DataError` that leaves it. Nested calls spell out file, row and field.
template <class Place, class Read>
decltype(auto) ReadingAt(const Place& place, Read&& read) {
  try {
    return read();
  } catch (const DataError& error) {
    throw DataError("{}: {}", place, error.what());
  }
}
