/*
 * Remembers a bar's global position while it is away; an empty value means it is at home.
 */
#include "ui/base/SlideHome.h"

#include <optional>

#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "ui/base/DeclaredSet.h"

namespace {

struct Homes : DeclaredValues<std::optional<Point>> {};

}  // namespace

void SlideHome::leave(DisplayObject& bar) {
  Homes& homes = singleton<Homes>();
  // A second call during the slide must not take a halfway point for the home.
  if (const auto* home = homes.find(bar); home && *home) return;
  homes.set(bar, bar.localToGlobal());
}

void SlideHome::arrived(DisplayObject& bar) { singleton<Homes>().set(bar, std::nullopt); }

Point SlideHome::towardsHome(const DisplayObject& object) {
  const Homes& homes = singleton<Homes>();
  for (const DisplayObject* at = &object; at; at = at->parent()) {
    // The nearest ancestor that is away decides: home y 500, now 620, gives -120.
    if (const auto* home = homes.find(*at); home && *home) return **home - at->localToGlobal();
  }
  return {};
}
