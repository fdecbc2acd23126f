// Spreads independent pieces of work over the processor's cores.
#pragma once

#include <atomic>
#include <mutex>
#include <thread>

#include "source/SourceLine.h"

namespace content {

// Runs `work` once for each index below `count`, on the calling thread and on one thread for each
// further core, all drawing from a shared counter. A ContentError is recorded and the remaining
// indexes still run.
template <class Work>
void inParallel(size_t count, Problems& problems, const Work& work) {
  std::atomic<size_t> next = 0;
  std::mutex problemsMutex;
  const auto drain = [&] {
    for (size_t index = next++; index < count; index = next++) {
      try {
        work(index);
      } catch (const ContentError& error) {
        const std::lock_guard lock(problemsMutex);
        problems.add(error);
      }
    }
  };
  // Declared last, so that the threads are joined before the counter and the mutex they use are
  // gone.
  std::vector<std::jthread> workers;
  for (unsigned i = 1; i < std::thread::hardware_concurrency(); ++i) workers.emplace_back(drain);
  drain();
}

}  // namespace content
