/*
 * Runs the one-key challenge panel: a carousel picks the quest, and one area below shows the
 * start, progress or award view. The views emit events, which become server requests for zid_.
 * Their answers come to settle, which books balances and awards, changes the view and asks for a
 * fresh quest record. zid_, drops_ and view_ carry the state between these steps, while built_
 * says whether there is anything to draw on.
 */
#include "view/ui/oneKeyBranch/OneKeyBranchUI.h"

#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/Wallet.h"
#include "model/drop/DropItem.h"
#include "model/drop/RGetDropItem.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"
#include "platform/data/Strings.h"
#include "platform/display/Shape.h"
#include "platform/tween/Tween.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemMatterIDBox.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/feeder/FeederScene.h"
#include "view/scene/feeder/MoveBoxDataManager.h"
#include "view/scene/feeder/SZhiXianMovePanel.h"
#include "view/ui/oneKeyBranch/PanelProgress.h"
#include "view/ui/oneKeyBranch/PanelStart.h"
#include "view/ui/oneKeyBranch/PanelZXAward.h"

using namespace feeder;
using namespace oneKeyBranch;

namespace {

constexpr char kSheet[] = "assets/images/ui/oneKeyBranch/1";
constexpr uint32_t kBuyText = 3003;
constexpr uint32_t kBoughtText = 3004;
constexpr uint32_t kStartedText = 3036;
constexpr uint32_t kFinishedText = 3037;
constexpr uint32_t kFinishText = 3038;
constexpr uint32_t kCollectedText = 3039;
constexpr char kBuyKey[] = "onkey_buyCount";
constexpr char kFinishKey[] = "onekey_zhixian_killCD";

constexpr double kCarouselY = 92;
constexpr double kCostsY = 222;
constexpr Point kRatingAt{30, 272};
constexpr Point kAreaAt{350, 272};
constexpr double kStarPitch = 60;
constexpr double kStarWindowHeight = 70;
constexpr Duration kRatingTime = 0.5s;

MoveBoxData& holder() { return MoveBoxDataManager::getInstance().moveBoxData(); }

}  // namespace

OneKeyBranchUI::OneKeyBranchUI() = default;

OneKeyBranchUI::~OneKeyBranchUI() = default;

std::pair<int, int> OneKeyBranchUI::ratesOf(int stars) {
  switch (stars) {
    case 1: return {100, 80};
    case 2: return {100, 90};
    case 3: return {100, 100};
    // No star, or a number outside 1 to 3, leaves the award rate at 100 and the drop rate at 0.
    default: return {100, 0};
  }
}

void OneKeyBranchUI::onShow(const Value& data) {
  initUI();
  zid_ = data["zid"].toInt();
  isLegend_ = data["isLegend"].toBool();
  loadSheet(kSheet, [this] { build(); });
}

void OneKeyBranchUI::build() {
  const auto title = addPicture({}, sheet_, "弹框头部");
  title->setPosition(std::floor((size.width - title->width()) / 2), 8);
  addPicture({20, kCarouselY - 12}, sheet_, "iconBG_jpg");
  carousel_ = addAt<SZhiXianMovePanel>({-10, kCarouselY}, true, true);
  carousel_->openAutoChange = true;
  // Listening starts before the list is set, so that a box change raised while the carousel is
  // filled or positioned reaches selectQuest.
  listen(carousel_, SlidingList::EVENT_BOX_CHANGE, [this] { selectQuest(); });
  carousel_->setGrey(true);
  buildCosts();
  addPicture({30, 574}, sheet_, "小提示");
  addImage(kAreaAt, "assets/images/ui/oneKeyBranch/bg_rt");
  area_ = addAt<RSprite>({kAreaAt.x + 10, kAreaAt.y}, true);
  buildRating();
  // The costs and the rating must be built by now: selectQuest writes into their fields, and the
  // list set next can lead to it.
  built_ = true;

  carousel_->isLegend = isLegend_;
  carousel_->setList(isLegend_ ? holder().oneKeyLegend : holder().oneKeyNormal);
  // Without a quest of the wanted zid the carousel opens on its first box.
  int position = 0;
  for (const auto& box : carousel_->boxList()) {
    if (!box->isNull() && box->data()->zid == zid_) position = box->index;
  }
  carousel_->setIndex(position);
  // With no quest to choose, as when the holder lists none, there is nothing to buy tries of or to start.
  buyTries_->setEnabled(carousel_->curBoxData().has_value());

  const auto quest = carousel_->curBoxData();
  // Time left means the run is still going. With no time left, listed drops are awards waiting to
  // be collected, and without them a new run can be started.
  if (quest && (*quest)->zhixian_auto_left > 0) {
    changePanelAt(kProgress);
  } else if (quest && !(*quest)->zhixian_auto_drop.empty()) {
    // Kept beyond the view, because the collect answer books the awards from drops_.
    drops_ = (*quest)->zhixian_auto_drop;
    changePanelAt(kAward, drops_);
  } else {
    changePanelAt(kStart);
  }
  on(ONEKEY_START, [this] { startRun(); });
  on(ONEKEY_KILL_CD, [this] { killCD(); });
  on(ONEKEY_GET_AWARDS, [this] { collect(); });
  raiseButtons();
}

