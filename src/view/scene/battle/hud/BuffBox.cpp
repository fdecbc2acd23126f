/*
 * Puts the stack number over a fixed icon and remakes the number only when it changes.
 */
#include "view/scene/battle/hud/BuffBox.h"

#include <utility>

#include "model/battle/InfoBuffData.h"
#include "model/tb/IconPath.h"
#include "ui/base/RFilter.h"
#include "ui/loaders/CImageCache.h"
#include "view/scene/battle/hud/Side.h"

namespace {

constexpr Point kCount{13, 5};
constexpr double kCountSize = 16;

}  // namespace

BuffBox::BuffBox(const InfoBuffData& buff, const std::string& iconId) : buffId_(buff.id) {
  if (!iconId.empty()) add<CImageCache>(iconPath("buff", iconId, IconKind::Picture));
  update(buff.num);
}

BuffBox::~BuffBox() = default;

void BuffBox::update(int stacks) {
  // `stacks_` starts at zero, so the constructor's first call with one or more gets past this. A
  // single stack shows no number, and falling back to one removes the old number.
  if (std::exchange(stacks_, stacks) == stacks) return;
  if (const auto old = std::exchange(count_, nullptr)) old->discard();
  if (stacks <= 1) return;
  count_ = addChild(RTextField::initBmpTextField(kCount.x, kCount.y, concat(stacks), kHudNumberColor, kCountSize, false,
                                                 RFilter::BORDER_BLACK));
}
