#include "view/ui/sendFlowers/TopItem.h"

#include "core/rtools/Html.h"
#include "platform/data/Strings.h"
#include "platform/data/Value.h"
#include "ui/base/RFilter.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/icon/ItemMatterIDBox.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr Size kRow{379, 60};
constexpr Size kHighlight{410, 60};
constexpr uint32_t kRankColor = 0xFF9B19, kInk = 0x530E06, kCountColor = 0x10FEC4;
constexpr double kColumn = 95;
constexpr double kNameX = 50, kBlessX = 150, kTextY = 14, kTextSize = 26;
// The size that a label too wide for its box is set down to at most, and the size of a name's two lines.
constexpr double kSmallestName = 15;
constexpr Point kGift{276, 2};
constexpr double kRewardScale = 0.9;
constexpr double kCountRight = 58, kCountY = 30;

}  // namespace

void TopItem::initPanel(Ref<CBigImages> cb, int topNum) {
  sheet_ = std::move(cb);
  highlight_ = addAt<Bitmap>({-15, 0}, RTools::getGrid9BitmapData(sheet_->getBitmapData("item_bg_up"), kHighlight.width,
                                                                  kHighlight.height, {5, 5, 5, 5}));
  highlight_->setVisible(false);
  addAt<Bitmap>({}, RTools::getGrid9BitmapData(sheet_->getBitmapData("item_bg_down"), kRow.width, kRow.height,
                                               {15, 160, 15, 160}));
  addLabel({10, 14}, concat(topNum), {.color = kRankColor, .size = 26, .width = 40, .align = TextAlign::Center});
  showName("");
  bless_ =
      addLabel({kBlessX, kTextY}, "", {.color = kInk, .size = kTextSize, .width = kColumn, .align = TextAlign::Center});
  addPicture(kGift, sheet_, "giftIcon");
}

// A name too wide for its column even when set smaller goes on two lines of that size, so that it never runs over
// the blessing beside it.
void TopItem::showName(const std::string& name) {
  if (name_) name_->removeFromParent();
  name_ = addLabel(
      {kNameX, kTextY}, escapeHtml(name),
      {.color = kInk, .size = kTextSize, .width = kColumn, .align = TextAlign::Center, .twoLinesBelow = kSmallestName});
}

void TopItem::data(const Value& data) {
  showName(data["zm_name"].toString());
  bless_->setText(data["bless_value"].toString());
  if (reward_) {
    reward_->dispose();
    reward_->removeFromParent();
  }
  reward_ = addAt<ItemMatterIDBox>(kGift, data["matter_id"].toInt());
  reward_->setScale(kRewardScale, kRewardScale);
  reward_->setAlpha(0);
  if (count_) count_->removeFromParent();
  const int num = data["num"].toInt();
  count_ = addLabel({kGift.x + kCountRight, kGift.y + kCountY}, num > 0 ? concat(num) : "",
                    {.color = kCountColor, .align = TextAlign::Right, .outline = RFilter::BORDER_BLACK});
  count_->setMouseEnabled(false);
}

void TopItem::select(bool boo) { highlight_->setVisible(boo); }
