#include "platform/device/Memory.h"

#include <atomic>
#include <cstdlib>
#include <vector>

#include "platform/base/Loop.h"
#include "platform/base/Object.h"

namespace {

// A screen that opens makes tens of megabytes of pictures; the home city's own life makes far less.
constexpr int64_t kMostBytesAtRest = 16 << 20;  // Between two calls.
constexpr int kCallsBeforeReturning = 3;
constexpr int kCallsBetweenReturns = 3;

std::atomic<int64_t> busyNotes{0};
std::atomic<int64_t> pictureBytes{0};

std::vector<Guarded<Action>>& lettingGo() {
  static std::vector<Guarded<Action>> actions;
  return actions;
}

void letGo() {
  auto& actions = lettingGo();
  std::erase_if(actions, [](const Guarded<Action>& action) { return !action.lifetime.alive(); });
  // An action may add another.
  for (const Guarded<Action>& action : std::vector(actions)) Loop::turn(action);
}

}  // namespace

void Memory::mapFreeBlock(std::size_t bytes) {
  void* block = std::malloc(bytes);
  if (!block) return;
  mapAheadOfWriting(block, bytes);
  std::free(block);
}

void Memory::noteBusy() { busyNotes.fetch_add(1, std::memory_order_relaxed); }

int64_t Memory::timesBusy() { return busyNotes.load(std::memory_order_relaxed); }

void Memory::notePictureMade(int64_t bytes) { pictureBytes.fetch_add(bytes, std::memory_order_relaxed); }

void Memory::returnUnusedAtRest() {
  static RestWatch watch;
  static int64_t seen = 0;
  const int64_t busy = timesBusy();
  const bool noted = busy != seen;
  seen = busy;
  const int64_t made = pictureBytes.exchange(0, std::memory_order_relaxed);
  if (!watch.returnsNow(noted || made > kMostBytesAtRest)) return;
  letGo();
  returnUnused();
}

void Memory::letGoAtRest(Object& owner, Action letGo) { lettingGo().push_back(owner.guard(std::move(letGo))); }

bool Memory::RestWatch::returnsNow(bool busy) {
  if (busy) {
    callsAtRest_ = 0;
    return false;
  }
  ++callsAtRest_;
  return callsAtRest_ >= kCallsBeforeReturning && (callsAtRest_ - kCallsBeforeReturning) % kCallsBetweenReturns == 0;
}

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

namespace {

// The system's name for it, where its headers are older than the call (Linux 5.14).
#ifdef MADV_POPULATE_WRITE
constexpr int kPopulateForWriting = MADV_POPULATE_WRITE;
#else
constexpr int kPopulateForWriting = 23;
#endif

// Where the heap has reached: the pages below it have been used, but for those handed back in its midst, which fault
// in as before. A block of its own mapping lies above.
std::atomic<std::uintptr_t> reached{0};

}  // namespace

void Memory::shareOneHeap() {
  constexpr int kLargestHeapBlock = 32 << 20;
  constexpr int kMostSpareBytes = 128 << 20;
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  mallopt(M_TRIM_THRESHOLD, kMostSpareBytes);
}

void Memory::returnUnused() {
  malloc_trim(0);
  reached.store(reinterpret_cast<std::uintptr_t>(sbrk(0)), std::memory_order_relaxed);
}

void Memory::mapAheadOfWriting(void* block, std::size_t bytes) {
  // Below this, a block's few pages are no matter. Above the heap's reach, the pages are new: asking for those that are
  // mapped already would cost a walk over them.
  constexpr std::size_t kLeastBytes = 1 << 20;
  if (bytes < kLeastBytes) return;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<std::uintptr_t>(block);
  const std::uintptr_t from = (std::max(start, reached.load(std::memory_order_relaxed)) + page - 1) & ~(page - 1);
  const std::uintptr_t to = (start + bytes) & ~(page - 1);
  std::uintptr_t seen = reached.load(std::memory_order_relaxed);
  const auto top = reinterpret_cast<std::uintptr_t>(sbrk(0));
  while (top > seen && !reached.compare_exchange_weak(seen, top, std::memory_order_relaxed)) {
  }
  if (to <= from) return;
  // Where the system cannot, the writes fault the pages in as they come.
  madvise(reinterpret_cast<void*>(from), to - from, kPopulateForWriting);
}

#else

void Memory::shareOneHeap() {}
void Memory::returnUnused() {}
void Memory::mapAheadOfWriting(void*, std::size_t) {}

#endif
