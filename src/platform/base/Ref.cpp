/*
 * Queues objects whose count fell to zero and destroys them later, in `collect`.
 */
#include "platform/base/Ref.h"

#include <stdexcept>
#include <vector>

namespace {

std::vector<const RefCounted*>& graveyard() { return singleton<std::vector<const RefCounted*>>(); }

}  // namespace

RefCounted::~RefCounted() {
  if (alive_) *alive_ = false;
}

const std::shared_ptr<bool>& RefCounted::aliveFlag() const {
  if (!alive_) alive_ = std::make_shared<bool>(true);
  return alive_;
}

void RefCounted::bury() const {
  // An object taken up and dropped again while queued must not be queued twice, or it would be
  // deleted twice.
  if (buried_) return;
  buried_ = true;
  graveyard().push_back(this);
}

void RefCounted::collect() {
  // Deleting an object can release others, which join the queue and go in this same loop.
  while (!graveyard().empty()) {
    const RefCounted* object = graveyard().back();
    graveyard().pop_back();
    if (object->count_ > 0) {
      object->buried_ = false;  // Somebody took it up again during the turn.
      continue;
    }
    if (object->alive_) *object->alive_ = false;
    delete object;
  }
}

void throwEmptyRef() { throw std::logic_error("use of an empty reference"); }
