/*
 * Returns wholly free heap pages through glibc's malloc_trim, keeping no slack at the top.
 */
#include "engine/core/heap.h"

#include <malloc.h>

void Heap::GiveBackFreePages() { malloc_trim(0); }
