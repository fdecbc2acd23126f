#include "view/scene/voyage/mainScene/ItemLog2.h"

#include "ui/sheet/CBigImages.h"
#include "view/scene/voyage/mainScene/ItemLog1.h"
#include "view/scene/voyage/mainScene/VoyageMainScene.h"

namespace {

constexpr char kArrow[] = "assets/images/img/img_arrow_right.png";
constexpr Point kTextAt{30, 12};
constexpr double kArrowGap = 12, kArrowWidth = 56, kEndMargin = 20;
// A long link is set smaller so that its arrow stays on the row, which it passed with "No voyage yet...".
constexpr double kTextRoom = ItemLog1::kWidth - kTextAt.x - kArrowGap - kArrowWidth - kEndMargin;
const LabelStyle kStyle{.color = 0x00538D, .size = 24, .bold = true, .width = kTextRoom};

}  // namespace

ItemLog2::ItemLog2(std::string text, Action onTap) : RSprite(true) {
  if (const auto& sheet = VoyageMainScene::getInstance().bigImages()) {
    const auto background = addChild(sheet->getNewBitmap("log_item_bg"));
    background->setWidth(ItemLog1::kWidth);
  }
  const auto label = addLabel(kTextAt, std::move(text), kStyle);
  addImage({kTextAt.x + label->textWidth() + kArrowGap, kTextAt.y}, kArrow);
  if (onTap) on(Mouse::kClick, [onTap = std::move(onTap)] { onTap(); });
}
