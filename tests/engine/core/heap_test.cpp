// What a crowd frees among things that live on stays resident until the heap is told to give it back.
#include "engine/core/heap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

namespace {

long ResidentBytes() {
  long pages = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

TEST(HeapTest, ThePagesThatACrowdFreedAmongSurvivorsGoBack) {
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
  GTEST_SKIP() << "a sanitizer keeps freed memory in a heap of its own";
#endif
  constexpr size_t kCrowd = 2000;
  constexpr size_t kMember = 16 * 1024;
  std::vector<std::unique_ptr<char[]>> crowd;
  std::vector<std::unique_ptr<char[]>> survivors;
  for (size_t i = 0; i < kCrowd; ++i) {
    crowd.emplace_back(new char[kMember]);
    std::memset(crowd.back().get(), 1, kMember);
    // A survivor after each member keeps the heap from shrinking at its end.
    survivors.emplace_back(new char[32]);
  }
  crowd.clear();
  const long before = ResidentBytes();
  Heap::GiveBackFreePages();
  EXPECT_GT(before - ResidentBytes(), static_cast<long>(kCrowd * kMember / 2));
}

}  // namespace