void OneKeyBranchUI::buildCosts() {
  addPicture({40, kCostsY}, sheet_, "剩余挑战次数");
  tries_ = addAt<CBmpNumEasy>({190, kCostsY + 4}, 0);
  buyTries_ = addAt<PSwfLoaderButton>(
      {230, kCostsY - 8}, StatePaths{"assets/images/button/btn_add_up", "assets/images/button/btn_add_down"},
      [this] { buy(); });
  addPicture({320, kCostsY}, sheet_, "xh");
  addImage({390, kCostsY - 6}, "assets/images/img/icon_physical_img");
  stamina_ = addLabel({430, kCostsY - 8}, "0", {.color = 0xFF6204, .size = 32});
  costItem_ = addAt<RSprite>({540, kCostsY - 12}, true);
  costIcon_ = costItem_->add<ItemMatterIDBox>(0);
  costIcon_->setScale(0.5);
  costIcon_->openTips();
  costNeed_ = costItem_->addLabel({56, 12}, "", {.color = 0x530E06, .size = 22});
  costItem_->setVisible(false);
  add<RUserAssetsTF>(UserDataManager::TYPE_PHYSICAL, 0x530E06, 720, kCostsY - 4);
}

void OneKeyBranchUI::buildRating() {
  const auto rating = addAt<RSprite>(kRatingAt);
  rating->addImage({}, "assets/images/ui/oneKeyBranch/bg_pingjia");
  const auto lit = rating->addAt<RSprite>({40, 30});
  for (int i = 0; i < 3; ++i) {
    rating->addImage({40 + kStarPitch * i, 30}, "assets/images/img/star2");
    lit->addImage({kStarPitch * i, 0}, "assets/images/img/star1");
  }
  // The lit stars were added before the unlit ones, so they are added again to lie on top of them.
  rating->addChild(lit);
  starWindow_ = rating->addAt<Shape>({40, 30});
  // The mask is 1 wide, so its scaleX equals the width it uncovers: 3 * 60 = 180 shows all three
  // stars.
  starWindow_->graphics().fillRect({0, 0, 1, kStarWindowHeight}, 0);
  starWindow_->setScaleX(3 * kStarPitch);
  lit->setMask(starWindow_);
  awardRate_ = rating->addAt<CBmpNumEasy>({110, 130}, 0, 0, true);
  dropRate_ = rating->addAt<CBmpNumEasy>({110, 200}, 0, 0, true);
}

// ---- The selected quest.

void OneKeyBranchUI::selectQuest() {
  const auto selected = carousel_->curBoxData();
  if (!selected) return;
  const BranchQuest& quest = **selected;
  zid_ = quest.zid;
  changeStarLevel(quest.zhixian_star);
  tries_->update(quest.changelle_num);
  stamina_->setText(std::to_string(quest.physical_cost));
  if (!quest.hasMatter) return;
  // The cost is drawn only when its id is found in the MatterTb table; any other id hides the icon
  // and its number.
  const bool isItem = TbResourceManager::getTb<MatterTb>(quest.need_matter_id) != nullptr;
  costItem_->setVisible(isItem);
  if (!isItem) return;
  costIcon_->updateID(quest.need_matter_id);
  costNeed_->setText(concat("x", quest.need_matter_num));
}

