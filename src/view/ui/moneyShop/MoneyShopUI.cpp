/*
 * Sells silver for gold in up to three tiers and shows each exchange as silver pieces falling onto
 * a heap. The page's answer builds the tier buttons and, with the privilege, splits the heap into
 * pieces already lying on pile_ and pieces waiting in pbArr. A tap sends the exchange; its answer
 * books the money, then rains the tier's share of the waiting pieces. Input is locked from the tap
 * to the answer and again while pieces fall, so pbArr is used by one rain at a time.
 */
#include "view/ui/moneyShop/MoneyShopUI.h"

#include <cmath>

#include "core/FeatureKeys.h"
#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "platform/base/Random.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/button/PBmpButton.h"
#include "ui/icon/TequanIcon.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/ui/moneyShop/Btn.h"

namespace {

constexpr char kPageService[] = "ExchangeService.moneyshopPage";
constexpr char kExchangeService[] = "ExchangeService.moneyshop";
constexpr int kNotEnoughGold = 4;

constexpr int kGreetingText = 41039;
constexpr int kMoreText = 41040;
constexpr int kAllUsedText = 41041;
constexpr int kGainText = 41042;
constexpr int kNeedsPrivilegeText = 41043;
constexpr int kUsedText = 41044;
constexpr int kLandedText = 41045;
constexpr int kEmptiedText = 41046;
constexpr int kPriceText = 31021;

struct TierAmount {
  int gold;
  int pieces;
};
// The pieces add up to 15 + 45 + 90 = 150, the same as the heap's layers below, so using every
// tier empties the waiting pieces exactly. Change both together, along with kHeapSize.
constexpr std::array<TierAmount, 3> kTiers{{{100, 15}, {300, 45}, {600, 90}}};

// Pieces in each layer from the bottom up, with the layer's width at the same index below. The sum
// must equal kHeapSize, because makeHeap fills an array of that size without checking.
constexpr int kLayerSizes[] = {59, 30, 23, 20, 11, 7};
constexpr double kLayerWidths[] = {430, 340, 270, 210, 130, 70};
constexpr double kLayerRise = 15;
constexpr double kHeapMiddle = 480;

constexpr uint32_t kInk = 0x530E06;
constexpr Point kPile{0, 452};
constexpr Point kClerk{36, 170};
constexpr Point kTalk{236, 150};
constexpr Point kTalkText{256, 166};
constexpr double kTalkWidth = 150;
constexpr double kTalkHeight = 130;  // Above the bubble's lower edge.
constexpr Point kPrompt{540, 100};
constexpr Point kGoldAt{90, 84}, kSilverAt{290, 84};
constexpr double kBalanceGap = 6;
constexpr Point kStartMiddle{480, 360};
constexpr Point kGo{790, 176};
constexpr Point kStrip{14, 470};
constexpr double kTiersY = 478;
constexpr double kTierXs[] = {250, 480, 710};
constexpr double kPriceY = 560;
constexpr Point kPrivilegeIcon{740, 22};
constexpr double kPrivilegeScale = 0.7;
constexpr double kRainTop = -150;
constexpr double kRainStartScale = 0.2;
constexpr auto kFall = 400ms;
constexpr double kMostDelay = 1;

// Lays out the heap from the bottom layer up, in the order in which pieces are later used. Places
// are relative to the pile, with y going negative upwards.
std::array<Point, MoneyShopUI::kHeapSize> makeHeap() {
  std::array<Point, MoneyShopUI::kHeapSize> places{};
  size_t next = 0;
  for (size_t layer = 0; layer < std::size(kLayerSizes); ++layer) {
    const int count = kLayerSizes[layer];
    const double width = kLayerWidths[layer];
    for (int i = 0; i < count; ++i) {
      // Spread from the middle outwards, so a growing layer stays centred; a small zigzag keeps it from a straight
      // line.
      const int side = i % 2 == 0 ? 1 : -1;
      // The inner division is a whole one, so pieces go in pairs. In the bottom layer i = 0 lies
      // at 480, i = 1 at 480 - 215 * 1 / 29, about 472.6, and i = 2 as far to the right; i = 58
      // reaches the edge at 695.
      const double offset = width / 2 * ((i + 1) / 2) / std::max(1, count / 2);
      const double x = kHeapMiddle + side * offset;
      const double y = -kLayerRise * static_cast<double>(layer) - (i % 3) * 3.0;
      places[next++] = {x, y};
    }
  }
  return places;
}

// Books an exchange; the gold is spent whether or not the shop is still open.
void settle(const Value& content) {
  UserDataManager& player = UserDataManager::getInstance();
  // Gold arrives as the new balance and replaces the old one, while silver arrives as a gain and
  // is added.
  player.updateSingle(UserDataManager::TYPE_GOLD, content["gold_balance"].toNumber());
  player.updateSingleAdd(UserDataManager::TYPE_SILVER, content["add_silver"].toNumber());
}

}  // namespace

