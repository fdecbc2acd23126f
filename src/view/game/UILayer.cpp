#include "view/game/UILayer.h"

#include "ui/message/RCircleLoading.h"
#include "view/ui/BasicUI.h"

namespace {
constexpr auto kRevealDelay = 1s;
}  // namespace

void UILayer::childAdded(DisplayObject& child) {
  auto* const panel = dynamic_cast<BasicUI*>(&child);
  if (!panel) return;
  panel->setVisible(false);
  RCircleLoading::show();
  // The guard belongs to this opening: a panel that was closed and opened again waits for its own second.
  const auto reveal = panel->guard([this, panel] {
    if (panel->parent() != this) return;
    panel->setVisible(true);
    panel->showComplete();
  });
  after(kRevealDelay, [reveal] {
    RCircleLoading::close();
    reveal();
  });
}
