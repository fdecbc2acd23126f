/*
 * Asks how many units to buy or exchange, and shows the cost and what remains of the balance.
 * show() stores its arguments, then adds the head, the body and the buttons in that order, as each
 * part's place or the dialog's size depends on what came before. The id selects the head: two
 * texts with an arrow, a hint, an end date or, when positive, an item. From then on the chooser
 * drives changed(), and confirm() closes the dialog and hands the count to the caller.
 */
#include "view/ui/hospital/BuyAndExchangeAlert.h"

#include <climits>

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/tb/item/MatterTb.h"
#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"
#include "sdk/topUp/BuyGold.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/chooser/LfRtSeletPanel.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemMatterIDBox.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/loaders/PSwfToBitmapData.h"
#include "ui/message/SFloatTextEff.h"
#include "view/scene/hospital/AcuRules.h"

namespace hospital {
namespace {

constexpr uint32_t kNothingChosenText = 41085;
constexpr uint32_t kEndDateText = 41111;
constexpr uint32_t kNothingRunningText = 41115;
constexpr int kDay = 86400;

constexpr uint32_t kHeadColor = 0x544307;
constexpr Point kLeftAt{60, 0};
constexpr Point kRightAt{360, 0};
constexpr Point kArrowAt{250, -10};
constexpr double kArrowScale = 0.3;
constexpr Point kHintAt{55, 0};
constexpr Point kEndDateAt{40, 0};
constexpr double kEndDateWidth = 600;
constexpr Point kItemAt{55, 0};
constexpr Point kItemNameAt{160, 30};

constexpr double kBodyYNegative = 50;
constexpr double kBodyY = 100;
constexpr Point kMaxAt{60, 30};
constexpr Point kCostAt{140, 120};
constexpr Point kLeaveAt{140, 170};
constexpr Point kIconCostAt{220, 113};
constexpr Point kIconLeaveAt{220, 163};
constexpr Point kCostDigitsAt{280, 115};
constexpr Point kLeaveDigitsAt{280, 165};
constexpr double kPlusGap = 5;
constexpr double kPlusY = 155;
constexpr double kButtonsGap = 20;
constexpr double kConfirmX = 100;
constexpr double kCancelX = 370;

constexpr double kExtraWidth = 100;
constexpr double kExtraHeight = 130;
constexpr double kContentY = 85;
constexpr double kContentX = 60;

// The body's pictures are read at once: their heights place the buttons under them and size the dialog.
Ref<Bitmap> pictureNow(const std::string& path) { return make<Bitmap>(PSwfToBitmapData::loadNow(path)); }

// The end is in seconds: 3 days add 259200. The days are widened before the product, which would
// overflow 32 bits from 24856 days on.
std::string dateLine(int64_t end, int days) {
  return Lan::t(kEndDateText, AcuRules::endDateHtml(end + static_cast<int64_t>(days) * kDay));
}

}  // namespace

void BuyAndExchangeAlert::show(Ref<BitmapData> title, Ref<BitmapData> unitIcon, int id, double balance,
                               double unitPrice, std::function<void(int)> onConfirm, BuyAndExchangeData data,
                               ChangeFunction onChange) {
  id_ = id;
  balance_ = balance;
  unitPrice_ = unitPrice;
  data_ = data;
  onConfirm_ = std::move(onConfirm);
  onChange_ = std::move(onChange);

  const int highest = AcuRules::highestCount(balance, unitPrice, data.count.value_or(-1));
  const int start = AcuRules::highestCount(balance, unitPrice) > 0 ? 1 : 0;
  // Starts at one unit if the balance pays for it, but at 0 if the limit in data.count leaves none
  // to choose.
  count_ = std::min(start, highest);

  addHead(id);
  const double bodyY = id < 0 ? kBodyYNegative : kBodyY;
  addBody(unitIcon, bodyY);
  chooser_->setInitData(count_, highest);
  if (data.step) chooser_->settingNum_a(*data.step);
  // Set after the opening values, so that putting them in does not run changed() before the digits
  // below have theirs.
  chooser_->onChange = [this](double value) { changed(toInt(value)); };
  cost_->update(balance > 0 ? unitPrice : 0);
  rest_->update(balance);
  // The button follows the end of the balance, whose width varies with its digits.
  if (plus_) plus_->setX(rest_->x() + rest_->width() + kPlusGap);
  // Fills the two texts for the first time, as changed() has not run yet. The preview is for one
  // unit, or none when the limit is 0.
  if (id == kTwoTexts && data.count && onChange_) onChange_(*data.count > 0 ? 1 : 0, *left_, *right_);
  placeArrow();

  // From the body's lowest edge: its top lies lower than its place until the chooser's backing has come.
  const double buttonsY = chooser_->parent()->bounds().bottom() + kButtonsGap;
  // Only the pictures differ: either button runs confirm().
  const bool buy = id == kHint;
  addAt<PSwfLoaderButton>({kConfirmX, buttonsY},
                          buy ? StatePaths{"assets/images/button/btn_buy_1", "assets/images/button/btn_buy_2"}
                              : StatePaths{"assets/images/button/btn_bigSure1", "assets/images/button/btn_bigSure2"},
                          [this] { confirm(); });
  addAt<PSwfLoaderButton>({kCancelX, buttonsY},
                          StatePaths{"assets/images/button/btn_big_cancel1", "assets/images/button/btn_big_cancel2"},
                          [this] { closeDialog(); });

  // Wider heads start further left: x is 30 for the two texts and the end date, 20 for an item and
  // 60 for the hint.
  const double x = kContentX - (id == kTwoTexts || id == kEndDate ? 30 : id > 0 ? 40 : 0);
  setPosition(x, kContentY);
  // Taken after setPosition, so the offset is in the bounds and is subtracted again below. With x
  // = 30 and a right edge at 630, the dialog is 630 + 100 - 30 = 700 wide.
  const Rect area = bounds();
  const auto dialog =
      PAlertPanel::showForcePanel(this, static_cast<int>(area.right() + kExtraWidth - x),
                                  static_cast<int>(area.bottom() + kExtraHeight - kContentY), {.open = false});
  dialog->setTitle(make<Bitmap>(std::move(title)));
  // The dialog was made unopened, so that its title and this reference are in place before it
  // shows.
  dialog_ = dialog;
  dialog->show();
}

// Each branch sets only the members of its own head. The others stay null, which is why later code
// tests arrow_, left_ and endDate_ before using them.
void BuyAndExchangeAlert::addHead(int id) {
  if (id == kTwoTexts) {
    const LabelStyle style{.color = kHeadColor, .size = 30};
    left_ = addLabel(kLeftAt, "", style);
    right_ = addLabel(kRightAt, "", style);
    arrow_ = add<PSwfBitmap>("assets/images/img/youhua/arrow.png", kArrowAt.x, kArrowAt.y, [this] { placeArrow(); });
    arrow_->setScale(kArrowScale);
  } else if (id == kHint) {
    addImage(kHintAt, "assets/images/img/youhua/tips_zmqxz.png");
  } else if (id == kEndDate) {
    endDate_ =
        addLabel(kEndDateAt, "", {.color = kHeadColor, .size = 24, .width = kEndDateWidth, .align = TextAlign::Center});
    // Without a running period, marked by a txt1 that is absent or 0, a plain message stands here;
    // otherwise the date is the stored end plus one day.
    endDate_->setHtml(data_.txt1.value_or(0) == 0 ? Lan::t(kNothingRunningText) : dateLine(data_.txt.value_or(0), 1));
  } else if (id > 0) {
    const auto box = addAt<ItemMatterIDBox>(kItemAt, id);
    box->openTips();
    // An item missing from the table keeps its box but gets no name.
    if (const auto& matter = box->matterTb())
      addLabel(kItemNameAt, escapeHtml(matter->name()), {.color = RTools::getTFColor(matter->colors), .size = 24});
  }
}

// The chooser is a direct child of the body, and show() relies on that: it takes the chooser's
// parent to find the lower edge for the buttons.
void BuyAndExchangeAlert::addBody(const Ref<BitmapData>& unitIcon, double y) {
  const auto body = addAt<RSprite>({0, y}, true);
  chooser_ = body->add<LfRtSeletPanel>(0, 0);
  body->addChild(pictureNow("assets/images/img/youhua/comMax_num.png"), kMaxAt);
  body->addChild(pictureNow("assets/images/img/youhua/cost.png"), kCostAt);
  body->addChild(pictureNow("assets/images/img/youhua/leave.png"), kLeaveAt);
  body->addChild(make<Bitmap>(unitIcon), kIconCostAt);
  body->addChild(make<Bitmap>(unitIcon), kIconLeaveAt);
  cost_ = body->addAt<CBmpNumEasy>(kCostDigitsAt, 0, 0);
  rest_ = body->addAt<CBmpNumEasy>(kLeaveDigitsAt, 0, 2);
  if (data_.isGole) {
    plus_ = body->addAt<PSwfLoaderButton>(
        {kLeaveDigitsAt.x, kPlusY}, StatePaths{"assets/images/button/btn_add_up", "assets/images/button/btn_add_down"},
        [this] {
          // Closes this dialog before the gold purchase opens, and uses no member after that.
          closeDialog();
          BuyGold::open();
        });
  }
}

// Runs when the picture has loaded, at the end of the set-up and after each change, since the
// arrow's width and both texts decide its place. If the picture is ready at once, the callback
// comes before arrow_ is assigned and stops at the test; the call in show() then places it.
void BuyAndExchangeAlert::placeArrow() {
  if (!arrow_ || !left_) return;
  arrow_->setX(AcuRules::arrowX(left_->x() + left_->width(), right_->x(), arrow_->width(), kArrowAt.x));
}

// Refreshes the head first and then the digits. The arrow is placed after onChange_, which may
// have altered the texts beside it.
void BuyAndExchangeAlert::changed(int count) {
  if (id_ == kTwoTexts && onChange_) onChange_(count, *left_, *right_);
  placeArrow();
  if (id_ == kEndDate && endDate_) endDate_->setHtml(dateLine(data_.txt.value_or(0), count));
  if (count <= 0) {
    cost_->update(0);
    rest_->update(balance_);
  } else {
    count_ = count;
    // With a unit price of 20 and a balance of 100, a count of 3 shows a cost of 60 and leaves 40.
    cost_->update(count * unitPrice_);
    rest_->update(balance_ - count * unitPrice_);
  }
  if (plus_) plus_->setX(rest_->x() + rest_->width() + kPlusGap);
}

void BuyAndExchangeAlert::confirm() {
  // With nothing chosen the dialog stays open and only a message floats up.
  if (count_ <= 0) return SFloatTextEff::getInstance().addNormalFloat(Lan::t(kNothingChosenText));
  // Callback and count are copied first because closing may dispose of this object; after
  // closeDialog() only these locals are used. The caller's function thus runs with the dialog
  // already closed and may open another.
  const auto onConfirm = onConfirm_;
  const int count = count_;
  closeDialog();
  if (onConfirm) onConfirm(count);
}

void BuyAndExchangeAlert::closeDialog() {
  if (dialog_) dialog_->close();
}

}  // namespace hospital
