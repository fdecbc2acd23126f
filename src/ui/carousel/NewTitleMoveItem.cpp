#include "ui/carousel/NewTitleMoveItem.h"

#include "core/Lan.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/loaders/PSwfToBitmapData.h"

namespace {

constexpr Size kTile{250, 80};
constexpr Point kBandAt{25, 40};
constexpr uint32_t kTextDropLevel = 41270;
constexpr double kTextInset = 10;
constexpr double kUnselectedScale = 0.6;  // The carousel's own shrink of the tiles beside the chosen one.

}  // namespace

NewTitleMoveItem::NewTitleMoveItem(TitleLevel record, Ref<BitmapData> band) : record_(record) {
  PSwfToBitmapData::load(*this, "assets/images/img/img_title_up_1.png", [this](Ref<BitmapData> picture) {
    addChildAt(make<GridBitmapShape>(std::move(picture), kTile, Padding(1, 44)), 0);
  });
  const double middle = kTile.width / 2;
  const std::string text = Lan::t(kTextDropLevel, record.drop_level);
  selectedLook_ = add<RSprite>();
  selectedLook_->addImage({middle - 80, 0}, concat("assets/images/ui/yunyou/list/", record.level, ".png"));
  const auto plate = selectedLook_->addAt<Bitmap>(kBandAt, std::move(band));
  const auto label = selectedLook_->addLabel(
      {kBandAt.x, kBandAt.y}, text,
      {.color = 0xABFF32, .size = 22, .bold = true, .width = plate->width(), .align = TextAlign::Center});
  // On the middle of its band: set at the band's top edge and lower, it ran past the band's foot.
  label->setY(kBandAt.y + (plate->height() - label->height()) / 2);
  // Larger, because a tile that is not selected is shrunk.
  plainText_ = addLabel({kTextInset, 25}, text,
                        {.color = 0xC0AE78,
                         .size = 28,
                         .bold = true,
                         .width = kTile.width - 2 * kTextInset,
                         .align = TextAlign::Center,
                         .least = TextField::kReadableSize / kUnselectedScale});
}

void NewTitleMoveItem::select(bool selected) {
  // The chosen tile is the one shown; a press on it still reaches the strip, to drag it.
  setMouseEnabled(!selected, InputOff::kChosen);
  setMouseChildren(!selected, InputOff::kChosen);
  selectedLook_->setVisible(selected);
  plainText_->setVisible(!selected);
}
