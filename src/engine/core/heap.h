#pragma once

/// The process's heap.
namespace Heap {

/// Gives the system back the pages of the heap that lie wholly free. What a crowd of objects frees lies in holes among
/// what lives on, and the heap would otherwise hold those pages until it is asked for as much again.
void GiveBackFreePages();

}  // namespace Heap
