/*
 * Runs the wandering window around two shared references: page_, the last full answer, and
 * region_, the region in it that the panels show. A carousel choice or a new page goes through
 * switchPanel, which hands the region to every panel. Taps, refreshes and purchases are sent with
 * the region's level; their answers change the model first and touch the panels only if that level
 * is still shown. Money and awards are booked outside guard, which ties a callback to the window's
 * lifetime. The panels exist only between build, run once the sheet has loaded, and dispose.
 */
#include "view/ui/yunyou/YunYouUI.h"

#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/story/YunYouTb.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertObject.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/RBmpButton.h"
#include "ui/carousel/NewTitleMoveBoxPanel.h"
#include "ui/checkBox/RBmpCheckBox.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/guide/GuideManager.h"
#include "view/ui/yunyou/YunyouAllReward.h"
#include "view/ui/yunyou/YunyouBox.h"
#include "view/ui/yunyou/YunyouContinuous.h"
#include "view/ui/yunyou/YunyouCp.h"
#include "view/ui/yunyou/YunyouPanel.h"
#include "view/ui/yunyou/YunyouReward.h"
#include "view/ui/yunyou/YunyouTips.h"

namespace {

constexpr uint32_t kFirstRegionCount = 27002, kEntryFound = 27003, kBuyCountsQuestion = 27004, kSilverSpent = 27014;
constexpr uint32_t kCountColor = 0xFF6204, kBalanceColor = 0x530E06;
constexpr int kGuide = 1030;
constexpr int kGuidePoints[] = {103011, 103002, 103003, 103012};

constexpr Point kBackdropAt{18, 60};
constexpr Point kCarouselAt{55, 62};
constexpr Size kCarousel{850, 80}, kTile{250, 80};
constexpr Point kCountWordAt{36, 158};
// Room for six figures of silver before the gold, and for six of gold and its top-up button before the check box;
// the silver starts clear of the count line's buy button.
// The mode switch has the room for its caption on one line: squeezed before the fragments button, it took two tiny
// ones.
constexpr Point kSilverAt{250, 150}, kGoldAt{385, 150};
// Leaves the silver 385 - 250 - 4 = 131 of width and the gold 574 - 385 - 4 = 185.
constexpr double kBalanceGap = 4;
constexpr double kPlusGap = 10;
constexpr Point kModeAt{574, 152}, kFragmentsAt{720, 146}, kSynthesisAt{835, 146};
constexpr Rect kLeftColumn{28, 200, 245, 400};
constexpr Point kDropListAt{45, 215};
constexpr Point kBoardBackgroundAt{285, 204};
constexpr Point kBoardAt{300, 216};
constexpr Point kContinuousAt{230, 200};
constexpr Size kCardBackground{400, 125};

}  // namespace

// "yunyou_3" gives 2. A key with no underscore, with nothing after it or with a character there
// that is no digit gives 0, the first tile.
int YunYouUI::jumpIndex(const std::string& key) {
  const size_t cut = key.rfind('_');
  if (cut == std::string::npos) return 0;
  const std::string tail = key.substr(cut + 1);
  if (tail.empty() || tail.find_first_not_of("0123456789") != std::string::npos) return 0;
  // The floor keeps a tail of 0 from becoming index -1.
  return std::max(Value(tail).toInt() - 1, 0);
}

Ref<BitmapData> YunYouUI::getD(const std::string& name) const { return bitImages->getBitmapData(name); }

Ref<Bitmap> YunYouUI::getB(const std::string& name, double x, double y) const {
  return bitImages->getBitmap(name, x, y);
}

Ref<Sprite> YunYouUI::getS(const std::string& name) const {
  const auto holder = make<RSprite>();
  holder->addChild(getB(name));
  return holder;
}

void YunYouUI::onShow(const Value& data) {
  initUI();
  UserDataManager& player = UserDataManager::getInstance();
  // Cleared before the event goes out, so that its listeners read the new value.
  player.infoTips.free_yunyou = 0;
  player.emit(UserDataManager::EVENT_UPDATE_TIPS);
  if (const auto jump = InfoSystemJump::fromData(data)) {
    jump_ = jump;
    // Only remembered here: the carousel has no tiles until the first page arrives, and onYunyou
    // applies the index then. A jump without a key leaves it as it was.
    if (!jump->key.empty()) carouselIndex_ = jumpIndex(jump->key);
  }
  // Until this callback runs the panels are null, which is why selectCarouselIndex, updateTXZ and
  // callBack test a member before they use it.
  loadSheet("assets/images/ui/yunyou/1", [this] { build(); });
}

