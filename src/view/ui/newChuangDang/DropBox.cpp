#include "view/ui/newChuangDang/DropBox.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "model/drop/RGetDropItem.h"
#include "model/tb/item/MatterTb.h"
#include "ui/text/RTextField.h"
#include "view/ui/newChuangDang/ItemAward.h"
#include "view/ui/newChuangDang/ItemResouce.h"

namespace {

// The row shares the band's room up to its Go button among its cells, so that a name has the room of its column.
constexpr double kRoom = 480;
// An amount needs no more than a short name; the items share what the amounts leave, so that a long name has room.
constexpr double kResourcePitch = 124;
constexpr double kWidestPitch = 200;
constexpr int kSizeClass = 1;
constexpr double kCellSide = 74;
constexpr double kLeastPitch = kCellSide + 6;
constexpr double kResourceInset = 7;
constexpr int kNameLength = 5;
constexpr double kNameSize = 18, kSmallestName = 14;
constexpr uint32_t kPlainColor = ColorManager::TXT_COLOR_WHITE;

}  // namespace

void DropBox::update(CBigImages& sheet, const ChapterOverview::Stage& stage) {
  disposeChildren();
  if (stage.drops.empty()) return;
  const auto cells = static_cast<double>(stage.drops.size() + stage.resources.size());
  const double resourcePitch = std::clamp(kRoom / cells, kLeastPitch, kResourcePitch);
  const double itemRoom = kRoom - resourcePitch * static_cast<double>(stage.resources.size());
  const double itemPitch = std::clamp(itemRoom / static_cast<double>(stage.drops.size()), kLeastPitch, kWidestPitch);
  double pitch = itemPitch, nameRoom = itemPitch - 4;
  double x = 0;
  const auto cellAt = [&] { return x + (pitch - kCellSide) / 2; };
  const auto endCell = [&](const std::string& caption, uint32_t color) {
    addLabel({x + 2, kCellSide - 2}, caption,
             {.color = color, .size = kNameSize, .width = nameRoom, .align = TextAlign::Center});
    x += pitch;
  };
  for (const DropRecord& drop : stage.drops) {
    const auto reward = RGetDropItem::getDropItem(drop);
    if (!reward) continue;
    addAt<ItemAward>({cellAt(), 0}, *reward, kSizeClass, sheet);
    endCell(RTextField::nameWithin(reward->name, kNameLength, nameRoom, kNameSize, kSmallestName),
            reward->matterTb ? RTools::getTipsTFColor(reward->matterTb->colors) : kPlainColor);
  }
  pitch = resourcePitch;
  nameRoom = resourcePitch - 4;
  for (const auto& resource : stage.resources) {
    addAt<ItemResouce>({cellAt() + kResourceInset, kResourceInset}, resource);
    endCell(concat(resource.num), kPlainColor);
  }
}
