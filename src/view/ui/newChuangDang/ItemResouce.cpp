/*
 * Shows a resource's scaled icon and binds its tip to the whole item, with icon path and tip text
 * both looked up by the resource's name.
 */
#include "view/ui/newChuangDang/ItemResouce.h"

#include "model/story/StageResources.h"
#include "ui/icon/ItemMatterBox.h"
#include "ui/tips/CTips.h"

namespace {

constexpr int kSizeClass = 3;
constexpr double kScale = 0.85;
constexpr int kTipWidth = 260;

}  // namespace

ItemResouce::ItemResouce(const ChapterOverview::Resource& resource) : RSprite(true) {
  add<ItemMatterBox>(StageResources::iconPath(resource.name), 0, 0, kSizeClass)->setScale(kScale);
  setMouseChildren(false, InputOff::kShowOnly);
  CTips::bindingTxt(this, StageResources::tip(resource.name, resource.num), kTipWidth);
}