void YunYouUI::build() {
  // Set before any child is made, because children such as YunyouBox fetch their art through this
  // window's getB in their constructors.
  bitImages = sheet_;
  // Both plates are static and shared by the ItemCp cards, which draw them without asking for them
  // again.
  itemBMD1 = RTools::getGrid9BitmapData(getD("img_scale9_tujian"), kCardBackground.width, kCardBackground.height, 15);
  itemBMD2 =
      RTools::getGrid9BitmapData(getD("img_scale9_tujian_select"), kCardBackground.width, kCardBackground.height, 15);

  title_ = addChild(getB("new/title"));
  title_->setPosition((size.width - title_->width()) / 2, 0);
  addImage(kBackdropAt, "assets/images/ui/yunyou/bg_red");
  addImage({0, size.height - 40}, "assets/images/ui/yunyou/mrdown");

  newTitleMoveBoxPanel = addAt<NewTitleMoveBoxPanel>(kCarouselAt, kCarousel, kTile);
  // tabNum outlives the choice, so that a later page can show the same region again; onYunyou
  // passes it to switchPanel.
  listen(newTitleMoveBoxPanel, NewTitleMoveBoxPanel::TITLE_ITEM_CHANGE, [this] {
    if (const auto tile = newTitleMoveBoxPanel->selectBox()) {
      tabNum = tile->data().level;
      switchPanel(tabNum);
    }
  });
  addCountLine();
  // Each balance keeps to its room, set smaller where six figures would run under the next one.
  add<RUserAssetsTF>(UserDataManager::TYPE_SILVER, kBalanceColor, kSilverAt.x, kSilverAt.y)
      ->setRoom(kGoldAt.x - kSilverAt.x - kBalanceGap);
  add<RUserAssetsTF>(UserDataManager::TYPE_GOLD, kBalanceColor, kGoldAt.x, kGoldAt.y)
      ->setRoom(kModeAt.x - kGoldAt.x - kBalanceGap);

  addAt<PGrid9BasicPanel>(kLeftColumn.topLeft(), kLeftColumn.width, kLeftColumn.height, Padding(10),
                          "assets/images/img/img_guid9_4.swf", "img_guid9_4");
  _yunyouItemPanel = addAt<YunyouReward>(kDropListAt);
  // Takes the same place as the drop list; setMode shows one of the two at a time.
  allRewards_ = addAt<YunyouAllReward>(kDropListAt);
  allRewards_->setVisible(false);
  boardBackground_ = addImage(kBoardBackgroundAt, "assets/images/ui/yunyou/bg");
  board_ = addAt<YunyouPanel>(kBoardAt);
  continuous_ = addAt<YunyouContinuous>(kContinuousAt);
  continuous_->setVisible(false);
  addSwitches();
  raiseButtons();

  goldNumtoken = 1;
  // Listening in the capture phase lets one listener on the board hear the event that a box raises
  // on itself, with the box's number.
  listen(board_, YunyouBox::YUNYOU_CLICK_EVENT, [this](int box) { boxTapped(box); }, {.capture = true});
  requestYunyou();
}

void YunYouUI::addCountLine() {
  const auto word = addChild(getB("img_word_1"), kCountWordAt);
  const double countX = word->bounds().right() + 6;
  // The "99" stands in until a region is selected.
  count_ = addLabel({countX, kCountWordAt.y}, "99", {.color = kCountColor, .size = 30});
  plus_ = add<RBmpButton>(getD("else/btn_add_up"), getD("else/btn_add_down"), nullptr, 0, 0,
                          [this] { onBtnBuyCountHandler(1); });
  // updateTXZ tests count_ alone but moves plus_ as well, so it may run only after both are made.
  updateTXZ();
}

void YunYouUI::addSwitches() {
  mode_ = addAt<RBmpCheckBox>(kModeAt, getD("云游十次1"), getD("云游十次2"));
  listen(mode_, RCheckBox::CHANGE_EVENT, [this] { setMode(mode_->selected()); });
  addAt<PBmpButton>(kFragmentsAt, bitImages, "云游残片0", [this] { make<YunyouCp>(bitImages); });
  addAt<PBmpButton>(kSynthesisAt, bitImages, "去合成0",
                    [] { SystemJumpManager::jump(make<InfoSystemJump>("duanzao_canpian_baowu")); });
}

void YunYouUI::showComplete() {
  std::vector<InfoGuideSingleData> points;
  for (const int point : kGuidePoints) points.push_back({nullptr, kGuide, point, {0, 0}, GuideDirection::Up});
  GuideManager::getInstance().registerTargets(*this, points);
}