void OneKeyBranchUI::changeStarLevel(int stars) {
  // Before buildRating and after dispose there is no window, and a rating is ignored.
  if (!starWindow_) return;
  // Two stars slide the mask to 120, two pitches of 60. Ratings are held to 0 to 3, and the lower
  // bound of 0.01 keeps the scale from reaching zero when there are no stars.
  tween(starWindow_, kRatingTime, {.scaleX = std::max(kStarPitch * std::clamp(stars, 0, 3), 0.01)});
  const auto [award, drop] = ratesOf(stars);
  awardRate_->update(award);
  dropRate_->update(drop);
}

// Swaps the view in the area, discarding the one before. A view number other than progress or
// award falls back to the start view. The data matters to the award view alone; opened without
// any, that view stays empty until a refresh supplies the drops.
void OneKeyBranchUI::changePanelAt(int view, const DropList& data) {
  if (!area_) return;
  if (current_) current_->discard();
  view_ = view == kProgress || view == kAward ? view : kStart;
  if (view_ == kProgress) {
    current_ = area_->add<PanelProgress>(holder().autoLeftTime);
  } else if (view_ == kAward) {
    const auto award = area_->add<PanelZXAward>();
    award->setData(data);
    current_ = award;
  } else {
    current_ = area_->add<PanelStart>(carousel_->curBoxData().has_value());
  }
  // The carousel is grey while a run is under way or its awards wait, and regains its colour with
  // the start view.
  carousel_->setGrey(view_ != kStart);
}

// ---- Requests. What was paid for or collected is booked even when the panel has closed meanwhile; only the
// drawing is skipped then.

void OneKeyBranchUI::send(const std::string& command) {
  // No quest has been chosen yet, so there is nothing to name in the request.
  if (zid_ <= 0) return;
  RCircleLoading::send(command, {playerId(), zid_},
                       {.success = [this](const std::string& name, const Value& content) { settle(name, content); }});
}

void OneKeyBranchUI::refresh() {
  // The answer arrives in settle as SERVICE_IN, which returns without refreshing again; otherwise
  // each refresh would set off the next.
  if (zid_ <= 0) return;
  RCircleLoading::send(FeederScene::SERVICE_IN, {playerId(), zid_},
                       {.success = [this](const std::string& name, const Value& content) { settle(name, content); }});
}

void OneKeyBranchUI::callBack(const std::string& command, const Value& content) {
  RCircleLoading::close();
  settle(command, content);
}

