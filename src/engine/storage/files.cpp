#include "engine/storage/files.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "engine/core/errors.h"

std::string ReadFile(const std::filesystem::path& file) {
  const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(std::fopen(file.c_str(), "rbe"), &std::fclose);
  std::string bytes;
  char block[16384];
  while (stream && !std::feof(stream.get()) && !std::ferror(stream.get())) {
    bytes.append(block, std::fread(block, 1, sizeof block, stream.get()));
  }
  if (!stream || std::ferror(stream.get())) {
    throw FileError("cannot read {}: {}", file.native(), std::generic_category().message(errno));
  }
  return bytes;
}
