/*
 * Converts between a zip archive in memory and a map of names to contents, through libzip. Packing
 * and unpacking both hold one lock from start to end, and both collect their output with
 * `ReadAll`. Sources lie over the caller's bytes without copying them, so those must last until
 * the archive is closed.
 */
#include "engine/storage/zip_archive.h"

#include <zip.h>

#include <memory>
#include <mutex>

#include "engine/core/errors.h"

namespace ZipArchive {
namespace {

constexpr zip_uint32_t kFastestCompression = 1;

/// libzip converts dates through the C library's time zone, whose own lock ThreadSanitizer cannot see.
std::mutex libraryMutex;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

void Require(bool isFine, zip_t* archive) {
  if (!isFine) throw DataError("zip archive: {}", zip_strerror(archive));
}

/// The bytes must outlive it.
Source MakeSource(std::string_view bytes) {
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
  if (!source) throw std::bad_alloc();
  return source;
}

Archive Open(const Source& source, int flags) {
  Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
  if (!archive) throw DataError("not a zip archive");
  // An opened archive owns one reference to its source. This adds another for the caller's
  // pointer, so `Unpack` can drop its temporary and `Pack` can read the result after closing.
  zip_source_keep(source.get());
  return archive;
}

/// Goes by the bytes that come, since the sizes that an archive declares may lie.
template <class ReadBlock>
std::string ReadAll(size_t maxBytes, ReadBlock read) {
  std::string bytes;
  char block[16384];
  while (const zip_int64_t count = read(block, sizeof block)) {
    if (count < 0) throw DataError("zip archive: corrupt data");
    if (bytes.append(block, count).size() > maxBytes) throw DataError("zip archive: too large");
  }
  return bytes;
}

std::string ReadEntry(zip_t* archive, zip_uint64_t index, size_t maxBytes) {
  const Entry entry(zip_fopen_index(archive, index, 0), zip_fclose);
  Require(entry != nullptr, archive);
  return ReadAll(maxBytes, [&](char* block, size_t size) { return zip_fread(entry.get(), block, size); });
}

void AddEntry(zip_t* archive, const std::string& name, std::string_view bytes) {
  Source source = MakeSource(bytes);
  const zip_int64_t index = zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_GUESS);
  Require(index >= 0, archive);
  // Once added, the source belongs to the archive, and freeing it here would free it twice. Had
  // the check above thrown, it would still be ours to free.
  std::ignore = source.release();
  Require(zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, kFastestCompression) == 0, archive);
}

}  // namespace

Entries Unpack(std::string_view bytes, size_t maxBytes) {
  const std::scoped_lock lock(libraryMutex);
  const Archive archive = Open(MakeSource(bytes), ZIP_RDONLY);
  Entries entries;
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
    const char* name = zip_get_name(archive.get(), index, 0);
    Require(name != nullptr, archive.get());
    if (*name == '\0' || std::string_view(name).ends_with('/')) continue;
    // Each entry may use what the earlier ones left: of 100 bytes, a first entry of 60 leaves 40,
    // and a second of 41 throws. So the subtraction cannot wrap.
    maxBytes -= (entries[name] = ReadEntry(archive.get(), index, maxBytes)).size();
  }
  return entries;
}

std::string Pack(const Entries& entries) {
  const std::scoped_lock lock(libraryMutex);
  const Source packed = MakeSource({});
  Archive archive = Open(packed, ZIP_TRUNCATE);
  for (const auto& [name, bytes] : entries) AddEntry(archive.get(), name, bytes);
  // A close that succeeds frees the archive, hence the release after it; one that fails leaves it
  // to be read for the error and discarded.
  Require(zip_close(archive.get()) == 0, archive.get());
  std::ignore = archive.release();
  // libzip writes no archive without entries, so an empty map fails here.
  if (zip_source_open(packed.get()) != 0) throw DataError("zip archive: nothing was packed");
  return ReadAll(SIZE_MAX, [&](char* block, size_t size) { return zip_source_read(packed.get(), block, size); });
}

}  // namespace ZipArchive
