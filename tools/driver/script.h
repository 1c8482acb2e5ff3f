#pragma once

#include <cstdint>
#include <iosfwd>
#include <random>
#include <string>
#include <string_view>

#include "driver/hands.h"
#include "driver/monkey.h"

/// The driver's language, which docs/testing.md lists. Each line runs as it is read, and each answer is flushed, so
/// that a program can hold a dialogue with it through pipes.
class Script {
 public:
  Script(Hands& hands, std::ostream& answers, std::uint32_t seed)
      : hands_(hands), answers_(answers), monkey_(hands, seed), pickDice_(seed) {}

  /// Throws an `Error` that names the line which failed.
  void Run(std::istream& lines);

 private:
  class Words;

  void RunLine(std::string_view line);
  void Expect(Words& words);
  void Drag(Words& words);
  void Shoot(Words& words);
  void Play(Words& words);
  template <class T>
  void Answer(const T& value);

  Hands& hands_;
  std::ostream& answers_;
  Monkey monkey_;
  /// For `play STAGE any`. Its own, so that it does not change what the game draws.
  std::mt19937 pickDice_;
};
