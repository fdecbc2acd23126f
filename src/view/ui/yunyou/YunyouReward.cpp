#include "view/ui/yunyou/YunyouReward.h"

#include <algorithm>

#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PStateButton.h"
#include "view/ui/yunyou/YunYouUI.h"
#include "view/ui/yunyou/YunyouItemBox.h"

namespace {

constexpr uint32_t kPriceLine = 27000, kRefreshQuestion = 27001, kRefreshAfterEncounter = 27016;
constexpr Point kRefreshAt{26, 295};
constexpr Point kPriceAt{21, 350};
constexpr Point kWaitLineAt{21, 345};
constexpr double kWaitLineHeight = 40;  // Two lines, above the panel's lower rim.
constexpr double kPriceRoom = 195;      // As far as the right edge of the panel beneath, which begins 17 left of here.
constexpr Point kGoldIconAt{76, 350};
constexpr double kIconGap = 2;
constexpr char kPriceColor[] = "#E60000";
constexpr char kRoomForIcon[] = "       ";  // Where the gold icon stands.

}  // namespace

Point entryPlace(int index) { return {index % 2 * 100.0, index / 2 * 73.0}; }

YunyouReward::YunyouReward() : RSprite(true) {
  YunYouUI& window = YunYouUI::getInstance();
  grid_ = add<RSprite>(true);
  refresh_ = addAt<PStateButton>(kRefreshAt, window.bitImages, "btn_update", [this] { refresh(); });
  price_ = addLabel(kPriceAt, "", {.color = 0xE60000, .size = 24, .bold = true, .width = kPriceRoom});
  goldIcon_ = addChild(window.getB("else/icon_gold_small"), kGoldIconAt);
  waitLine_ = addLabel(kWaitLineAt, Lan::t(kRefreshAfterEncounter),
                       {.color = 0xE60000,
                        .size = 18,
                        .width = kPriceRoom,
                        .align = TextAlign::Center,
                        .wrap = true,
                        .height = kWaitLineHeight});
  waitLine_->setVisible(false);
}

void YunyouReward::update(Ref<InfoYunyouLevel> region) {
  region_ = std::move(region);
  grid_->disposeChildren();
  boxes_.clear();
  if (!region_) return;
  for (int i = 0; i < std::ssize(region_->list); ++i) {
    boxes_.push_back(grid_->addAt<YunyouItemBox>(entryPlace(i), region_->list[i]));
  }
  // The icon stands in the blanks before the amount, however wide the caption is in its language: at its own place it
  // covered the colon of a wide one, and after the line measured without the amount it covered the amount of a language
  // that writes on after it.
  price_->setHtml(Lan::t(kPriceLine, kPriceColor, concat(kRoomForIcon, region_->reflashGold)));
  const std::string line = price_->text();
  const size_t room = line.find(kRoomForIcon);
  const double blanks =
      room == std::string::npos ? price_->textWidth() : price_->charBounds(utf16Length(line.substr(0, room))).x;
  goldIcon_->setX(std::max(kGoldIconAt.x, kPriceAt.x + blanks + kIconGap));
  updateStatus();
}

void YunyouReward::updateStatus() {
  for (const auto& box : boxes_) box->show(false);
  if (!region_) return;
  for (const int obtained : region_->yunyouLeftItemState) {
    for (const auto& box : boxes_) {
      if (box->id != obtained || box->getShow()) continue;
      box->show(true);
      break;
    }
  }
}

// Once a box of the cycle is turned the list stays as it is until the encounter: the price line says so in its place.
void YunyouReward::setButtonEnabled(bool enabled) {
  refresh_->setEnabled(enabled);
  price_->setVisible(enabled);
  goldIcon_->setVisible(enabled);
  waitLine_->setVisible(!enabled);
}

void YunyouReward::refresh() {
  if (!region_) return;
  const int level = region_->level;
  RAlert::showGold(
      Lan::t(kRefreshQuestion), region_->reflashGold, [level] { YunYouUI::getInstance().sendRefresh(level); },
      kRememberRefresh);
}
