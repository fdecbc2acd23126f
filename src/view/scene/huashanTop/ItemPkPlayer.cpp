#include "view/scene/huashanTop/ItemPkPlayer.h"

#include "core/rtools/Colors.h"
#include "platform/data/Strings.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/huashanTop/HuashanTop.h"

namespace {

constexpr double kBustScale = 0.8;
constexpr double kBustWidth = 360 * kBustScale;

}  // namespace

std::string ItemPkPlayer::downwards(const std::string& name) {
  std::string lines;
  for (char32_t c : toCodePoints(name)) {
    if (c == U' ') continue;
    if (!lines.empty()) lines += "<br>";
    lines += escapeHtml(fromCodePoint(c));
  }
  return lines;
}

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
  const double plateX = dir_ == 1 ? kBustWidth - 10 : -40;
  const auto plate = addPicture({plateX, 20}, sheet, "battle/bg_name");
  name_ = addLabel({plateX + 4, 30}, "",
                   {.size = 14, .bold = true, .width = plate->width() - 8, .align = TextAlign::Center, .wrap = true});
  const auto lv = addPicture({plateX, plate->bounds().bottom() + 4}, sheet, "battle/LV");
  level_ = addAt<CBmpNumEasy>({plateX, lv->bounds().bottom() + 2}, 0, 2);
  (void)index;
  setVisible(false);
}

void ItemPkPlayer::update(const PkPlayerData* fighter) {
  setVisible(fighter != nullptr);
  if (!fighter) return;
  bust_->update(concat("assets/images/npc/busts/", fighter->icon_id, ".png"));
  name_->setHtml(concat("<font color='", RTools::getTipsTFColorHtml(fighter->colors), "'>",
                        downwards(fighter->user_npc_name), "</font>"));
  level_->update(fighter->level);
}
