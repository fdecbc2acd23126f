/*
 * Queues pictures and objects that should be made ready before they show, oldest first, and holds
 * the stage's hidden state, which sets the pixel budget of a frame. Entries are weak; only the
 * result of `first` keeps its objects alive. The renderer calls `first`, does the work, and calls
 * `pop` when it is done.
 */
#include "platform/render/RenderAhead.h"

#include <atomic>
#include <deque>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/PictureCacheWriter.h"

namespace RenderAhead {
namespace {

// Without a window nothing is made ready, so the dead are dropped as others come.
constexpr size_t kMostWaiting = 256;

struct Entry {
  // An object is of use only together with its parent, so the loss of either ends the entry.
  bool isAlive() const { return picture || (object && parent); }

  Weak<BitmapData> picture;
  Weak<DisplayObject> object;
  Weak<DisplayObject> parent;
};

std::deque<Entry>& queue() { return singleton<std::deque<Entry>>(); }

bool& hidden() {
  static bool isHidden = false;
  return isHidden;
}

// Clears only the front. Dead entries behind a living one stay and are counted.
void dropDead() {
  while (!queue().empty() && !queue().front().isAlive()) queue().pop_front();
}

void push(Entry entry) {
  dropDead();
  // A full queue is searched throughout for the dead. If all 256 are alive, the new entry is
  // dropped without notice.
  if (queue().size() >= kMostWaiting) std::erase_if(queue(), [](const Entry& waiting) { return !waiting.isAlive(); });
  if (queue().size() < kMostWaiting) queue().push_back(std::move(entry));
}

}  // namespace

void add(const Ref<BitmapData>& picture) {
  if (picture) push({.picture = picture});
}

void add(Arg<DisplayObject> object, Arg<DisplayObject> parent) {
  if (object && parent) push({.object = object.get(), .parent = parent.get()});
}

namespace {
// Unlike the hidden flag, this may be set and read on different threads.
std::atomic<bool> texturesFilled{false};
}  // namespace

void setFillsTextures(bool fills) { texturesFilled = fills; }

bool fillsTextures() { return texturesFilled; }

void setStageHidden(bool isHidden) {
  hidden() = isHidden;
  PictureCacheWriter::keepLone(!isHidden);
}

bool isStageHidden() { return hidden(); }

int64_t pixelsPerFrame() { return hidden() ? kPixelsPerHiddenFrame : kPixelsPerFrame; }

Waiting first() {
  dropDead();
  if (queue().empty()) return {};
  const Entry& entry = queue().front();
  return {entry.picture.lock(), entry.object.lock(), entry.parent.lock()};
}

void pop() {
  if (!queue().empty()) queue().pop_front();
}

int waiting() { return static_cast<int>(queue().size()); }

}  // namespace RenderAhead
