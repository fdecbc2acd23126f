/*
 * Builds one catalogue card in two layers: a base of card background, ship frame and picture
 * loader made once in the constructor, and a content layer that render empties and fills again.
 * The graphics come from the VoyageBoatUI singleton, so its sheet and card background have to
 * exist before a card is constructed. The ship's picture comes from its own path, and
 * placePicture, handed to the loader as a callback, fits it into the frame.
 */
#include "view/scene/voyage/boats/TujianPageItem.h"

#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/scene/voyage/boats/VoyageBoatUI.h"

namespace {

constexpr double kPictureBox = 300, kPictureHeight = 280;
constexpr Point kBoatBgAt{10, 10};
constexpr Point kNameAt{10, 296};
constexpr Point kVolumeLabelAt{30, 350};
constexpr double kVolumeGap = 20;
constexpr Point kCostLabelAt{30, 396};

}  // namespace

TujianPageItem::TujianPageItem() {
  const VoyageBoatUI& window = VoyageBoatUI::getInstance();
  addChild(make<Bitmap>(window.itemBMD1()));
  addPicture(kBoatBgAt, window.bigImages(), "bg_boat");
  picture_ = addChild(make<PSwfBitmap>(std::string(), 0, 0, [this] { placePicture(); }));
  content_ = add<RSprite>();
}

void TujianPageItem::render() {
  // A card can be rendered more than once; without this the texts of the former ship would stay
  // under the new ones.
  content_->disposeChildren();
  // The card only shows; a press on it swipes the pages.
  setMouseEnabled(false, isNull() || !data() ? InputOff::kEmpty : InputOff::kShowOnly);
  if (isNull() || !data()) return;
  const VoyageBoatLevelTb& row = *data();
  picture_->update(concat("assets/images/ui/voyage/common/ship/", row.icon, ".png"));
  const auto& sheet = VoyageBoatUI::getInstance().bigImages();
  content_->addLabel(kNameAt, row.name,
                     {.color = 0x530E06, .size = 30, .bold = true, .width = kPictureBox, .align = TextAlign::Center});
  const auto volume = content_->addPicture(kVolumeLabelAt, sheet, "tj/zz");
  content_->addAt<CBmpNumEasy>(kVolumeLabelAt + Point(volume->width() + kVolumeGap, 4), row.volume);
  const auto cost = content_->addPicture(kCostLabelAt, sheet, "tj/shiping_cost");
  // Placed from the label picture's real width: a label 100 wide puts the icon at 30 + 100 + 6 =
  // 136 and the amount at 176.
  const double iconX = kCostLabelAt.x + cost->width() + 6;
  content_->addImage({iconX, kCostLabelAt.y + 4}, "assets/images/img/icon_silver_small.png");
  content_->addLabel({iconX + 40, kCostLabelAt.y}, concat(row.supply_cost),
                     {.color = 0xFF6204, .size = 30, .bold = true});
}

void TujianPageItem::placePicture() {
  // The loader is kept from ship to ship, so a 0.8 left by a tall picture is undone before the
  // height is compared.
  picture_->setScale(1);
  if (picture_->height() > kShrinkAbove) picture_->setScale(0.8);
  // Measured after the scaling: a picture 300 high shrinks to 240 and gets y = (280 - 240) / 2 =
  // 20.
  picture_->setPosition({static_cast<int>((kPictureBox - picture_->width()) / 2),
                         static_cast<int>((kPictureHeight - picture_->height()) / 2)});
}
