/*
 * Shows the current piece's attributes with a lock on each, prices the next wash by the number of
 * locks, and hands the wash to onWash_. redraw() rebuilds the rows whenever the current piece
 * changes or is updated, and reads their locks back from XilianLockHash. toggleLock() writes each
 * change there, so locks outlive the rows. The price is refreshed after either, and also when the
 * user data changes.
 */
#include "view/ui/forge/wash/XilianDetailPanel.h"

#include <algorithm>
#include <cmath>

#include "core/ColorManager.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "platform/display/Shape.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/CAssetsTFText.h"
#include "ui/button/PBmpButton.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/forge/ForgeUI.h"
#include "view/ui/forge/InfoForgeManager.h"
#include "view/ui/forge/common/AttributeRow.h"
#include "view/ui/forge/wash/XilianLockHash.h"

namespace {

constexpr double kRowHeight = 52;
constexpr double kRowPitch = 55;
// An attribute of 11 stars makes the panel ask before it is washed away; one of 10 does not.
constexpr int kMostStarsUnasked = 10;
constexpr uint32_t kPriceColor = ColorManager::TXT_COLOR_RED_LIGHT;

constexpr uint32_t kTextCost = 1051;
constexpr uint32_t kTextHeld = 2001106;
constexpr uint32_t kTextTooManyLocks = 43004;
constexpr uint32_t kTextValuableUnlocked = 43005;
constexpr uint32_t kTextNeverWashed = 43012;
constexpr double kBubbleMargin = 14;
constexpr double kPriceGap = 8;
constexpr Point kBubbleAt{200, 430};

std::string amounts(uint32_t label, const std::string& silver, const std::string& darkIron) {
  return concat(Lan::t(label), " {silver}", silver, " {xuantie}", darkIron);
}

// Only the inner sprite bobs, which leaves the position of the bubble itself free for showPrice()
// to set.
class XilianBubbleTip : public RSprite {
 public:
  static constexpr double kBob = 10;

  XilianBubbleTip() {
    const auto content = add<RSprite>();
    const auto picture = content->addPicture({}, forgeSheet(), "xilian/xunshan_award");
    pictureHeight_ = picture->height();
    // A longer text is set smaller to keep within the bubble.
    content
        ->addLabel({}, Lan::t(kTextNeverWashed),
                   {.color = ColorManager::TXT_COLOR_BLACK,
                    .size = 20,
                    .width = picture->width() - 2 * kBubbleMargin,
                    .align = TextAlign::Center})
        ->centerOn(picture->bounds().center());
    // The offset swings between 10 and -10 pixels, starting at 10 as cos(0) is 1. At 0.2 a frame
    // one swing takes about 31 frames.
    onFrame([content = content.get(), phase = 0.0]() mutable {
      content->setY(std::cos(std::exchange(phase, phase + 0.2)) * kBob);
    });
  }

  double pictureHeight() const { return pictureHeight_; }

 private:
  double pictureHeight_ = 0;
};

}  // namespace

// One attribute row with its lock. The visibility of the shade is the lock state itself; no
// separate flag is kept.
class ItemXilianProperty : public AttributeRow {
 public:
  explicit ItemXilianProperty(const Ref<XilianTb>& attribute)
      : AttributeRow(attribute, kRowHeight, 240, false), isValuable_(attribute && attribute->star > kMostStarsUnasked) {
    shade_ = make<Shape>(Rect(0, 0, kWidth, kRowHeight), 0, 0.2);
    shade_->setVisible(false);
    // Goes in at the bottom, so that it darkens the row without covering the text.
    addChildAt(shade_, 0);
    lock_ = addAt<Bitmap>({365, 6});
  }

  bool isLocked() const { return shade_->visible(); }
  bool isAtRisk() const { return isValuable_ && !isLocked(); }

  // Called for rows with an attribute only, so an empty row never gets a lock picture.
  void setLocked(bool locked) {
    shade_->setVisible(locked);
    lock_->setBitmapData(forgeSheet()->getBitmapData(locked ? "xilian/lock" : "xilian/unlock"));
    noticeUnLock();
  }

  // Blinks the open lock of a valuable attribute.
  void noticeUnLock() {
    // Stops an earlier blink and restores full opacity first, or a lock closed in the middle of a
    // blink would go on fading.
    Tween::kill(lock_);
    lock_->setAlpha(1);
    if (isAtRisk()) tween(lock_, 0.5s, {.alpha = 0.2}, {.repeat = 7, .yoyo = true});
  }

 private:
  const bool isValuable_;
  Ref<Shape> shade_;
  Ref<Bitmap> lock_;
};

XilianDetailPanel::XilianDetailPanel(WashHandler onWash) : onWash_(std::move(onWash)) {
  addPicture({120, 95}, forgeSheet(), "forge/img_equipInfo_bg");
  name_ = addLabel({126, 103}, "", {.width = 162, .align = TextAlign::Center});
  list_ = addAt<RSprite>({0, 145}, true);
  cost_ = add<CAssetsTFText>("", 0, 485, kPriceColor, 22);
  held_ = add<CAssetsTFText>("", 0, 520, kPriceColor, 22);
  addAt<PBmpButton>({250, 558}, forgeSheet(), "xilian/btn_xl", [this] { askToWash(); });
  bubble_ = addAt<XilianBubbleTip>(kBubbleAt);

  listen(forgeData(), InfoForgeManager::EVENT_CAHNGE_EQUIP, [this] { redraw(); });
  listen(forgeData(), InfoForgeManager::EVENT_UPDATE_EQUIP, [this] { redraw(); });
  listen(UserDataManager::getInstance(), UserDataManager::USER_UPDATE_EVENT, [this] { showPrice(); });
  redraw();
}

