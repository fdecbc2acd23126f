/*
 * Lays out one ship card by its kind and fills it from a row of the level table. The constructor
 * fixes the frame, line positions and title; setData() changes the values and starts loading the
 * picture, whose callback then runs placePicture(), since its size is not known earlier.
 */
#include "view/scene/voyage/boats/ItemBoat.h"

#include <algorithm>

#include "core/Lan.h"
#include "model/tb/voyage/VoyageBoatLevelTb.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/scene/voyage/boats/VoyageBoatUI.h"
#include "view/scene/voyage/com/ComItemModian.h"

namespace {

constexpr uint32_t kVolume = 37030, kSupply = 37031;
constexpr uint32_t kTitles[] = {37032, 37033, 37034};
constexpr double kRaise = 20;
constexpr double kLineGap = 30;
constexpr double kSilverGap = 40, kSilverAfterTitle = 5;

}  // namespace

ItemBoat::ItemBoat(int kind) : RSprite(true), kind_(kind) {
  const auto& sheet = VoyageBoatUI::getInstance().bigImages();
  background_ = addPicture({}, sheet, kind == kPresent ? "bg_boat" : "bg_boat2");
  // Added after the background, so the ship is drawn over the frame and placePicture() has a frame
  // to measure.
  picture_ = addChild(make<PSwfBitmap>(std::string(), 0, 0, [this] { placePicture(); }));
  const Rect box = background_->bounds();
  const Point linesAt = kind == kTop ? Point(box.width + 20, 40) : Point(10, box.height + 6);
  // Clamped so that an unexpected kind still finds a title: 5 takes the last one.
  name_ = addAt<ComItemModian>(linesAt, Lan::t(kTitles[std::clamp(kind, 0, 2)]));
  volume_ = addAt<ComItemModian>(linesAt + Point(0, kLineGap), Lan::t(kVolume));
  supply_ = addAt<ComItemModian>(linesAt + Point(0, 2 * kLineGap), Lan::t(kSupply), std::string(), kSilverGap);
  addImage(linesAt + Point(supply_->txt_title()->textWidth() + kSilverAfterTitle, 2 * kLineGap),
           "assets/images/img/icon_silver_small.png");
}

void ItemBoat::setData(Ref<VoyageBoatLevelTb> record) {
  data_ = std::move(record);
  if (!data_) {
    for (const auto& line : {name_, volume_, supply_}) line->updateDesc({});
    return;
  }
  picture_->update(concat("assets/images/ui/voyage/common/ship/", data_->icon, ".png"));
  const char* color = kind_ == kPresent ? "#530E06" : "#ff6204";
  name_->updateDesc(concat("<font color='", color, "'>", data_->name, "</font>"));
  volume_->updateDesc(concat(data_->volume));
  supply_->updateDesc(concat(data_->supply_cost));
}

// Sets the scale back to 1 first, or a reused card would measure the new picture at the old one's
// scale. A picture 300 high is shrunk to 240, while 250 stays as it is. In a frame 400 high, the
// 240 then stands at (400 - 240) / 2 - 20 = 60 from the top.
void ItemBoat::placePicture() {
  picture_->setScale(1);
  if (picture_->height() > kShrinkAbove) picture_->setScale(0.8);
  const Rect box = background_->bounds();
  picture_->setPosition(
      {box.x + (box.width - picture_->width()) / 2, box.y + (box.height - picture_->height()) / 2 - kRaise});
}
