#include "view/ui/newChuangDang/DropBox.h"

#include "core/ColorManager.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "model/drop/RGetDropItem.h"
#include "model/tb/item/MatterTb.h"
#include "ui/text/RTextField.h"
#include "view/ui/newChuangDang/ItemAward.h"
#include "view/ui/newChuangDang/ItemResouce.h"

namespace {

constexpr double kPitch = 80;
constexpr int kSizeClass = 1;
constexpr double kCellSide = 74;
constexpr double kResourceInset = 7;
constexpr int kNameLength = 5;
constexpr double kNameSize = 18, kSmallestName = 14;
constexpr uint32_t kPlainColor = ColorManager::TXT_COLOR_WHITE;

}  // namespace

void DropBox::update(CBigImages& sheet, const ChapterOverview::Stage& stage) {
  disposeChildren();
  if (stage.drops.empty()) return;
  double x = 0;
  const auto endCell = [&](const std::string& caption, uint32_t color) {
    addLabel({x, kCellSide - 2}, caption,
             {.color = color, .size = kNameSize, .width = kCellSide, .align = TextAlign::Center});
    x += kPitch;
  };
  for (const DropRecord& drop : stage.drops) {
    const auto reward = RGetDropItem::getDropItem(drop);
    if (!reward) continue;
    addAt<ItemAward>({x, 0}, *reward, kSizeClass, sheet);
    endCell(RTextField::nameWithin(reward->name, kNameLength, kCellSide, kNameSize, kSmallestName),
            reward->matterTb ? RTools::getTipsTFColor(reward->matterTb->colors) : kPlainColor);
  }
  for (const auto& resource : stage.resources) {
    addAt<ItemResouce>({x + kResourceInset, kResourceInset}, resource);
    endCell(concat(resource.num), kPlainColor);
  }
}
