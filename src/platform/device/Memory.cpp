#include "platform/device/Memory.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>

void Memory::shareOneHeap() {
  constexpr int kLargestHeapBlock = 32 << 20;
  constexpr int kMostSpareBytes = 128 << 20;
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  mallopt(M_TRIM_THRESHOLD, kMostSpareBytes);
}

void Memory::returnUnused() { malloc_trim(0); }

#else

void Memory::shareOneHeap() {}
void Memory::returnUnused() {}

#endif
