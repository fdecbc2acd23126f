#include "view/scene/newHotel/friend/NFriendItemList.h"

#include <cmath>

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/rtools/PlayerText.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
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
constexpr double kFrame = 16;  // The card's frame, which the giver's line keeps within.

}  // namespace

std::string giftLine(const Value& gift) {
  return Lan::t(kGiftText, RTools::getHTMLColor(gift["colors"].toInt()),
                RTools::escapePlayerName(gift["name"].toString()));
}

// A gift is only shown: the grid gives its cells no tap, so a cell takes none itself and a press on it turns the
// pages. The gift's icon still opens its tip.
NFriendItem::NFriendItem() { setMouseEnabled(false); }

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
  addChild(RTextField::label(
      {kFrame, plate->y() + 4}, giftLine(data()),
      {.color = 0xFFFFFF, .size = 22, .width = back->width() - 2 * kFrame, .align = TextAlign::Center}));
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