// Only visibility changes. switchPanel updates the panels of both modes each time, so the hidden
// ones are current when they are shown and a switch needs no request.
void YunYouUI::setMode(bool continuous) {
  _yunyouItemPanel->setVisible(!continuous);
  board_->setVisible(!continuous);
  boardBackground_->setVisible(!continuous);
  allRewards_->setVisible(continuous);
  continuous_->setVisible(continuous);
}

void YunYouUI::selectCarouselIndex(int index) {
  if (newTitleMoveBoxPanel) newTitleMoveBoxPanel->setSelectedIndex(index);
}

void YunYouUI::switchPanel(int level) {
  const auto region = regionOf(level);
  // A level that the page does not hold, or no page at all, leaves the former region and its
  // panels in place.
  if (!region) return;
  region_ = region;
  _yunyouItemPanel->update(region);
  // The full reward list is looked up in the table by level, so it gets the level and not the
  // region's id.
  allRewards_->setId(region->level);
  board_->update(region);
  continuous_->update(region);
  turned_ = region->turned();
  updateTXZ();
}

// With the count at x 120 and a button 30 wide, the text may take 250 - 120 - 4 - 40 = 86 before
// it shrinks, and 126 in the first region, where the button is hidden.
void YunYouUI::updateTXZ() {
  if (!count_) return;
  const bool first = region_ && region_->level == 1;
  // The count, and the buy button after it where it shows, end clear of the silver: the first region's word for its
  // free turns has no button, and takes the room as far as the silver.
  count_->setShrinkWidth(kSilverAt.x - count_->x() - kBalanceGap - (first ? 0 : plus_->width() + kPlusGap));
  count_->setHtml(first ? Lan::t(kFirstRegionCount) : region_ ? concat(region_->count) : "99");
  plus_->setVisible(!first);
  // Placed last, since textWidth() depends on the text set above.
  plus_->setPosition(count_->x() + count_->textWidth() + kPlusGap, kCountWordAt.y);
}

void YunYouUI::requestYunyou() {
  PHPServer::getInstance().sendData(kGetYunyou, {playerId()},
                                    {.success = guard([this](const Value& content) { onYunyou(content); })});
}

void YunYouUI::onYunyou(const Value& content) {
  // Every answer builds new region objects, so region_ would still point into the old page if
  // switchPanel did not look it up again.
  page_ = make<InfoYunyou>(content);
  switchPanel(tabNum);
  // The tiles are laid out only while none is selected; later answers, after an encounter or a
  // continuous run, keep the player's place in the carousel.
  if (newTitleMoveBoxPanel->selectBox()) return;
  std::vector<TitleLevel> tiles;
  for (const Value& region : content["list"]) tiles.push_back({region["level"].toInt(), region["drop_level"].toInt()});
  newTitleMoveBoxPanel->setDataList(tiles, getD("blackBG"));
  newTitleMoveBoxPanel->setSelectedIndex(carouselIndex_);
}

// The player's silver and rewards are booked even when the window has closed; the board only while it is open.
void YunYouUI::boxTapped(int box) {
  if (!region_) return;
  // Captured by value: the player may select another region before the answer comes, and the box
  // belongs to the one it was tapped in.
  const int level = region_->level;
  // Only this half is tied to the window. The handler below captures draw and not `this`, so it
  // can still run after a dispose.
  const auto draw = guard([this, level](const Value& content) { onBox(level, content); });
  PHPServer::getInstance().sendData(kDoYunyou, {playerId(), level, box}, {.success = [draw](const Value& content) {
                                      // The box's price is said as it is paid: its cost line stands apart from it.
                                      const double cost = content["cost_silver"].toNumber();
                                      UserDataManager::getInstance().updateSingleAdd(UserDataManager::TYPE_SILVER,
                                                                                     -cost);
                                      if (cost > 0) RAlert::floatMsg(Lan::t(kSilverSpent, std::llround(cost)));
                                      CAwardShow::showAward(content["award"], "", false);
                                      // Its find is told as it is credited, though the window has closed.
                                      tellFind(content["info"]["id"].toInt());
                                      draw(content);
                                    }});
}

// An entry that the table does not hold still gives a message, with an empty name.
void YunYouUI::tellFind(int entryId) {
  const auto entry = getTb<YunYouTb>(entryId);
  RAlert::floatMsg(Lan::t(kEntryFound, escapeHtml(entry ? entry->name : "")));
}

