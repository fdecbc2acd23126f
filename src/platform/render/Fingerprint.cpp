/*
 * Walks a subtree and folds its change stamps into one number, to be compared for equality.
 * `addObject` takes in an object's placement, content and mask, while `addContent` goes down to
 * the visible children through `addObject`.
 */
#include "platform/render/Fingerprint.h"

#include <bit>
#include <cmath>

#include "platform/display/Sprite.h"

namespace {

// Hashing the stamps, where taking the newest would not, also notices what has been hidden or taken away.
class Hasher {
 public:
  uint64_t value() const { return value_; }

  void addObject(const DisplayObject& object) {
    add(object.placementStamp());
    addContent(object);
    if (const DisplayObject* mask = object.mask(); mask && !inMask_) {
      const Matrix m = object.maskMatrix();
      // Rounded to steps of 1/4096, so 0.5 counts as 2048 and tinier shifts do not show.
      for (const double number : {m.a, m.b, m.c, m.d, m.tx, m.ty}) add(std::llround(number * 4096));
      // Masks inside a mask are not followed, which also ends the walk if two masks refer to each
      // other.
      inMask_ = true;
      addContent(*mask);
      inMask_ = false;
    }
  }

  void addContent(const DisplayObject& object) {
    add(object.contentStamp());
    if (const Sprite* sprite = object.asSprite()) {
      for (const auto& child : sprite->children()) {
        if (child->visible() && !child->isMask()) addObject(*child);
      }
    }
  }

 private:
  // The rotation makes the order count, so swapped children give another number.
  void add(uint64_t number) { value_ = (std::rotl(value_, 23) ^ number) * 0x9E3779B97F4A7C15; }

  uint64_t value_ = 0xCBF29CE484222325;
  bool inMask_ = false;
};

}  // namespace

uint64_t fingerprint(const DisplayObject& object) {
  Hasher hasher;
  if (object.visible()) hasher.addObject(object);
  return hasher.value();
}

uint64_t contentFingerprint(const DisplayObject& object) {
  Hasher hasher;
  hasher.addContent(object);
  return hasher.value();
}
