/*
 * Keeps a list of non-null items without duplicates and polls it until all of them report ready,
 * then runs the waiting action.
 */
#include "gpu/base/CacheExamine.h"

#include <algorithm>

namespace {

constexpr Duration kPollPeriod = 100ms;

}  // namespace

void CacheExamine::dispose() {
  items_.clear();
  Object::dispose();
}

void CacheExamine::add(Ref<ICache> item) {
  if (item && !isAdd(item)) items_.push_back(std::move(item));
}

void CacheExamine::remove(const Ref<ICache>& item) { std::erase(items_, item); }

bool CacheExamine::isAdd(const Ref<ICache>& item) const { return std::ranges::count(items_, item) > 0; }

bool CacheExamine::isOK() const {
  return std::ranges::all_of(items_, [](const auto& item) { return item->CacheIsOK(); });
}

void CacheExamine::isOKFun(Action action) {
  if (isOK()) return action();
  // Every round tests the list as it is by then, so items added or removed during the wait count.
  // An empty list is ready at once.
  after(kPollPeriod, [this, action] { isOKFun(action); });
}