// Handles the answers of both send and callBack by command name. Start, finish, collect and buy
// change the server's record, so they fall through to refresh at the end; the price question, the
// refreshed record and unknown commands return early.
void OneKeyBranchUI::settle(const std::string& command, const Value& content) {
  UserDataManager& player = UserDataManager::getInstance();
  if (command == SERVICE_START) {
    RAlert::floatMsg(Lan::t(kStartedText));
    // The run pays its quest's cost item as a start by hand does, and says so as it goes.
    if (const auto quest = carousel_ ? carousel_->curBoxData() : std::nullopt) {
      if (const std::string spent = (*quest)->spentText(); !spent.empty()) RAlert::floatMsg(spent);
    }
    // The time is reset before the view changes, as PanelProgress is given the holder's
    // autoLeftTime once, when it is made.
    MoveBoxDataManager::getInstance().resetTime(content["time"].toInt());
    if (built_) changePanelAt(kProgress);
    Wallet::setBalance(UserDataManager::TYPE_PHYSICAL, content["physical"]);
  } else if (command == SERVICE_CONFIRM_CD) {
    // This answer only names the price and books nothing, so with the panel closed it can be
    // dropped. Agreeing in the dialog sends SERVICE_CANCEL_CD, whose answer carries the new gold
    // balance.
    if (!built_) return;
    RAlert::showGold(Lan::t(kFinishText), content["need_gold"].toInt(), guard([this] { send(SERVICE_CANCEL_CD); }),
                     kFinishKey);
    return;
  } else if (command == SERVICE_CANCEL_CD) {
    RAlert::floatMsg(Lan::t(kFinishedText));
    MoveBoxDataManager::getInstance().resetTime(0);
    // A run finished for gold leaves awards to collect, so the notice goes on just as when the
    // countdown ends.
    updateAwardNotice(1);
    if (built_) changePanelAt(kAward);
    Wallet::setBalance(UserDataManager::TYPE_GOLD, content["gold_balance"]);
  } else if (command == SERVICE_AWARD) {
    RAlert::floatMsg(Lan::t(kCollectedText));
    updateAwardNotice(0);
    if (built_) changePanelAt(kStart);
    // The exchange empties drops_ before anything is added, so a second collect answer cannot book
    // the same awards again. Records that give no drop item are passed over.
    for (const DropRecord& record : std::exchange(drops_, {})) {
      if (const auto drop = RGetDropItem::getDropItem(record))
        player.updateSingleAdd(drop->type, static_cast<double>(drop->num));
    }
  } else if (command == FeederScene::SERVICE_BUY) {
    Wallet::setBalance(UserDataManager::TYPE_GOLD, content["gold_balance"]);
    RAlert::floatMsg(Lan::t(kBoughtText));
  } else if (command == FeederScene::SERVICE_IN) {
    // The awards of a run may be listed only once it has ended: the refreshed record's come first.
    if (view_ == kAward) {
      for (const Value& record : content["list"]) {
        // Only a filled list for the current quest replaces drops_; an empty or missing one leaves
        // the awards already known.
        if (record["zid"].toInt() == zid_ && record["zhixian_auto_drop"].isList() &&
            !record["zhixian_auto_drop"].empty()) {
          drops_ = DropList(record["zhixian_auto_drop"]);
        }
      }
      // With still nothing known, the carousel's own copy of the quest is the last source.
      if (built_ && drops_.empty()) {
        if (const auto quest = carousel_->curBoxData()) drops_ = (*quest)->zhixian_auto_drop;
      }
      // The cast gives null when another view or none is in place, and then only drops_ is
      // updated.
      if (const auto award = dynamic_cast<PanelZXAward*>(current_.get())) award->setData(drops_);
    }
    MoveBoxDataManager::getInstance().update(content);
    return;
  } else {
    return;
  }
  refresh();
}

// ---- Actions.

void OneKeyBranchUI::startRun() {
  if (carousel_ && carousel_->curBoxData()) send(SERVICE_START);
}

void OneKeyBranchUI::killCD() {
  if (carousel_ && carousel_->curBoxData()) send(SERVICE_CONFIRM_CD);
}

void OneKeyBranchUI::collect() {
  if (carousel_ && carousel_->curBoxData()) send(SERVICE_AWARD);
}

void OneKeyBranchUI::buy() {
  // The price comes from the quest selected at the press, and nothing is sent until the player
  // agrees in the dialog.
  const auto quest = carousel_ ? carousel_->curBoxData() : std::nullopt;
  if (!quest) return;
  RAlert::showGold(Lan::t(kBuyText), (*quest)->gold_cost, guard([this] { fun_buy_ok(); }), kBuyKey);
}

void OneKeyBranchUI::fun_buy_ok() { send(FeederScene::SERVICE_BUY); }

// Called by PanelProgress when its countdown ends. The award view opens empty at first; the
// refresh then fetches the drops and fills it.
void OneKeyBranchUI::ProgressFinishCall() {
  updateAwardNotice(1);
  changePanelAt(kAward);
  refresh();
}

void OneKeyBranchUI::updateAwardNotice(int n) {
  UserDataManager& player = UserDataManager::getInstance();
  // The value is written before the event goes out, so listeners read the new one: 1 for awards
  // waiting, 0 for none.
  player.infoTips.one_key_zhixian = n;
  player.emit(UserDataManager::EVENT_UPDATE_TIPS);
}

void OneKeyBranchUI::dispose() {
  // The sheet stands for an opened panel; without it there is nothing to take down.
  if (!sheet_) return;
  // Cleared first, so that a late answer no longer draws. drops_ and zid_ are left alone, which
  // lets a collect answer arriving after closing still book its awards.
  built_ = false;
  BasicUI::dispose();
  carousel_ = nullptr;
  area_ = current_ = costItem_ = nullptr;
  tries_ = awardRate_ = dropRate_ = nullptr;
  stamina_ = costNeed_ = nullptr;
  costIcon_ = nullptr;
  starWindow_ = nullptr;
  buyTries_ = nullptr;
  view_ = kStart;
}
