#include "engine/tasks/free_store.h"

#include <array>
#include <new>

namespace {

/// Under the address sanitizer everything comes from the heap, so that a use after its end is still caught.
#if __has_feature(address_sanitizer)
constexpr bool kKeepsMemory = false;
#else
constexpr bool kKeepsMemory = true;
#endif

/// It frees nothing when its thread ends, so that what is given back as the program ends, after the thread's own
/// objects are gone, still finds it; what it holds then goes with the process.
class Store {
 public:
  static bool Keeps(std::size_t size) { return kKeepsMemory && size > 0 && KindOf(size) < kKinds; }

  void* Take(std::size_t size) {
    const size_t kind = KindOf(size);
    Free* memory = free_[kind];
    if (!memory) return ::operator new(SizeOf(kind));
    free_[kind] = memory->next;
    return memory;
  }

  void Give(void* memory, std::size_t size) {
    const size_t kind = KindOf(size);
    free_[kind] = new (memory) Free{free_[kind]};
  }

 private:
  struct Free {
    Free* next;
  };
  /// Most are a few hundred bytes; a larger one is rare enough for the heap.
  static constexpr size_t kStep = 64;
  static constexpr size_t kKinds = 16;

  static size_t KindOf(std::size_t size) { return (size - 1) / kStep; }
  static size_t SizeOf(size_t kind) { return (kind + 1) * kStep; }

  std::array<Free*, kKinds> free_{};
};

thread_local Store store;

}  // namespace

void* FreeStore::Take(std::size_t size) { return Store::Keeps(size) ? store.Take(size) : ::operator new(size); }

void FreeStore::Give(void* memory, std::size_t size) noexcept {
  if (Store::Keeps(size)) return store.Give(memory, size);
  ::operator delete(memory);
}
