#pragma once

#include <map>
#include <string>
#include <string_view>

/// Zip archives in memory, from any thread. Failures are `DataError`s.
namespace ZipArchive {

/// Contents by name.
using Entries = std::map<std::string, std::string>;

/// Checks every entry's checksum, and refuses an archive that unpacks to more than `maxBytes`.
Entries Unpack(std::string_view bytes, size_t maxBytes);
std::string Pack(const Entries& entries);

}  // namespace ZipArchive