const std::array<Point, MoneyShopUI::kHeapSize>& MoneyShopUI::silverXYArr() {
  // Computed on the first call and shared from then on.
  static const auto places = makeHeap();
  return places;
}

// Compares whole tens of gold, so 305 still counts as the 300 tier and gives 45 pieces, while 299
// falls to 29 tens and gives none. An amount that matches no tier gives 0, on which rain does
// nothing.
int MoneyShopUI::piecesFor(double costGold) {
  const int tenths = static_cast<int>(std::trunc(costGold / 10));
  for (const TierAmount& tier : kTiers) {
    if (tenths == tier.gold / 10) return tier.pieces;
  }
  return 0;
}

void MoneyShopUI::onShow(const Value& data) {
  initUI();
  infoJump_ = InfoSystemJump::fromData(data);
  loadSheet("assets/images/ui/moneyShop/1", [this] { build(); });
}

void MoneyShopUI::build() {
  addImage({14, 70}, "assets/images/ui/moneyShop/bg");
  addPicture({}, sheet_, "title")->centerOn({size.width / 2, 44});
  // Added before the clerk and the strip, so the heap is drawn behind them; pieces join it later
  // without changing that order.
  pile_ = addAt<RSprite>(kPile);
  addPicture(kClerk, sheet_, "man");
  addPicture(kStrip, sheet_, "black");
  addPicture(kPrompt, sheet_, "prompt");
  start_ = addPicture({}, sheet_, "start");
  start_->centerOn(kStartMiddle);
  // Stays hidden until the statuses show that no tier has been used.
  start_->setVisible(false);
  addPicture(kTalk, sheet_, "talk");
  talk_ = addLabel(kTalkText, "",
                   {.color = kInk, .size = 22, .bold = true, .width = kTalkWidth, .wrap = true, .height = kTalkHeight});
  talk(kGreetingText);
  addAt<PBmpButton>(kGo, sheet_, "goBtn_", [] { Screens::open(FeatureKeys::DIANDANG); });
  // The gold's amount and its top-up button keep short of the silver: six digits pushed the button over its coin.
  add<RUserAssetsTF>(UserDataManager::TYPE_GOLD, kInk, kGoldAt.x, kGoldAt.y)
      ->setRoom(kSilverAt.x - kGoldAt.x - kBalanceGap);
  add<RUserAssetsTF>(UserDataManager::TYPE_SILVER, kInk, kSilverAt.x, kSilverAt.y);
  raiseButtons();
  // Asked only once the pictures stand, since the answer places buttons and pieces from the sheet
  // and changes labels made above.
  PHPServer::getInstance().sendData(kPageService, {playerId()},
                                    {.success = guard([this](const Value& content) { showPage(content); })});
}

void MoneyShopUI::showPage(const Value& content) {
  teQuanOpen = content["gold_tequan_open"].toInt() == 1;
  openTequan(teQuanOpen, kPrivilege);
  std::vector<Tier> tiers;
  for (const Value& entry : content["exchange_gold_silver"]) {
    // Further entries are dropped: there are amounts, pieces and places for three tiers only.
    if (tiers.size() == kTiers.size()) break;
    tiers.push_back({static_cast<int>(entry["add_silver"].toNumber()), entry["cost_gold"].toInt(),
                     entry["user_exchanged"].toInt() == 1});
  }
  if (buttons_.empty()) {
    btnStatusArr = tiers;  // For the buttons' amounts; the statuses count only with the privilege.
    addTiers();
  }
  if (!teQuanOpen) {
    // Without the privilege the statuses are blanked but keep their number, and no pieces are laid
    // out. The buttons stay live, so that a tap can offer the way to the privilege.
    btnStatusArr.assign(tiers.size(), Tier{});
    talk(kGreetingText);
    return;
  }
  btnStatusArr = std::move(tiers);
  applyStatuses();
}

