/*
 * Shows one of the player's resources as an icon and a label. The constructor paints it once
 * through update(), and a display that follows the model is painted again on each of the model's
 * update events. Two keys steer it: type_ picks the icon, while modelKey_, in which the small-icon
 * variants become plain gold and silver, picks the balance and its format. The plus button exists
 * only on a following gold or stamina display, so plus_ is tested before it is placed.
 */
#include "ui/amounts/RUserAssetsTF.h"

#include <algorithm>

#include <map>

#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "platform/data/Numbers.h"
#include "ui/amounts/StaminaPurchase.h"
#include "ui/button/CommonButtons.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/effects/CTextFlicker.h"
#include "ui/loaders/CImageCache.h"
#include "ui/text/RTextField.h"

namespace {

using Player = UserDataManager;

constexpr uint32_t kBuyPhysicalText = 1156;
constexpr uint32_t kFallColor = 0xB90000;
constexpr uint32_t kRiseColor = 0x00538D;
constexpr Point kAmountAt{50, 12};
constexpr Point kSmallIconAt{7, 9};
constexpr int kButtonGap = 10;

std::string iconOf(const std::string& type) {
  static const std::map<std::string, std::string> icons = {{Player::TYPE_CREDIT, "icon_credit_img"},
                                                           {Player::TYPE_GOLD, "icon_gold_img"},
                                                           {RUserAssetsTF::TYPE_GOLD2, "icon_gold_small"},
                                                           {Player::TYPE_PHYSICAL, "icon_physical_img"},
                                                           {Player::TYPE_SILVER, "icon_silver_img"},
                                                           {RUserAssetsTF::TYPE_SILVER2, "icon_silver_small"},
                                                           {Player::TYPE_SOCIAL, "icon_social_img"},
                                                           {Player::TYPE_WUHUN, "icon_wuhun_img"},
                                                           {Player::TYPE_XIAHUN_GREEN, "icon_green_small"},
                                                           {Player::TYPE_XIAHUN_BLUE, "icon_blue_small"},
                                                           {Player::TYPE_XIAHUN_PURPLE, "icon_purple_small"},
                                                           {Player::TYPE_XIAHUN_ORANGE, "icon_orange_small"},
                                                           {Player::TYPE_XIAHUN_RED, "icon_red_small"},
                                                           {Player::TYPE_PRESTIGE, "mijuan0"},
                                                           {Player::TYPE_SCORE, "miling0"},
                                                           {Player::TYPE_TEJIDIAN, "icon_small_tj"}};
  const auto found = icons.find(type);
  // A type without an entry gives an empty path, which the constructor also takes as a reason not
  // to follow the model.
  return found == icons.end() ? "" : "assets/images/img/" + found->second + ".png";
}

std::string modelKeyOf(const std::string& type) {
  if (type == RUserAssetsTF::TYPE_GOLD2) return Player::TYPE_GOLD;
  return type == RUserAssetsTF::TYPE_SILVER2 ? Player::TYPE_SILVER : type;
}

// Stamina reads as amount and limit, such as 80/120, with the limit fetched anew on each call.
// Gold is written out, and the rest goes through numToWan().
std::string amountText(const std::string& key, double value) {
  if (key == Player::TYPE_PHYSICAL) return concat(value, "/", Player::getInstance().maxPhysical);
  return key == Player::TYPE_GOLD ? concat(value) : RTools::numToWan(value);
}

// The amount in full, where the shown text may be short of it.
std::string exactText(const std::string& key, double value) {
  return key == Player::TYPE_PHYSICAL ? amountText(key, value) : formatNumber(value);
}

}  // namespace

RUserAssetsTF::RUserAssetsTF(std::string type, uint32_t color, double x, double y, bool follow,
                             std::optional<double> shownValue, bool flicker)
    : RSprite(true), type_(std::move(type)), modelKey_(modelKeyOf(type_)) {
  setPosition(x, y);
  const std::string icon = iconOf(type_);
  // Tests type_ and not modelKey_, so that "type_gold2" gets the small icon's inset although it
  // shows the gold balance.
  const bool largeIcon = type_ == Player::TYPE_GOLD || type_ == Player::TYPE_SILVER;
  addAt<CImageCache>(largeIcon ? Point() : kSmallIconAt, icon);
  amount_ = addLabel(kAmountAt, {}, {.color = color, .size = 28});
  // An amount cut to the room that `setRoom` gives it, or written in ten thousands, shows its exact figure in its tip:
  // nowhere else does a player of more than a million see what he holds.
  recheckTip_ = RTextField::offerWholeText(amount_, [this] { return exactText(modelKey_, value_); });

  Player& player = Player::getInstance();
  follows_ = follow && !icon.empty();
  if (follows_) {
    // Compares modelKey_, so gold with the small icon has the button too.
    if (modelKey_ == Player::TYPE_GOLD) plus_ = add<PSwfLoaderButton>(CommonButtons::add(), [] { openTopUp(); });
    if (modelKey_ == Player::TYPE_PHYSICAL) plus_ = add<PSwfLoaderButton>(CommonButtons::add(), buyPhysical);
    // The handler does not look at what changed but rereads its own balance; update() flickers
    // only if the value differs.
    listen(player, Player::USER_UPDATE_EVENT, [this, &player] { update(player.getSingle(modelKey_)); });
  }
  update(shownValue.value_or(player.getSingle(modelKey_)));
  // Set after the first update(), so that the step from the initial 0 to the first amount does not
  // flicker. Stamina never flickers.
  flicker_ = flicker && modelKey_ != Player::TYPE_PHYSICAL;
}

void RUserAssetsTF::setOutline(const GlowFilter& outline) { amount_->setFilter(outline); }

void RUserAssetsTF::setRoom(double width) {
  const double button = plus_ ? plus_->width() + kButtonGap : 0;
  // The room counts from the icon's left edge, so the text's offset and the button come off it: a
  // width of 200 with a button 40 wide leaves 200 - 50 - 50 = 100. The floor of 1 keeps a narrow
  // room from becoming 0, which stands for no limit.
  amount_->setShrinkWidth(width > 0 ? std::max(width - kAmountAt.x - button, 1.0) : 0);
  if (plus_) plus_->setX(kAmountAt.x + amount_->textWidth() + kButtonGap);
}

// The key is the one under which a "do not ask again" is remembered; the price is still fetched
// from the server each time.
void RUserAssetsTF::buyPhysical() { StaminaPurchase::offer(kBuyPhysicalText, "buy_physical"); }

// The order matters: the flicker compares the new value with the old value_, so value_ is stored
// after it, and the tip is rechecked after that because its exact text is made from value_. The
// button moves last, to the end of the new text.
void RUserAssetsTF::update(double value) {
  amount_->setText(amountText(modelKey_, value));
  if (flicker_ && value != value_) CTextFlicker::start(amount_, value < value_ ? kFallColor : kRiseColor);
  value_ = value;
  if (recheckTip_) recheckTip_();
  if (plus_) plus_->setX(kAmountAt.x + amount_->textWidth() + kButtonGap);
}
