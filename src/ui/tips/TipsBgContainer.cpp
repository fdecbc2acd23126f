/*
 * Stacks blocks with equal padding and sizes the background to them, up to the screen's height
 * less a margin at both ends. When they need more, the scalable blocks are cut to equal shares and
 * everything is stacked again.
 */
#include "ui/tips/TipsBgContainer.h"

#include <algorithm>

#include "core/GameManager.h"
#include "platform/data/Numbers.h"
#include "platform/display/Graphics.h"
#include "ui/grid9/PGrid9Panel.h"
#include "ui/tips/TipsContainerScalabel.h"
#include "ui/tips/TipsElementsTools.h"

using namespace TipsElementsTools;

namespace {

constexpr int kWidth = ELEMENTS_WIDTH + 2 * TIPS_BG_PADDING;

int maxHeight() { return GameManager::windowsHeight - 2 * TIPS_GAME_PADDING; }

}  // namespace

TipsBgContainer::TipsBgContainer(const std::string& backgroundKey)
    : TipsElementsContainer(true), background_(add<PGrid9Panel>(kWidth, 2 * TIPS_BG_PADDING, backgroundKey)) {}

void TipsBgContainer::reInitBg() {
  double height = stackBlocks();
  if (height > maxHeight()) {
    std::vector<Ref<TipsContainerScalabel>> scalable;
    // Starts negative, by the overflow, and gets back what the scalable blocks now take. With a
    // limit of 600, a stack of 900 and two such blocks of 300 and 400, it is -300 + 700 = 400, so
    // each gets 200.
    double room = maxHeight() - height;
    for (const auto& block : elements()) {
      if (const auto scrolling = block.as<TipsContainerScalabel>()) {
        scalable.push_back(scrolling);
        room += scrolling->getCurrentHeight();
      }
    }
    for (const auto& block : scalable) block->setMaxHeight(std::max(0, toInt(room / scalable.size())));
    // The cut heights move the blocks that follow, so the positions are set anew.
    stackBlocks();
    height = maxHeight();
  }
  background_->update(kWidth, height);
  // The panel has its size, and takes taps, before the picture arrives.
  graphics().clear().fillRect({0, 0, kWidth, height}, 0, 0);
}

double TipsBgContainer::stackBlocks() {
  // Padding stands before the first block and after each one: two blocks need their heights and
  // three paddings.
  double y = TIPS_BG_PADDING;
  for (const auto& block : elements()) {
    block->setPosition(TIPS_BG_PADDING, y);
    const auto scrolling = block.as<TipsContainerScalabel>();
    y += (scrolling ? scrolling->getCurrentHeight() : block->height()) + TIPS_BG_PADDING;
  }
  return y;
}
