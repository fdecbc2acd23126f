#include "view/game/UILayer.h"

#include "ui/message/RCircleLoading.h"
#include "view/guide/GuideManager.h"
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
    // The tutorial looked at the screen while the panel was still unseen: its close, the way back to a step beneath
    // it, shows only now, and a bubble of the city would otherwise stay under the panel.
    GuideManager::getInstance().check();
  });
  after(kRevealDelay, [reveal] {
    RCircleLoading::close();
    reveal();
  });
}
