/*
 * Formats each line on the calling thread and then, under one mutex, hands it to the spdlog logger
 * and to the listener, whichever of the two is set. Opening, closing and changing the listener
 * take the same mutex, so no line meets a half-changed target.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

#include "engine/core/errors.h"

namespace Log {
namespace {

// 4 << 20 is 4 MiB, so with two older files the log takes about 12 MiB of disk.
constexpr size_t kFileBytes = 4 << 20;
constexpr size_t kOlderFiles = 2;
// Indexed by the value of `Level`, so the order must match that enum.
constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};

std::mutex mutex;
std::unique_ptr<spdlog::logger> logger;
std::function<void(Level, std::string_view)> onLine;

spdlog::sink_ptr OpenFile(const std::filesystem::path& file) {
  try {
    // The `_st` sinks do no locking of their own and rely on `mutex`.
    return std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kFileBytes, kOlderFiles);
  } catch (const spdlog::spdlog_ex& error) {
    throw FileError("{}", error.what());
  }
}

}  // namespace

void Open(const std::filesystem::path& file, bool verbose) {
  const std::scoped_lock lock(mutex);
  logger = std::make_unique<spdlog::logger>("", OpenFile(file));
  if (verbose) logger->sinks().push_back(std::make_shared<spdlog::sinks::stderr_sink_st>());
  logger->set_pattern("%Y-%m-%d %T.%e %L %v");
  // A full disk must not stop the game: the saves report it.
  logger->set_error_handler([](const std::string&) {});
}

void Flush() {
  const std::scoped_lock lock(mutex);
  if (logger) logger->flush();
}

void Close() {
  const std::scoped_lock lock(mutex);
  logger.reset();
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
  const std::scoped_lock lock(mutex);
  onLine = std::move(listener);
}

void Write(Level level, fmt::string_view format, fmt::format_args args) {
  fmt::memory_buffer buffer;
  // Formatted before the lock is taken, so a long line does not hold up other threads.
  fmt::vformat_to(fmt::appender(buffer), format, args);
  const std::string_view line(buffer.data(), buffer.size());
  const std::scoped_lock lock(mutex);
  if (logger) logger->log(kLevels[static_cast<int>(level)], line);
  // Runs with the mutex held, so a listener must not call back into `Log`.
  if (onLine) onLine(level, line);
}

}  // namespace Log
