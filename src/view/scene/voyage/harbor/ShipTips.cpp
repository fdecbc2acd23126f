/*
 * Builds and fills the trader card in two stages: init makes an empty background, an icon layer
 * and a label, and the answer to setUserId later fills them through update. The text is set first,
 * since its measured height decides where the icons start and how tall the background is. close
 * drops the three parts, and the null text_ it leaves is how a late answer knows there is no card
 * to fill.
 */
#include "view/scene/voyage/harbor/ShipTips.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/voyage/VoyageBoatLevelTb.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/grid9/PGrid9Panel.h"
#include "view/scene/voyage/com/ComGoodsIDBox.h"

namespace {

constexpr Size kStartSize{290, 380};
constexpr Point kTextAt{20, 10};
constexpr Size kText{325, 380};
constexpr double kTextBelow = 22;
constexpr double kIconX = 15;
constexpr double kBottomMargin = 10;
constexpr double kStageMargin = 10;
constexpr int kTitle = 37040, kName = 37041, kLevel = 37042, kWay = 37043, kTickets = 37044, kShip = 37039,
              kLoad = 37030, kGoods = 37037, kNoGoods = 37038;
constexpr char kLabelColor[] = "#ff6204";

std::string line(int label, const std::string& valueHtml) {
  return RTools::plainInColor(Lan::t(label), kLabelColor) + "  " + valueHtml + "<br>";
}

}  // namespace

std::string ShipTips::cardText(const Value& trader) {
  // A ship level with no row in the table gives null, and the ship's name is then left blank.
  const auto ship = TbResourceManager::getTb<VoyageBoatLevelTb>(trader["ship_level"].toInt());
  return Lan::t(kTitle) + "<br>" + line(kName, escapeHtml(trader["zm_name"].toString())) +
         line(kLevel, escapeHtml(trader["level"].toString())) +
         line(kWay, RTools::plainInColor(trader["sd_level"].toString(), "#ffea00")) +
         line(kTickets, escapeHtml(trader["ticket"].toString())) + "<br>" + Lan::t(kShip) +
         escapeHtml(ship ? ship->name : "") + "<br>" + Lan::t(kLoad) +
         escapeHtml(concat(trader["volume"].toInt(), "/", trader["max_volume"].toInt())) + "<br><br>";
}

// The first row of icons adds one gap and the bottom margin, and each further full step of four
// adds another gap. With a top of 10 and a text height of 200, the text part is 232; 4 goods give
// 327 and 5 goods give 412. Zero goods return early, because goods - 1 would wrap around in the
// unsigned type.
double ShipTips::backgroundHeight(double textTop, double textHeight, size_t goods) {
  const double text = textTop + textHeight + kTextBelow;
  if (goods == 0) return text;
  return std::floor((goods - 1) / static_cast<double>(kIconsPerRow)) * kIconGap + kIconGap + kBottomMargin + text;
}

void ShipTips::init() {
  // Ends the earlier card first, so that a repeated init does not build on top of its parts.
  close();
  background_ = add<PGrid9Panel>(kStartSize.width, kStartSize.height, "img_tips");
  goods_ = add<RSprite>();
  text_ = addLabel(kTextAt, "", {.size = 24, .width = kText.width, .wrap = true});
}

void ShipTips::setUserId(int uid) {
  PHPServer::getInstance().sendData(SHOW_TRADER, {uid}, {.success = [](const Value& content) {
                                      // The card is looked up when the answer arrives, and text_
                                      // is null before init and after close, so an answer in that
                                      // time is dropped.
                                      ShipTips& card = ShipTips::getInstance();
                                      if (card.text_) card.update(content["result"]);
                                    }});
}

void ShipTips::update(const Value& trader) {
  // The same card takes one trader after another, so the previous icons go before new ones are
  // added.
  goods_->disposeChildren();
  const Value& goods = trader["main_goods"];
  text_->setHtml(cardText(trader) + Lan::t(goods.empty() ? kNoGoods : kGoods));
  const double textHeight = text_->height();
  for (size_t i = 0; i < goods.size(); ++i) {
    const double x = static_cast<double>(i % kIconsPerRow) * kIconGap + kIconX;
    // Icon 5 falls in column 1 of row 1: x is 85 + 15 = 100, and y is 85 + 10 + 22 plus the text
    // height.
    const double y = std::floor(i / static_cast<double>(kIconsPerRow)) * kIconGap + kTextAt.y + textHeight + kTextBelow;
    goods_->addAt<ComGoodsIDBox>({x, y}, goods[i]["goods_id"].toInt());
  }
  const double height = backgroundHeight(kTextAt.y, textHeight, goods.size());
  background_->update(kWidth, height);
  // The card was placed for its first size; the answer may make it taller than the room below the pointer.
  if (parent()) setY(std::max(0.0, std::min(y(), GameManager::stageHeight - height - kStageMargin)));
}

void ShipTips::close() {
  // The qualified call matters: this class's own dispose clears just the icons, while closing
  // needs the base class's one.
  RSprite::dispose();
  background_ = nullptr;
  goods_ = nullptr;
  text_ = nullptr;
}

void ShipTips::dispose() {
  // May run before init or after close, when there is no icon layer.
  if (goods_) goods_->disposeChildren();
}
