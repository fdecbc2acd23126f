#include "view/scene/newHotel/friend/NFriendItemList.h"

#include <cmath>

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/rtools/PlayerText.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "ui/base/RFilter.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/text/RTextField.h"
#include "view/scene/newHotel/NewHotelScene.h"

namespace newHotel {

namespace {

constexpr uint32_t kGiftText = 500029;
constexpr Size kCell{245, 200};
constexpr int kPerPage = 6;
constexpr int kIconSize = 4;
// The card's frame and corner marks, and the plate's fading ends, which the giver's line keeps clear of.
constexpr double kFrame = 30;
constexpr double kLineSize = 22, kTwoLinesSize = 14;  // Two lines of the least readable size fill the plate.

}  // namespace

std::string giftLine(const Value& gift) {
  return Lan::t(kGiftText, RTools::getHTMLColor(gift["colors"].toInt()),
                RTools::escapePlayerName(gift["name"].toString()));
}

// A gift is only shown: the grid gives its cells no tap, so a cell takes none itself and a press on it turns the
// pages. The gift's icon still opens its tip.
NFriendItem::NFriendItem() { setMouseEnabled(false, InputOff::kShowOnly); }

void NFriendItem::render() {
  disposeChildren();
  const NewHotelScene& scene = NewHotelScene::getInstance();
  const auto back = addChild(scene.getB("friendItemBG"));
  const auto plate = addChild(scene.getB("friendItemNameBG"));
  plate->setPosition((back->width() - plate->width()) / 2, back->height() - plate->height());
  if (isNull() || data().isNull()) {
    plate->setVisible(false);
    setAlpha(0.3);
    return;
  }
  setAlpha(1);
  // A long name goes on two lines rather than below the readable size, and a dark grade's colour, as the blue of grade
  // 3, gets the pale glow that lets it read on the dark plate.
  LabelStyle style{.color = 0xFFFFFF,
                   .size = kLineSize,
                   .width = back->width() - 2 * kFrame,
                   .align = TextAlign::Center,
                   .twoLinesBelow = kTwoLinesSize};
  if (RTools::isDarkInk(RTools::getHTMLColor(data()["colors"].toInt()))) style.outline = RFilter::GLOW_PALE;
  const auto line = addChild(RTextField::label({kFrame, 0}, giftLine(data()), style));
  line->setY(std::floor(plate->y() + (plate->height() - line->height()) / 2));
  const auto icon = addChild(make<ItemDropDataBox>(DropRecord(data()["info"]), 0, 0, kIconSize));
  icon->setPosition(std::floor((back->width() - icon->width()) / 2), std::floor((back->height() - icon->height()) / 2));
}

NFriendItemList::NFriendItemList() : RSprite(true) {
  addChild(NewHotelScene::getInstance().getB("friendItem_tips", 35, 53));
  addAt<PGrid9BasicPanel>({35, 100}, 780, 408, 20, "assets/images/img/bg_scale9.png", "bg_scale9");
  const auto grid = addAt<RPageMovePanel<NFriendItem>>({80, 112}, PageLayout{3, 2, kCell, {700, 390}});
  grid->autoComple = true;
  grid_ = grid;
}

void NFriendItemList::updataData(const std::vector<Value>& gifts) {
  gifts_ = gifts;
  grid_.as<RPageMovePanel<NFriendItem>>()->setData(gifts);
}

int NFriendItemList::pages() const { return static_cast<int>((gifts_.size() + kPerPage - 1) / kPerPage); }

}  // namespace newHotel
