/*
 * Draws one good as a cell and turns a tap on its button into ITEM_DUIHUAN, which carries the
 * good. render() rebuilds the whole cell: it places the fixed parts first, then fills them if
 * there is a good. A change of a holding takes a shorter way, through showHolding(), which
 * rewrites only the label that render() left in holding_. Both read own_num from the good itself,
 * so the scene has to bring that up to date before the cell hears of the change.
 */
#include "view/scene/qizhen/QizhenItem.h"

#include "core/ConfigManager.h"
#include "core/rtools/Colors.h"
#include "model/drop/PGetDropArray.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/icon/ItemMatterTbBox.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/qizhen/QizhenDataManager.h"

namespace {

constexpr double kCellWidth = 275;
constexpr Point kBackgroundAt{10, 0};
constexpr double kNameY = 22;
constexpr double kPictureMiddleY = 130;
constexpr int kRewardStyle = 4;
constexpr Point kRewardAt{97, 78};
constexpr Point kCountAt{180, 160};
constexpr Point kDescriptionBoxAt{25, 215};
constexpr Point kDescriptionAt{35, 222};
constexpr double kDescriptionWidth = 230;
// A description of more lines than its box holds at the size set is set smaller, down to the readable least.
constexpr double kDescriptionSize = 22, kSmallestDescription = 16;
constexpr double kDescriptionInset = kDescriptionAt.y - kDescriptionBoxAt.y;
constexpr double kPriceY = 324;
constexpr double kHoldingY = 362;
constexpr double kCaptionX = 40;
constexpr double kItemIconX = 100;
constexpr double kAmountX = 145;
constexpr double kButtonY = 398;
constexpr uint32_t kInk = 0x530E06;

// Green when the holding covers the price, red when it falls short: with a price of 5, a holding
// of 5 is green and 4 is red.
std::string holdingHtml(const QizhenGood& good) {
  return concat("<font color='", good.own_num >= good.num ? "#5db10a" : "#E60000", "'>", good.own_num, "</font>");
}

}  // namespace

QizhenItem::QizhenItem(Ref<CBigImages> sheet, Ref<BitmapData> background, Ref<BitmapData> descriptionBox)
    : sheet_(std::move(sheet)), background_(std::move(background)), descriptionBox_(std::move(descriptionBox)) {
  // The item's id is ignored: a cell paid with another item merely writes the same text again.
  listen(QizhenDataManager::getInstance(), QizhenDataManager::DATA_CHANGE, [this] { showHolding(); });
}

void QizhenItem::render() {
  disposeChildren();
  // The old label went with the children; until a new one is made, showHolding() must find nothing
  // to write to.
  holding_.reset();
  addAt<Bitmap>(kBackgroundAt, background_);
  addPicture({}, sheet_, "中间图")->centerOn({kBackgroundAt.x + kCellWidth / 2, kPictureMiddleY});
  const auto reward = addAt<ItemDropDataBox>(kRewardAt, std::nullopt, 0, 0, kRewardStyle, false);
  const auto count = addAt<CBmpNumEasy>(kCountAt, 0);
  const auto box = addAt<Bitmap>(kDescriptionBoxAt, descriptionBox_);
  const auto description =
      addLabel(kDescriptionAt, "", {.color = kInk, .size = kDescriptionSize, .width = kDescriptionWidth, .wrap = true});
  addPicture({kCaptionX, kPriceY}, sheet_, "花费");
  const auto priceIcon = addAt<ItemMatterTbBox>({kItemIconX, kPriceY - 6}, nullptr, 0, 0, 1, false);
  const auto price = addLabel({kAmountX, kPriceY}, "", {.color = kInk});
  addPicture({kCaptionX, kHoldingY}, sheet_, "持有");
  const auto holdingIcon = addAt<ItemMatterTbBox>({kItemIconX, kHoldingY - 6}, nullptr, 0, 0, 1, false);
  holding_ = addLabel({kAmountX, kHoldingY}, "", {.color = kInk});
  // The button is there in an empty cell too, so the good is tested when the tap comes, not when
  // the cell is drawn.
  const auto button = add<PBmpButton>(sheet_, "兑换0", [this] {
    if (!isNull() && data()) emit(ITEM_DUIHUAN, data());
  });
  button->centerOn({kBackgroundAt.x + kCellWidth / 2, kButtonY + button->height() / 2});
  button->moveClickNum = Tap::kTravel;
  if (isNull() || !data()) return;

  const QizhenGood& good = *data();
  if (const DropList drops = PGetDropArray::getDropArray(good.sys_drop_id); !drops.empty()) {
    reward->updateData(drops.front());
    const auto& item = reward->itemData();
    // The Vietnamese area shows no names of goods.
    if (item && ConfigManager::areaLan != kAreaVietnam) {
      addLabel({kBackgroundAt.x, kNameY},
               concat("<font color='", RTools::getHTMLColor(item->colors), "'>", item->name, "</font>"),
               {.color = 0xFF6204, .size = 26, .bold = true, .width = kCellWidth, .align = TextAlign::Center});
    }
  }
  count->update(good.got_num);
  description->setHtml(good.desc);
  // The text keeps the inset of 222 - 215 = 7 above and below, so a box 90 high leaves 76 for it.
  const double room = box->height() - 2 * kDescriptionInset;
  // Each turn takes one off the size and measures again. The last turn goes from 17 to 16, and
  // text still too long then stays at 16.
  for (double size = kDescriptionSize; size > kSmallestDescription && description->textHeight() > room; --size) {
    description->setFontSize(size - 1);
  }
  price->setHtml(std::to_string(good.num));
  for (const auto& icon : {priceIcon, holdingIcon}) {
    icon->updateTb(getTb<MatterTb>(good.resource_id));
    icon->setScale(0.5);
    icon->openTips();
  }
  showHolding();
}

void QizhenItem::showHolding() {
  if (holding_ && !isNull() && data()) holding_->setHtml(holdingHtml(*data()));
}
