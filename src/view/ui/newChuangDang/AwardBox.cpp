#include "view/ui/newChuangDang/AwardBox.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "model/drop/RGetDropItem.h"
#include "model/tb/item/MatterTb.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/text/RTextField.h"
#include "view/ui/newChuangDang/ItemAward.h"

namespace {

constexpr double kWidth = 750;
// The cells spread over the band's room right of its labels, up to the widest pitch, so that a few awards' names have
// the room beside them: at one pitch for all, a short row cut "Willow Leaf Blade" to "Willo..." with room to spare.
constexpr double kRowRoom = 540;
constexpr double kLeastPitch = 120, kWidestPitch = 170;
constexpr int kSizeClass = 5;
constexpr double kCellSide = 99;
constexpr double kCaptionY = 92;
constexpr Point kCountEnd{86, 62};
constexpr double kDigitWidth = 20;
constexpr int kNameLength = 6;
constexpr double kNameSize = 20, kSmallestName = 16, kNameGap = 6;  // Clear of the next caption.
constexpr uint32_t kPlainColor = ColorManager::TXT_COLOR_BLACK;

}  // namespace

void AwardBox::update(const DropList& awards) {
  disposeChildren();
  const auto row = add<RSprite>(true);
  const double pitch = awards.empty()
                           ? kLeastPitch
                           : std::clamp(kRowRoom / static_cast<double>(awards.size()), kLeastPitch, kWidestPitch);
  const double nameRoom = pitch - kNameGap;
  double x = 0;
  for (const DropRecord& drop : awards) {
    const auto reward = RGetDropItem::getDropItem(drop);
    if (!reward) continue;
    row->addAt<ItemAward>({x, 0}, *reward, kSizeClass);
    const bool isAmount = drop.type == DropRecord::kUser;
    if (!isAmount) {
      const auto count = row->add<CBmpNumEasy>(reward->num);
      count->setPosition(x + kCountEnd.x - kDigitWidth * concat(reward->num).size(), kCountEnd.y);
    }
    const std::string caption =
        isAmount ? concat(reward->num)
                 : RTextField::nameWithin(reward->name, kNameLength, nameRoom, kNameSize, kSmallestName);
    row->addLabel({x + (kCellSide - nameRoom) / 2, kCaptionY}, caption,
                  {.color = reward->matterTb ? RTools::getTFColor(reward->matterTb->colors) : kPlainColor,
                   .size = kNameSize,
                   .width = nameRoom,
                   .align = TextAlign::Center});
    x += pitch;
  }
  row->setX((kWidth - (x - pitch + kCellSide)) / 2);
}
