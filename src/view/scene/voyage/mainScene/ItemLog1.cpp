/*
 * Lays out one log row, a background, an exclamation mark and a text field, whose html setData
 * replaces whole.
 */
#include "view/scene/voyage/mainScene/ItemLog1.h"

#include "ui/sheet/CBigImages.h"
#include "view/scene/voyage/mainScene/VoyageMainScene.h"

namespace {

constexpr char kMark[] = "assets/images/img/youhua/exclamation.png";
constexpr Point kMarkAt{10, 8};
constexpr Point kTextAt{60, 10};
const LabelStyle kStyle{.color = 0x530E06, .size = 26, .bold = true, .width = 630};

}  // namespace

ItemLog1::ItemLog1() {
  // Without the sheet the row merely lacks its background; the mark and the text are still added,
  // so setData works.
  if (const auto& sheet = VoyageMainScene::getInstance().bigImages()) {
    const auto background = addChild(sheet->getNewBitmap("log_item_bg"));
    background->setWidth(kWidth);
  }
  addImage(kMarkAt, kMark);
  text_ = addLabel(kTextAt, "", kStyle);
}

void ItemLog1::setData(std::string html) {
  data_ = std::move(html);
  text_->setHtml(data_);
}