void YunYouUI::onBox(int level, const Value& content) {
  // Looked up again by level, because a new page may have replaced the region object since the
  // tap.
  const auto region = regionOf(level);
  if (!region) return;
  const Value& info = content["info"];
  page_->updateCount(info["level_count"]);
  const int box = info["step_id"].toInt();
  const int entryId = info["id"].toInt();
  // The first box of a cycle finds no status yet; engaging it here starts the cycle.
  if (!region->yunyouStatus) region->yunyouStatus.emplace();
  region->yunyouStatus->emplace_back(box, entryId);
  region->yunyouLeftItemState.push_back(entryId);
  // The model is already complete at this point, so a region left in the meantime shows its new
  // box when it is selected again.
  if (!shows(level)) return;
  board_->addItem(box, entryId);
  turned_ = region->turned();
  _yunyouItemPanel->setButtonEnabled(false);
  // The fourth box completes the cycle and starts the encounter; turned_ was read from the model
  // after this box was added, so it is 4 here.
  if (turned_ == InfoYunyouLevel::kBoxesPerCycle) board_->startQiyu();
  updateTXZ();
  _yunyouItemPanel->updateStatus();
}

// The server books the encounter's entry at its answer, which names the entry alone: the model credits the entry's
// drop then, as it credits a box's award. The wheel tells it in its dialog, and where no wheel turns for it (the
// window closed, or another region shown), a message tells it at once.
void YunYouUI::sendGameOne(int level) {
  const auto draw = guard([this, level](const Value& content) { onEncounter(level, content); });
  PHPServer::getInstance().sendData(
      kGameOne, {playerId(), level},
      {.success =
           [draw](const Value& content) {
             const int entryId = content["info"]["id"].toInt();
             // An entry unknown to the table credits nothing here, but its find is still told.
             if (const auto entry = getTb<YunYouTb>(entryId)) {
               CAwardShow::showAward(Value::list({Value::object({{"id", entry->itemId}, {"num", 1}})}), "", false);
             }
             // Asked openly, because a guarded call on a closed window does nothing and the find
             // would go untold.
             if (!draw.lifetime.alive()) return tellFind(entryId);
             draw(content);
           },
       // A refused encounter leaves the region ready, as the server still holds it.
       .noticeError = guard([this, level] {
         if (shows(level)) board_->update(region_);
       })});
}

void YunYouUI::onEncounter(int level, const Value& content) {
  const int entry = content["info"]["id"].toInt();
  // Ends the cycle in the model whether or not the region is shown: turned() falls back to 0 and
  // nextPrice() to the first price.
  if (const auto region = regionOf(level)) region->yunyouStatus.reset();
  if (!shows(level)) {
    tellFind(entry);
    return requestYunyou();
  }
  // A new page updates the board through switchPanel, so it is requested from the callback and not
  // at once, while the board still has the encounter to show.
  board_->qiyuCallBack(entry, guard([this] {
                         requestYunyou();
                         turned_ = 0;
                       }));
}

void YunYouUI::sendRefresh(int level) {
  const auto region = regionOf(level);
  if (!region) return;
  // Read before sending, because onRefresh overwrites it with the price of the next refresh: if it
  // is 10 now and the answer says 20, this refresh costs 10.
  const int price = region->reflashGold;
  const auto draw = guard([this, level](const Value& content) { onRefresh(level, content); });
  PHPServer::getInstance().sendData(kRefresh, {playerId(), level}, {.success = [price, draw](const Value& content) {
                                      UserDataManager::getInstance().updateSingleAdd(UserDataManager::TYPE_GOLD,
                                                                                     -price);
                                      draw(content);
                                    }});
}

void YunYouUI::onRefresh(int level, const Value& content) {
  const auto region = regionOf(level);
  if (!region) return;
  region->list.clear();
  for (const Value& id : content["yunyou_list"]) region->list.push_back(id.toInt());
  region->reflashGold = content["gold"].toInt();
  // Counts and list are stored before the check below, so they hold for a region that is no longer
  // shown.
  page_->updateCount(content["level_count"]);
  if (!shows(level)) return;
  updateTXZ();
  _yunyouItemPanel->update(region);
  allRewards_->setId(level);
  continuous_->update(region);
}

void YunYouUI::onBtnBuyCountHandler(int counts) {
  if (!region_ || !parent()) return;
  PHPServer::getInstance().sendData(kPrice, {playerId(), region_->level, counts},
                                    {.success = guard([this](const Value& content) { onPrice(content); })});
}

