/*
 * Keeps one count for each figure in a shared table; `of` returns a copy, and nothing for an
 * undeclared figure.
 */
#include "ui/base/ChosenCount.h"

#include "ui/base/DeclaredSet.h"

namespace {

struct Counts : DeclaredValues<long long> {};

}  // namespace

void ChosenCount::declare(DisplayObject& figure, long long count) { singleton<Counts>().set(figure, count); }

std::optional<long long> ChosenCount::of(const DisplayObject& figure) {
  const long long* count = singleton<Counts>().find(figure);
  return count ? std::optional(*count) : std::nullopt;
}
