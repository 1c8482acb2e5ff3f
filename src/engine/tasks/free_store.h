#pragma once

#include <cstddef>

/// Memory of small things that are made and ended by the hundred each frame, such as coroutine frames and tweens: each
/// thread keeps what is given back, by its size rounded up to a step, for the next that asks for as much.
namespace FreeStore {

void* Take(std::size_t size);
/// `size` is what was asked of `Take`.
void Give(void* memory, std::size_t size) noexcept;

/// Hands out memory from the store, for `std::allocate_shared`.
template <class T>
struct Allocator {
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  using value_type = T;

  Allocator() = default;
  template <class Other>
  Allocator(const Allocator<Other>&) noexcept {}

  T* allocate(std::size_t count) { return static_cast<T*>(Take(count * sizeof(T))); }
  void deallocate(T* memory, std::size_t count) noexcept { Give(memory, count * sizeof(T)); }

  template <class Other>
  bool operator==(const Allocator<Other>&) const noexcept {
    return true;
  }
};

}  // namespace FreeStore