void YunYouUI::onPrice(const Value& content) {
  // The answer's count replaces the one asked for, so the question and the later purchase name the
  // same number. It waits in goldNumtoken until the player decides, and a cancel puts it back to
  // 1.
  goldNumtoken = content["count"].toInt();
  RAlert::showGold(Lan::t(kBuyCountsQuestion, goldNumtoken), content["need_gold"].toInt(),
                   guard([this] { buyOkFun(); }), kRememberCounts, {.onCancel = guard([this] { goldNumtoken = 1; })});
}

void YunYouUI::buyOkFun() {
  if (!region_ || !parent()) return;
  const int level = region_->level;
  // Takes the agreed count and restores the default in one step: with 5 agreed, the request
  // carries 5 and the next purchase starts from 1.
  const int counts = std::exchange(goldNumtoken, 1);
  const auto draw = guard([this, level](const Value& content) {
    if (const auto region = regionOf(level); region && content["level"].toInt() == level) {
      // The answer carries the region's whole count, so it is assigned and not added.
      region->count = content["count"].toInt();
    }
    if (!shows(level)) return;
    updateTXZ();
    continuous_->update(region_);
  });
  PHPServer::getInstance().sendData(kBuyCounts, {playerId(), level, counts}, {.success = [draw](const Value& content) {
                                      // Booked before draw and outside its guard, so the gold is
                                      // right even if the window closed after the purchase.
                                      UserDataManager::getInstance().updateSingle(UserDataManager::TYPE_GOLD,
                                                                                  content["gold"].toNumber());
                                      draw(content);
                                    }});
}

void YunYouUI::settleOneKey(const Value& content) {
  // Closed first, whatever state the window is in.
  RCircleLoading::close();
  const auto awarded = CAwardShow::show(content["award"]);
  UserDataManager& player = UserDataManager::getInstance();
  player.updateSingle(UserDataManager::TYPE_SILVER, content["silver"].toNumber());
  player.updateSingle(UserDataManager::TYPE_GOLD, content["gold"].toNumber());
  YunYouUI& window = getInstance();
  // Centred, its "Rewards" stood half over the window's name.
  if (awarded && window.title_ && window.title_->isShown()) awarded->restBelow(*window.title_);
  // Static, so it may run with the window closed; by now awards and balances are settled, and only
  // the panels need an open window.
  if (!window.parent() || !window.continuous_) return;
  window.continuous_->update(window.region_);
  window.requestYunyou();
}

// Routes an answer by its request name to the handlers that the window's own requests use. The
// box, encounter and refresh branches run the drawing half alone and book no silver or gold.
void YunYouUI::callBack(const std::string& request, const Value& content) {
  // The handlers reach into the panels, so nothing passes before the sheet has loaded.
  if (!parent() || !bitImages) return;
  if (request == kGetYunyou) return onYunyou(content);
  if (request == YunyouContinuous::kOneKey) return settleOneKey(content);
  // The branches above manage without a selected region; those from here on, the price apart, take
  // the selected region's level as the answer's.
  if (!region_) return;
  if (request == kDoYunyou) return onBox(region_->level, content);
  if (request == kGameOne) return onEncounter(region_->level, content);
  if (request == kRefresh) return onRefresh(region_->level, content);
  if (request == kPrice) return onPrice(content);
}

void YunYouUI::onBtnClose() {
  // A window opened by a jump that names its origin goes back there instead of simply closing.
  if (jump_ && jump_->from) return SystemJumpManager::jump(jump_->from);
  BasicUI::onBtnClose();
}

void YunYouUI::dispose() {
  PAlertObject::manager().clearAll();
  GuideManager::getInstance().clear({std::begin(kGuidePoints), std::end(kGuidePoints)});
  BasicUI::dispose();
  YunyouTips::getInstance().dispose2();
  // Being static, the plates would otherwise outlive the window and the sheet they were cut from.
  itemBMD1 = nullptr;
  itemBMD2 = nullptr;
  bitImages = nullptr;
  _yunyouItemPanel = nullptr;
  newTitleMoveBoxPanel = nullptr;
  // Without a page, regionOf answers none, so handlers that look a region up stop early.
  page_ = nullptr;
  title_ = nullptr;
  region_ = nullptr;
  // getInstance hands out one shared window, so the selection goes back to its defaults or the
  // next opening would start from this one's.
  tabNum = 1;
  carouselIndex_ = 0;
  turned_ = 0;
  goldNumtoken = 1;
  jump_ = nullptr;
  count_ = nullptr;
  plus_ = nullptr;
  allRewards_ = nullptr;
  boardBackground_ = nullptr;
  board_ = nullptr;
  continuous_ = nullptr;
  mode_ = nullptr;
}
