#include "platform/render/RenderAhead.h"

#include <deque>

#include "platform/display/BitmapData.h"

namespace RenderAhead {
namespace {

// Without a window nothing is filled, so the dead are dropped as others come.
constexpr size_t kMostWaiting = 256;

std::deque<Weak<BitmapData>>& queue() { return singleton<std::deque<Weak<BitmapData>>>(); }
int64_t& pace() {
  static int64_t pixels = kPixelsPerFrame;
  return pixels;
}

void dropDead() {
  while (!queue().empty() && !queue().front()) queue().pop_front();
}

}  // namespace

void add(const Ref<BitmapData>& picture) {
  if (!picture) return;
  dropDead();
  if (queue().size() >= kMostWaiting) std::erase_if(queue(), [](const Weak<BitmapData>& waiting) { return !waiting; });
  if (queue().size() < kMostWaiting) queue().emplace_back(picture);
}

void setPixelsPerFrame(int64_t pixels) { pace() = pixels; }

int64_t pixelsPerFrame() { return pace(); }

Ref<BitmapData> first() {
  dropDead();
  return queue().empty() ? nullptr : queue().front().lock();
}

void pop() {
  if (!queue().empty()) queue().pop_front();
}

int waiting() { return static_cast<int>(queue().size()); }

}  // namespace RenderAhead