// A button's index is also its index in btnStatusArr, kTiers and kTierXs, and its tap passes that
// index on; the order must stay the same in all of them.
void MoneyShopUI::addTiers() {
  const auto goldIcon = "assets/images/img/icon_gold_small";
  for (size_t i = 0; i < btnStatusArr.size(); ++i) {
    const auto button = add<moneyShop::Btn>(sheet_, btnStatusArr[i].silver, [this, i] { tap(i); });
    button->setPosition(kTierXs[i] - button->width() / 2, kTiersY);
    buttons_.push_back(button);
    const std::string line = concat(RTools::textAddColor(Lan::t(kPriceText), "#d1c1a6"), "       ",
                                    RTools::textAddColor(concat(btnStatusArr[i].costGold), "#ff3b52"));
    const auto price = addLabel({}, line, {.color = 0x0CFFF6, .size = 24, .bold = true});
    price->centerOn({kTierXs[i], kPriceY});
    // The icon stands in the gap that the blanks leave after the word.
    const double gap = price->x() + RTextField::label({}, Lan::t(kPriceText), {.size = 24, .bold = true})->width() + 6;
    addImage({gap, kPriceY - 16}, goldIcon);
  }
}

// Splits the heap by the tiers used. With the first and third used, 15 + 90 = 105 pieces lie on
// the pile and 45 wait. It adds pieces without clearing earlier ones, so it may run only once
// between two calls of dispose.
void MoneyShopUI::applyStatuses() {
  int used = 0;
  for (size_t i = 0; i < btnStatusArr.size() && i < buttons_.size(); ++i) {
    buttons_[i]->setEnabled(!btnStatusArr[i].used);
    if (btnStatusArr[i].used) used += kTiers[i].pieces;
  }
  start_->setVisible(used == 0);
  const auto& places = silverXYArr();
  for (int i = 0; i < kHeapSize; ++i) {
    const auto piece = sheet_->getBitmap("silver");
    // The heap's places mark the middle of a piece's lower edge, so half the width and the whole
    // height are taken off.
    piece->setPosition(places[i].x - piece->width() / 2, places[i].y - piece->height());
    if (i < used) {
      pile_->addChild(piece);
    } else {
      // Waiting pieces already carry their landing place and keep the heap's order, so the next
      // rain continues where the pile ends.
      pbArr.push_back(piece);
    }
  }
  if (used >= kHeapSize) {
    talk(kAllUsedText);
    RAlert::floatMsg(Lan::t(kEmptiedText));
  }
}

// Tests the privilege first, then whether the tier is used, then the gold; nothing is locked or
// sent until all three pass.
void MoneyShopUI::tap(size_t tier) {
  if (!teQuanOpen) {
    RAlert::confirm(Lan::t(kNeedsPrivilegeText),
                    [] { Screens::open(FeatureKeys::DADIAN, Value::object({{"openTequanID", kPrivilege}})); });
    return;
  }
  if (tier < btnStatusArr.size() && btnStatusArr[tier].used) return RAlert::floatMsg(Lan::t(kUsedText));
  // The price checked and sent is that of kTiers, not the costGold shown under the button.
  const int gold = kTiers[tier].gold;
  if (UserDataManager::getInstance().gold < gold) return PHPServer::getInstance().showMsg(kNotEnoughGold);

  RCircleLoading::showAlpha();
  buttons_[tier]->setEnabled(false);
  lock(true);
  // Whatever the outcome, the shop opens again first. An answer that rains keeps it shut until the rain has landed;
  // a refusal, or an answer whose gold brings no pieces, leaves it open with the tier offered again.
  const auto reopen = guard([this, tier] {
    lock(false);
    if (tier < btnStatusArr.size() && !btnStatusArr[tier].used) buttons_[tier]->setEnabled(true);
  });
  // Runs after reopen, which has just offered the tier again, so the button has to be switched off
  // a second time here. Marking the tier as used also makes any later tap end in the message.
  const auto show = guard([this, tier](const Value& content) {
    if (tier < btnStatusArr.size()) btnStatusArr[tier].used = true;
    buttons_[tier]->setEnabled(false);
    exchanged(content);
  });
  PHPServer::getInstance().sendData(kExchangeService, {playerId(), gold},
                                    {.success =
                                         [show](const Value& content) {
                                           // Booked before the display and outside its guard, so
                                           // the balances don't depend on the panel.
                                           settle(content);
                                           show(content);
                                         },
                                     .ended =
                                         [reopen] {
                                           RCircleLoading::close();
                                           reopen();
                                         }});
}

