/*
 * Circulates a fixed set of items between a waiting pool and a visible column. run sends the
 * column's last item to the end of the pool and brings the pool's first item in at the back, and
 * place then moves the whole column to its slots. Items are reused, so a served one is taken off
 * the display and reset once its slide ends.
 */
#include "view/scene/baozipu/Emitter.h"

#include <array>

#include "gpu/image/CImageTextture3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "view/scene/baozipu/BaoziRules.h"
#include "view/scene/baozipu/BaozipuScene3D.h"

namespace baozipu {
namespace {

struct Slot {
  double y;
  double scale;
};
// Index 0 is the back of the column, small and high; the last is the front, at full size.
constexpr std::array<Slot, Emitter::kColumn> kSlots{
    {{0, 0.3}, {50, 0.4}, {120, 0.6}, {200, 0.7}, {280, 0.8}, {380, 1}}};
constexpr std::array<Slot, Emitter::kColumn> kLargeSlots{
    {{0, 0.3}, {60, 0.4}, {140, 0.6}, {230, 0.7}, {330, 0.8}, {440, 1}}};
constexpr double kIdleScale = 0.1;
constexpr double kServedOut = 250;
constexpr Duration kMove = 0.25s;

}  // namespace

// One wine jar or bun of the pool, standing on the middle of its bottom edge.
class ParticlesItem : public CImageTextture3D {
 public:
  explicit ParticlesItem(int kind)
      : CImageTextture3D(BaozipuScene3D::txtureAtals->texture(kind == kWine ? "酒" : "包子")), kind(kind) {
    setPivot(width() / 2, height());
    reset();
  }

  void reset() {
    setPosition(0, 0);
    setScale(kIdleScale);
  }

  const int kind;
};

Emitter::Emitter(bool large) : CSprite3D(false), large_(large) {
  // Alternating the kinds gives fifteen of each before the shuffle.
  for (int i = 0; i < kPool; ++i) pool_.push_back(make<ParticlesItem>(i % 2));
  shuffle(pool_);
  column_.assign(pool_.begin(), pool_.begin() + kColumn);
  pool_.erase(pool_.begin(), pool_.begin() + kColumn);
  for (const auto& item : column_) addChild(item);
  place();
}

Emitter::~Emitter() = default;

void Emitter::dispose() {
  // Waiting items have no parent, so the base class would not reach them.
  for (const auto& item : pool_) item->dispose();
  CSprite3D::dispose();
  pool_.clear();
  column_.clear();
}

void Emitter::place() {
  const auto& slots = large_ ? kLargeSlots : kSlots;
  for (int slot = 0; slot < kColumn; ++slot) {
    const Ref<ParticlesItem>& item = column_[slot];
    // Only a newcomer lacks this parent. Child index 0 draws it behind the items in front of it.
    if (item->parent() != this) addChildAt(item, 0);
    tween(item, kMove, {.x = 0, .y = slots[slot].y, .scale = slots[slot].scale}, {.ease = Ease::QuadOut});
  }
}

int Emitter::run(bool isLeft) {
  const Ref<ParticlesItem> front = column_.back();
  column_.pop_back();
  // The pool holds 24 and is briefly 25, so the item taken from its head is never the one just
  // served.
  pool_.push_back(front);
  column_.insert(column_.begin(), pool_.front());
  pool_.erase(pool_.begin());
  place();
  // Keeps the served item above the column while it slides out.
  setChildIndex(front, numChildren());
  tween(front, kMove, {.x = isLeft ? -kServedOut : kServedOut}, {.ease = Ease::QuadOut, .onComplete = [this, front] {
                                                                   removeChild(front);
                                                                   front->reset();
                                                                 }});
  if (++served_ % kReshuffle == 0) shuffle(pool_);
  return front->kind;
}

std::vector<int> Emitter::kinds() const {
  std::vector<int> kinds;
  for (const auto& item : column_) kinds.push_back(item->kind);
  return kinds;
}

}  // namespace baozipu