void XilianDetailPanel::redraw() {
  const Ref<InfoForgeMatter>& current = forgeData().curEquip();
  // A piece without its table entry counts as none, so the rest of the panel has just item_ to
  // test.
  item_ = current && current->matterTb ? current : nullptr;
  const auto attributes = item_ ? item_->matterTb->xilianList() : std::vector<Ref<XilianTb>>();
  name_->setText(item_ ? item_->matterTb->name() : "");
  if (item_) name_->setColor(RTools::getTFColor(item_->matterTb->colors));
  // The bubble is for a piece that has a wash level but no attributes yet.
  bubble_->setVisible(item_ && attributes.empty() && item_->matterTb->xilian_level > 0);

  list_->disposeChildren();
  // Must go along with the disposed rows, as getLockPosition() would otherwise read the locks of
  // the old ones.
  rows_.clear();
  for (int i = 0; i < AttributeRow::kRows; ++i) {
    const bool isFilled = i < std::ssize(attributes);
    const auto row = list_->addAt<ItemXilianProperty>({0, i * kRowPitch}, isFilled ? attributes[i] : nullptr);
    // Empty rows are drawn but not kept. Filled ones come first, so rows_[i] is always row i + 1.
    if (!isFilled) continue;
    rows_.push_back(row);
    row->setLocked(XilianLockHash::isLocked(item_->id, i + 1));
    listen(row, Mouse::kClick, [=, this] { toggleLock(i + 1); });
  }
  // Comes after the rows, because the price depends on how many of them are locked.
  showPrice();
}

std::vector<int> XilianDetailPanel::getLockPosition() const {
  std::vector<int> locks;
  for (int i = 0; i < std::ssize(rows_); ++i) {
    if (rows_[i]->isLocked()) locks.push_back(i + 1);
  }
  return locks;
}

void XilianDetailPanel::toggleLock(int row) {
  ItemXilianProperty& line = *rows_.at(row - 1);
  // One attribute must stay open to be washed: with four of them, three can be locked. Only filled
  // rows react to clicks, so the count is at least 1 here.
  const size_t mostLocks = item_->matterTb->xilianList().size() - 1;
  // The limit applies to locking only; a locked row can be opened at any time.
  if (!line.isLocked() && getLockPosition().size() >= mostLocks) {
    return SFloatTextEff::getInstance().addNormalFloat(Lan::t(kTextTooManyLocks, mostLocks));
  }
  line.setLocked(!line.isLocked());
  XilianLockHash::setLocked(item_->id, row, line.isLocked());
  showPrice();
}

void XilianDetailPanel::showPrice() {
  const InfoForgeManager& data = forgeData();
  // The number of locks is the index into the price lists, held to the last entry of the silver
  // list: with four prices, five locks would still read index 3.
  const int locks = std::min<int>(getLockPosition().size(), static_cast<int>(data.xilianCostSilver.size()) - 1);
  // Without a piece the price is left blank and its label stays.
  const auto price = [&](const Value& prices) { return item_ ? concat(prices[locks].toNumber()) : std::string(); };
  cost_->setText(amounts(kTextCost, price(data.xilianCostSilver), price(data.xilianCostXuantie)));
  const double silver = UserDataManager::getInstance().getSingle(UserDataManager::TYPE_SILVER);
  held_->setText(amounts(kTextHeld, RTools::numToWan(silver), RTools::numToWan(data.gold_leaf)));
  // The bubble stands just above the button, and rises clear of the prices where they reach under it, as longer
  // ones do, over the rows that an item never washed leaves empty.
  const bool reached = std::max(cost_->width(), held_->width()) > kBubbleAt.x - kPriceGap;
  // The height of the bob is taken off too, since the picture dips that far below its place. For a
  // picture 100 high and prices at 485 this gives 485 - 100 - 10 = 375.
  const double lifted =
      cost_->y() - static_cast<const XilianBubbleTip&>(*bubble_).pictureHeight() - XilianBubbleTip::kBob;
  bubble_->setY(reached ? lifted : kBubbleAt.y);
}

void XilianDetailPanel::askToWash() {
  if (!item_) return;
  // The piece and its locks are captured now, so the wash that is confirmed is the one that was
  // asked about, even if the selection changes meanwhile.
  const Action wash = guard([this, item = item_, locks = getLockPosition()] { onWash_(item, locks); });
  // With no rows there is nothing at risk, so a first wash starts without a question.
  if (std::none_of(rows_.begin(), rows_.end(), [](const auto& row) { return row->isAtRisk(); })) return wash();
  // Blinks just the rows at risk, to show which attributes the question is about.
  for (const auto& row : rows_) row->noticeUnLock();
  RAlert::confirm(Lan::t(kTextValuableUnlocked), wash);
}