void MoneyShopUI::exchanged(const Value& content) {
  // Takes the pieces from the gold the answer reports, not from the tier tapped.
  rain(piecesFor(content["cost_gold"].toNumber()));
  RAlert::floatMsg(Lan::t(kGainText, RTools::numToWan(content["add_silver"].toNumber())));
  start_->setVisible(false);
}

// Drops the first waiting pieces, at most as many as are left: 90 asked with 45 waiting gives 45.
// With none to drop it returns before locking, as landed would never come to unlock.
void MoneyShopUI::rain(int count) {
  count = std::min<int>(count, static_cast<int>(pbArr.size()));
  if (count <= 0) return;
  lock(true);
  falling_ = count;
  for (int i = 0; i < count; ++i) {
    const Ref<Bitmap>& piece = pbArr[i];
    // Read before the piece is moved above the stage, since its position is the only record of
    // where it belongs.
    const Point landing{piece->x(), piece->y()};  // Each waits at its place on the heap.
    piece->setAlpha(0);
    piece->setScale(kRainStartScale);
    piece->setPosition(Random::below(961), kRainTop);
    pile_->addChild(piece);
    // Each piece starts after its own random delay of up to a second and falls for 0.4, so the
    // last lands within about 1.4 seconds.
    tween(piece, kFall, {.x = landing.x, .y = landing.y, .scale = 1, .alpha = 1},
          {.delay = std::chrono::duration_cast<Duration>(std::chrono::duration<double>(Random::real() * kMostDelay)),
           .onComplete = [this, count] {
             // The delays let pieces land in any order, so a count, not the last index, tells when
             // all are down.
             if (--falling_ == 0) landed(count);
           }});
  }
}

void MoneyShopUI::landed(int count) {
  // Removed only now, not while falling, so that the indexes in rain stay valid; the fallen pieces
  // are the first ones and remain on the pile.
  pbArr.erase(pbArr.begin(), pbArr.begin() + count);
  RAlert::floatMsg(Lan::t(kLandedText));
  lock(false);
  if (pbArr.empty()) {
    talk(kAllUsedText);
    RAlert::floatMsg(Lan::t(kEmptiedText));
  } else {
    talk(kMoreText);
  }
}

void MoneyShopUI::talk(int text) { talk_->setHtml(Lan::t(text)); }

void MoneyShopUI::lock(bool locked) { setMouseEvent(!locked, InputOff::kHeld); }

void MoneyShopUI::openTequan(bool open, int id) {
  // Made once for each opening; a later call leaves the icon as it is, even if `open` differs.
  if (privilege_) return;
  privilege_ = addAt<TequanIcon>(kPrivilegeIcon, id, !open);
  privilege_->setScale(kPrivilegeScale);
}

// Goes back to where the player came from if the panel was opened by a jump that recorded it;
// otherwise it closes normally.
void MoneyShopUI::onBtnClose() {
  if (infoJump_ && infoJump_->from) return SystemJumpManager::jump(infoJump_->from);
  BasicUI::onBtnClose();
}

// Returns the panel to its state before onShow. Empty buttons_ makes showPage build the tiers
// anew, an empty pbArr lets applyStatuses lay out a fresh heap, and a null privilege_ lets
// openTequan make its icon again.
void MoneyShopUI::dispose() {
  BasicUI::dispose();
  teQuanOpen = false;
  btnStatusArr.clear();
  buttons_.clear();
  pile_ = nullptr;
  pbArr.clear();
  falling_ = 0;
  start_ = nullptr;
  talk_ = nullptr;
  privilege_ = nullptr;
  infoJump_ = nullptr;
}
