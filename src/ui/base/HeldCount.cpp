/*
 * Keeps an item and its count for each figure in a shared table; a copy already read does not
 * follow later declarations.
 */
#include "ui/base/HeldCount.h"

#include "ui/base/DeclaredSet.h"

namespace {

struct Counts : DeclaredValues<HeldCount::Count> {};

}  // namespace

void HeldCount::declare(DisplayObject& figure, Count count) { singleton<Counts>().set(figure, count); }

std::optional<HeldCount::Count> HeldCount::of(const DisplayObject& figure) {
  const Count* count = singleton<Counts>().find(figure);
  return count ? std::optional(*count) : std::nullopt;
}
