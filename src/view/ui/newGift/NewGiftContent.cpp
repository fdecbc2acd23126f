/*
 * Lays out the gift offer's dialog at fixed points once its picture sheet is ready. The
 * constructor only stores the offer and the two actions and opens the sheet; build then adds the
 * parts from back to front, and addPrices fills in the price line from the offer's table row. The
 * buttons do nothing themselves but pass the taps to the owner's actions.
 */
#include "view/ui/newGift/NewGiftContent.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "ui/button/CommonButtons.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/grid9/PGrid9Panel.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/sheet/DialogSheet.h"
#include "view/ui/newGift/NewGiftItem.h"
#include "view/ui/newGift/NewGiftVO.h"

namespace {

constexpr int kGoldWord = 1014;
constexpr uint32_t kInk = 0x530E06;
constexpr uint32_t kOldPriceColor = 0xFF490B;
constexpr int kDigitStyle = 10;
constexpr int kWidePriceFrom = 10000;
constexpr double kWidePriceShift = 40;
constexpr double kStrikeShorter = 10;

constexpr Point kFrame{200, 80};
constexpr Size kFrameSize{626, 468};
constexpr Point kRibbon{210, 92};
constexpr Point kShade{214, 96};
constexpr Point kRole{-10, 60};
constexpr Point kGold{240, 104};
constexpr Point kTips{250, 156};
constexpr Point kOldPrice{250, 214};
constexpr Point kNewPrice{530, 206};
constexpr Point kAwardsTitle{250, 274};
constexpr Point kAwards{268, 312};
constexpr PageLayout kAwardPage{2, 2, {280, 90}, {500, 180}};
constexpr Point kOk{340, 500};
constexpr Point kCancel{540, 500};
constexpr Point kClose{782, 54};

}  // namespace

NewGiftContent::NewGiftContent(Ref<NewGiftVO> offer, Action onOk, Action onCancel)
    : RSprite(true), offer_(std::move(offer)), onOk_(std::move(onOk)), onCancel_(std::move(onCancel)) {
  // Building waits for this callback because many parts are pictures from the sheet, and the price
  // line is placed by their measured sizes.
  sheet_ = DialogSheet::open(*this, "assets/images/ui/newGift/1", [this] { build(); });
}

void NewGiftContent::build() {
  addAt<PGrid9Panel>(kFrame, kFrameSize.width, kFrameSize.height, "img_guid9_4");
  addImage(kRibbon, "assets/images/img/silk_1.png");
  addPicture(kShade, sheet_, "bg_1")->setAlpha(0.5);
  addImage(kRole, "assets/images/ui/newGift/role.png");

  addImage(kGold, "assets/images/img/icon_gold_img.png");
  // The balance is read once, as the dialog is built; this label does not follow later changes.
  addLabel({kGold.x + 56, kGold.y + 8}, concat(UserDataManager::getInstance().gold), {.color = kInk, .size = 28});
  addPicture(kTips, sheet_, "tips");
  addPrices();

  addPicture(kAwardsTitle, sheet_, "title");
  const auto awards = addAt<RPageMovePanel<NewGiftItem>>(kAwards, kAwardPage);
  awards->setOpenTxtAndDian(false);
  awards->setData(offer_->awardList);

  addAt<PSwfLoaderButton>(kOk, StatePaths::numbered("assets/images/button/btn_bigSure", ".png"), onOk_);
  addAt<PSwfLoaderButton>(kCancel, StatePaths::numbered("assets/images/button/btn_big_cancel", ".png"), onCancel_);
  // Closing by the corner button is the same as Cancel, so the owner's question before leaving is
  // asked there too.
  addAt<PSwfLoaderButton>(kClose, CommonButtons::alertClose(), onCancel_);
}

void NewGiftContent::addPrices() {
  const auto row = offer_->dayGifTTb();
  if (!row) return;  // Without its row the offer has no prices to show; OK and Cancel still work.
  const auto oldLabel = addPicture(kOldPrice, sheet_, "price");
  // The price starts 6 to the right of the word before it, whatever width that picture has.
  const auto oldPrice = addLabel({oldLabel->bounds().right() + 6, kOldPrice.y - 2},
                                 concat(row->cost_old_value, Lan::t(kGoldWord)), {.color = kOldPriceColor, .size = 30});
  // The y of 0 is provisional: centring the line needs its own height, known only after it is
  // added.
  const auto strike = addPicture({kOldPrice.x, 0}, sheet_, "delLine");
  // The line starts at the word's left edge and crosses both word and price. With widths of 60 and
  // 90 it is 140 long and ends just short of the price's right edge.
  strike->setWidth(oldLabel->width() + oldPrice->width() - kStrikeShorter);
  strike->setY(kOldPrice.y + oldLabel->height() / 2 - strike->height() / 2);

  // A price of five digits or more starts further left to make room for its digits: 9999 puts the
  // sale picture at x 530, 10000 at 490.
  const double shift = row->cost_value >= kWidePriceFrom ? kWidePriceShift : 0;
  const auto saleLabel = addPicture({kNewPrice.x - shift, kNewPrice.y}, sheet_, "sale");
  const auto digits = addAt<CBmpNumEasy>({saleLabel->bounds().right() + 6, kNewPrice.y + 4},
                                         static_cast<double>(row->cost_value), kDigitStyle);
  addPicture({digits->bounds().right() + 6, kNewPrice.y}, sheet_, "gold");
}
