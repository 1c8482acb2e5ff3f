#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

/// An open file or folder of the system, closed with this object. The system's failures are `std::system_error`s.
class Descriptor {
 public:
  Descriptor(const std::filesystem::path& path, int flags)
      : number_(Check(open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() { close(number_); }

  int Number() const { return number_; }

  /// Passes on the result of a system call, or throws its `errno`.
  template <class Result>
  static Result Check(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
  }

 private:
  int number_;
};
