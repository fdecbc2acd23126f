#include "view/scene/huashanTop/ItemPkPlayer.h"

#include <algorithm>

#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "platform/data/Strings.h"
#include "ui/base/RFilter.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "ui/text/RTextField.h"
#include "view/scene/huashanTop/HuashanTop.h"

namespace {

constexpr double kBustScale = 0.8;
constexpr double kBustWidth = 360 * kBustScale;
// The plate stands over the edge of the bust that faces the middle, by this much, so that the three plates of a side
// stand apart and the back one clear of the emblem.
constexpr double kPlateOverBust = 24;
constexpr double kPlateWidth = 36;
constexpr double kPlateY = 20, kNameMargin = 10;  // The name's room above and below on its plate.
constexpr double kAlongSize = 20;

}  // namespace

ItemPkPlayer::ItemPkPlayer(int dir, int index) : dir_(dir) {
  const auto& sheet = HuashanTop::getInstance().bigImages;
  bust_ = add<PSwfBitmap>("", 0, 0, [this](PSwfBitmap& picture) {
    // The left side faces right, towards the opponent.
    if (dir_ == 1) {
      picture.setScale(-kBustScale, kBustScale);
      picture.setX(kBustWidth);
    }
  });
  bust_->setScale(kBustScale, kBustScale);
  const double plateX = dir_ == 1 ? kBustWidth - kPlateOverBust : kPlateOverBust - kPlateWidth;
  plate_ = addPicture({plateX, kPlateY}, sheet, "battle/bg_name");
  plateHeight_ = plate_->height();
  name_ = addLabel({plateX + 4, kPlateY + kNameMargin}, "",
                   {.size = 14, .bold = true, .width = plate_->width() - 8, .align = TextAlign::Center, .wrap = true});
  along_ = addLabel(
      {}, "", {.size = kAlongSize, .bold = true, .width = plateHeight_ - 2 * kNameMargin, .align = TextAlign::Center});
  // The level under the plate, running towards the middle on either side.
  lv_ = addPicture({plateX, 0}, sheet, "battle/LV");
  if (dir_ != 1) lv_->setX(plate_->bounds().right() - lv_->width());
  levelEdge_ = dir_ == 1 ? plateX : plate_->bounds().right();
  level_ = addAt<CBmpNumEasy>({plateX, 0}, 0, 2);
  (void)index;
  setVisible(false);
}

void ItemPkPlayer::update(const PkPlayerData* fighter) {
  setVisible(fighter != nullptr);
  if (!fighter) return;
  bust_->update(concat("assets/images/npc/busts/", fighter->icon_id, ".png"));
  const std::string color = RTools::getTipsTFColorHtml(fighter->colors);
  // Characters stand one below another; a name in letters, stacked so, reads as none, and is turned instead.
  const bool stacked = RTools::standsInColumns(fighter->user_npc_name);
  const auto& shown = stacked ? name_ : along_;
  (stacked ? along_ : name_)->setHtml("");
  shown->setHtml(concat("<font color='", color, "'>",
                        stacked ? RTextField::downwards(fighter->user_npc_name) : escapeHtml(fighter->user_npc_name),
                        "</font>"));
  // A dark quality colour reads on the dark plate by a pale glow, as a name on dark does.
  shown->clearFilters();
  if (RTools::isDarkInk(color)) shown->setFilter(RFilter::GLOW_PALE);
  // A long stacked name lengthens the plate, which it ran past, and the level follows the plate's foot; a turned one
  // is set smaller to keep to it.
  plate_->setScaleY(stacked ? std::max(1.0, (name_->textHeight() + 2 * kNameMargin) / plateHeight_) : 1.0);
  if (!stacked) RTextField::layAlong(*along_, plate_->bounds());
  lv_->setY(plate_->bounds().bottom() + 4);
  level_->update(fighter->level);
  level_->setPosition(dir_ == 1 ? levelEdge_ : levelEdge_ - level_->width(), lv_->bounds().bottom() + 2);
}
