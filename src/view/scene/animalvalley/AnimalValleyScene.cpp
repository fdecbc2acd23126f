/*
 * Runs the pet valley: its hills, the search for pets with points, the automatic and batch
 * captures, the bag and the shop. onShow asks for the entry, entered stores the answer and opens
 * the picture sheet, and build makes the view once the sheet is there; an entry answered later
 * refreshes the hills without building again. Requests go out through send and come back to
 * callBack or failed. HillDataManager holds the hill list, the searches left and the privileges,
 * while the points are kept in step with UserDataManager.
 */
#include "view/scene/animalvalley/AnimalValleyScene.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/rtools/Html.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/pet/PetHillTb.h"
#include "model/tb/pet/PetTb.h"
#include "platform/data/Strings.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "server/PHPServer.h"
#include "ui/alert/HelpAlert.h"
#include "ui/alert/PAlertObject.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/icon/TequanIcon.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/movie/CMovieBigImagesTexiao.h"
#include "ui/sheet/CBigImages.h"
#include "view/game/bars/tools/BottomButtonList.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/guide/GuideManager.h"
#include "view/scene/animalvalley/AnimalBtnHole.h"
#include "view/scene/animalvalley/AssetsLeavePlus.h"
#include "view/scene/animalvalley/HillDataManager.h"
#include "view/scene/animalvalley/HillMenu.h"
#include "view/scene/animalvalley/HillOpenManager.h"
#include "view/scene/animalvalley/LfBotPanel.h"
#include "view/scene/animalvalley/LfTopTimePanel.h"
#include "view/scene/animalvalley/MovieXunShan.h"
#include "view/scene/animalvalley/alerts/AutoDiscoveryAlert.h"
#include "view/scene/animalvalley/alerts/CatchAlert.h"
#include "view/scene/animalvalley/alerts/PanelCaptureAnimalAlert.h"
#include "view/scene/animalvalley/alerts/PanelCaptureSoulAlert.h"
#include "view/scene/animalvalley/flip/AutoCaptureAlert.h"
#include "view/scene/animalvalley/flip/AutoCaptureAwardShow.h"
#include "view/scene/animalvalley/shop/ShopPanel.h"
#include "view/scene/discovery/PetScenePostData.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/animalvalley/1";
constexpr char kBackground[] = "assets/images/ui/animalvalley/bg";
constexpr Size kMap{960, 640};
constexpr Point kWalkArrow{80, 40};  // The walk button's right side, clear of the hill.
constexpr double kBackgroundAboveBottom = 18;
constexpr double kCloseFromRight = 100, kHelpFromRight = 180, kTitleY = 12;
constexpr Point kCloseArrowTip{8, 38};
constexpr double kDayPanelX = 10, kDayPanelAboveBottom = 135;
constexpr double kTimePanelY = 70;
constexpr double kEffectInset = 170;
constexpr double kPrivilegeY = 5, kPrivilegeScale = 0.7;
constexpr double kSearchFromRight = 260, kCaptureFromRight = 350;
constexpr double kCoverAlpha = 0.7;

constexpr uint32_t kNoSearchesLeft = 35001, kHillLocked = 35067, kExploringWhileAuto = 38010;
constexpr uint32_t kAutoElsewhere = 38011, kUnderExploration = 38009;
constexpr char kNoRecord[] = "ERROR! data is null";
constexpr char kRed[] = "#B90000";

// How a hill stands on the map: its region of the sheet and its position, the number of its stars
// and their place within the hill, and the point and side at which its menu opens.
struct HillPlace {
  const char* region;
  Point at;
  int stars;
  Point starsAt;
  Point menu;
  int side;
};

// The order matters: an index here is also the hill's index in holes_ and in the manager's list,
// so a changed order would pair buttons with the records of other hills.
constexpr HillPlace kHills[AnimalValleyScene::kHillCount] = {
    {"btn_hbd", {89, 160}, 1, {220, 50}, {300, 275}, HillMenu::kRight},
    {"btn_xwd", {352, 327}, 2, {115, 0}, {448, 388}, HillMenu::kLeft},
    {"btn_hlt", {628, 491}, 3, {150, 0}, {840, 550}, HillMenu::kLeft},
    {"btn_dgd", {543, 98}, 4, {218, 70}, {740, 234}, HillMenu::kLeft},
    {"btn_swd", {-15, 389}, 5, {218, 0}, {100, 452}, HillMenu::kRight},
};

std::string named(uint32_t text, const std::string& name) { return Lan::t(text, kRed, escapeHtml(name)); }

}  // namespace

// ---- Rules.

int AnimalValleyScene::openEffectIndex(int hillCount) {
  // The count becomes an index: 3 hills give 2, and 0 or 1 hill gives 0. The new index is stored
  // before the result is chosen, so an opening is reported once: with 2 stored, 4 hills return 3,
  // and the next entry with 4 returns -1.
  const int newest = std::max(0, hillCount - 1);
  HillOpenManager& opened = HillOpenManager::getInstance();
  const int stored = opened.maxHillIndex();
  if (newest == stored) return -1;
  opened.setMaxHillIndex(newest);
  // The first visit only learns where the player stands.
  return stored != 0 && newest < kHillCount ? newest : -1;
}

// ---- Opening and closing.

void AnimalValleyScene::onShow(const Value& data) {
  // Kept for leave, which returns to where the jump came from.
  infoJump_ = InfoSystemJump::fromData(data);
  send(SERVICE_IN_HILL, {}, 0, true);
}

void AnimalValleyScene::entered(const Value& content) {
  HillDataManager& hills = HillDataManager::getInstance();
  // The manager is updated first, since the searches left are read from it just below and the hill
  // list when the buttons are set.
  hills.updateData(content);
  left_ = hills.leftNum;
  need_Rank = content["need_rank"].toInt();
  cost_ = content["cost_rank"].toInt();
  _num_curr = content["info"]["pet_rank"].toInt();
  pendingPet_ = content["info"]["pet_id"].toInt();
  todayPets_ = content["today_pet_num"].toInt();
  split_ = content["split"].toInt();
  fixed_ = content["fixed"].toInt();
  captureCount = content["pet_cage"].toInt();
  const int effect = openEffectIndex(static_cast<int>(content["hill_info"].size()));
  openEffect_ = effect >= 0;
  if (built_) return updateBtnsData();
  // A sheet that is already set but not yet built is still loading, and its own callback will call
  // build; opening it again would start a second load.
  if (!bigImages_) bigImages_ = CBigImages::open(*this, kSheet, [this] { build(); });
}

void AnimalValleyScene::build() {
  // The sheet may arrive after the scene has closed, and then nothing is built. built_ keeps this
  // to one run until dispose clears it.
  if (built_ || !isShown()) return;
  built_ = true;
  const Size window = StageArea::shown();
  // The controls are placed by the size of the shown window, so the map that carries them is first
  // shifted back by the game's offset.
  map_ = addAt<RSprite>({-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)}, true);
  hillHolder_ = make<RSprite>(true);
  // The positions need the size of the loaded background. The hills' holder shares its centre: in
  // a window 640 high a picture 700 high stands at 640 - 700 - 18 = -78 and the holder at 640 -
  // 640 - 30 - 18 = -48, which puts both centres at 272.
  map_->add<PSwfBitmap>(kBackground, 0, 0, [this, window](PSwfBitmap& background) {
    background.setPosition(std::floor((window.width - background.width()) / 2),
                           window.height - background.height() - kBackgroundAboveBottom);
    hillHolder_->setPosition(
        std::floor((window.width - kMap.width) / 2),
        window.height - kMap.height - std::floor((background.height() - kMap.height) / 2) - kBackgroundAboveBottom);
  });
  map_->addChild(hillHolder_);
  // The shades darken the valley, not the controls laid over them.
  initBg({}, {.layer = map_.get()});
  title_ = map_->addPicture({}, bigImages_, "title");
  title_->setPosition(std::floor((window.width - title_->width()) / 2), kTitleY);
  const auto close = map_->addAt<PSwfLoaderButton>(
      {window.width - kCloseFromRight, 0},
      StatePaths{"assets/images/button/btn_close1_up", "assets/images/button/btn_close2_up"}, [this] { leave(); });
  GuideManager::getInstance().registerWayBack(close, kCloseArrowTip, kGuide);
  map_->addAt<PSwfLoaderButton>({window.width - kHelpFromRight, 0},
                                StatePaths{"assets/images/button/btn_help_up", "assets/images/button/btn_help_down"},
                                [] { make<HelpAlert>("assets/images/ui/animalvalley/help.png", 730, 570, -10); });
  timePanel_ = map_->add<LfTopTimePanel>();
  timePanel_->setPosition(std::floor((window.width - timePanel_->width()) / 2), kTimePanelY);
  dayPanel_ = map_->addAt<LfBotPanel>({kDayPanelX, window.height - kDayPanelAboveBottom}, split_, fixed_);
  dayPanel_->updateNum(todayPets_);
  buildHills();
  buildSearch();
  map_->addAt<BottomButtonList>({window.width, window.height}, std::vector<int>{1, 0, 0, 1, 1, 1, 0, 1});
  HillDataManager& hills = HillDataManager::getInstance();
  showPrivilegeIcon(kSearchPrivilege);
  showPrivilegeIcon(kCapturePrivilege);
  // The cover is added after the hills and the search controls but before the column, so it lies
  // over the former while the stop button, made later in buildColumn, stays above it and can be
  // pressed during a capture.
  cover_ = map_->add<RSprite>(true);
  cover_->add<Shape>(Rect{0, 0, window.width, window.height}, 0x000000, kCoverAlpha);
  cover_->setVisible(false);
  AutoCaptureAwardShow::getInstance().setUp(*cover_, window.width / 2, window.height / 2, bigImages_);
  listen(UserDataManager::getInstance(), UserDataManager::USER_UPDATE_EVENT, [this] { drawPoints(); });
  // The points from the entry answer are written to the shared user data, because drawPoints reads
  // them back from there on each user update.
  UserDataManager::getInstance().updateSingle(UserDataManager::TYPE_TANSUOJIFEN, _num_curr);
  // An automatic search that already exists is brought up at once. The movie is told whether the
  // search has time left; the AUTO_TIME_OUT listener below repeats the call with false when the
  // time ends.
  if (const auto automatic = hills.autoData) {
    AutoDiscoveryAlert::getInstance().showAlert(automatic);
    MovieXunShan::getInstance().show(true, automatic->hill_id, automatic->find_auto_left > 0);
  }
  buildColumn();
  listen(hills, HillDataManager::HILL_DATA_CHANGE, [this] {
    // left_ copies the manager's count and is refreshed with it, since onManual hands it on to the
    // exploration.
    left_ = HillDataManager::getInstance().leftNum;
    drawLeft();
  });
  listen(hills, HillDataManager::AUTO_TIME_OUT, [] {
    if (const auto automatic = HillDataManager::getInstance().autoData) {
      MovieXunShan::getInstance().show(true, automatic->hill_id, false);
    }
  });
}

void AnimalValleyScene::buildHills() {
  for (int i = 0; i < kHillCount; ++i) {
    const HillPlace& place = kHills[i];
    const auto button = make<PBmpButton>(bigImages_, place.region, [this, i] { onHillClick(i); });
    holes_[i] = hillHolder_->add<AnimalBtnHole>(i, button, place.at.x, place.at.y);
    holes_[i]->setStar(place.stars, place.starsAt.x, place.starsAt.y);
  }
  HillMenu::getInstance().setUpMenu(
      *hillHolder_, [this](const Ref<AnimalBtnData>& hill) { onManual(hill); },
      [this](const Ref<AnimalBtnData>& hill) { onAuto(hill); });
  MovieXunShan::getInstance().setup(*hillHolder_);
  updateBtnsData();
  // A pet_id above 0 in the entry answer is a pet still waiting to be kept or freed, so its dialog
  // opens again.
  if (pendingPet_ > 0) capturePanel_ = PanelCaptureAnimalAlert::open(pendingPet_);
  // openEffectIndex has already stored the newest hill, so maxHillIndex names the one that has
  // just opened.
  if (openEffect_) showOpenEffect(HillOpenManager::getInstance().maxHillIndex());
  // The hill's search is on the walk, which the hill's menu offers beside the automatic search: the walk shows the way
  // to it till the walk's own search button is there.
  GuideManager::getInstance().registerTargets(
      *this, {{holes_[0]->button(), kGuide, kHillPoint, {240, 130}, GuideDirection::Left},
              {HillMenu::getInstance().manualButton(), kGuide, kExplorePoint, kWalkArrow, GuideDirection::Left}});
  // A click on the stage closes the hill menu unless it began on a hill's button. The walk up the
  // parents finds that case and leaves the menu to onHillClick; without it the same click could
  // open the menu and close it again.
  stageClick_ = listen(Stage::get(), Mouse::kClick, [this](MouseEvent& event) {
    for (const DisplayObject* target = event.targetObject(); target; target = target->parent()) {
      for (const auto& hole : holes_) {
        if (hole && target == hole->button().get()) return;
      }
    }
    HillMenu::getInstance().hideMenu();
  });
}

void AnimalValleyScene::showOpenEffect(int index) {
  if (index < 0 || index >= kHillCount || !holes_[index]) return;
  const AnimalBtnHole& hole = *holes_[index];
  const Point at = hole.position();
  openEffectMovie_ = hillHolder_->addAt<CMovieBigImagesTexiao>(
      {at.x + hole.width() - kEffectInset, at.y + hole.height() - kEffectInset}, "open_build");
  openEffectMovie_->addTexiao();
}

void AnimalValleyScene::updateBtnsData() {
  const auto& list = HillDataManager::getInstance().hillDataList();
  for (size_t i = 0; i < holes_.size(); ++i) {
    // Before the hills are built there is nothing to set. With 3 records, hills 0 to 2 are enabled
    // and take theirs, while hills 3 and 4 are disabled and keep the data they had.
    if (!holes_[i]) return;
    const bool present = i < list.size();
    holes_[i]->setBtnEnabled(present);
    if (present) holes_[i]->data = list[i];
  }
}

void AnimalValleyScene::restBelowTitle(const Ref<PAlertPanel>& dialog) const {
  if (dialog && title_) dialog->restBelow(*title_);
}

void AnimalValleyScene::dispose() {
  // The stage outlives the scene, so a click handler left on it would go on running over holes
  // that are gone.
  stageClick_.cancel();
  HillDataManager& hills = HillDataManager::getInstance();
  hills.dispose();
  PAlertObject::manager().clearAll();
  GuideManager::getInstance().clear({kHillPoint, kSearchPoint});
  // With the timer stopped no further automatic search is sent once the scene has closed.
  autoTimer_.cancel();
  autoCapturing_ = false;
  if (!bigImages_) {
    // Nothing was built: the entry may still be answered, and the scene stays as it is.
    BasicScene::dispose();
    infoJump_ = nullptr;
    return;
  }
  BasicScene::dispose();
  infoJump_ = nullptr;
  // With the sheet and built_ cleared, the next entry loads and builds again. The view references
  // below are dropped too, because methods such as drawPoints, setTop and showCover take null to
  // mean that there is no view.
  bigImages_ = nullptr;
  built_ = false;
  left_ = cost_ = pendingPet_ = todayPets_ = 0;
  _num_curr = captureCount = 0;
  need_Rank = -1;
  fixed_ = 1000;
  split_ = 6;
  openEffect_ = isTwentyCaptureBoo = autoReply_ = false;
  selectItemArr.clear();
  shopPanel = nullptr;
  map_ = hillHolder_ = nullptr;
  title_ = nullptr;
  holes_ = {};
  openEffectMovie_ = nullptr;
  timePanel_ = nullptr;
  dayPanel_ = nullptr;
  leftView_ = nullptr;
  points_ = cost_label_ = nullptr;
  search_ = autoCapture_ = stop_ = bag_ = batch_ = store_ = nullptr;
  cageBadge_ = nullptr;
  cageText_ = nullptr;
  searchIcon_ = captureIcon_ = nullptr;
  cover_ = nullptr;
  capturePanel_ = nullptr;
}

void AnimalValleyScene::leave() {
  // A jump may carry no origin; then, as without a jump, the HOUSHAN screen opens.
  if (const auto back = infoJump_ ? infoJump_->from : nullptr) return SystemJumpManager::jump(back);
  Screens::open(GameManager::HOUSHAN);
}

// ---- The hills.

void AnimalValleyScene::onHillClick(int index) {
  // The opening movie ends at the first click on a hill, whichever hill it is.
  if (openEffectMovie_) {
    openEffectMovie_->discard();
    openEffectMovie_ = nullptr;
  }
  // The guide's hill point is registered on the first hill, so only a click there completes it.
  if (index == 0) GuideManager::getInstance().done({kHillPoint});
  const Ref<AnimalBtnData> hill = holes_[index]->data;
  HillDataManager& hills = HillDataManager::getInstance();
  // Having no searches left stops only a new exploration: a hill with in_find at 1 or more goes
  // on, and so does any hill while an automatic search exists.
  if (hills.leftNum <= 0 && hill->in_find < 1 && !hills.autoData) {
    return RAlert::floatMsg(Lan::t(kNoSearchesLeft));
  }
  // With open_lv at 30, level 29 is turned away and level 30 passes. A hill without a table row
  // has no level check.
  if (const auto row = TbResourceManager::getTb<PetHillTb>(hill->hill_id);
      row && row->open_lv > UserDataManager::getInstance().level) {
    return RAlert::floatMsg(Lan::t(kHillLocked, "#E60000", row->open_lv));
  }
  // The hill under automatic search goes straight to its dialog; the others open the menu at the
  // place kHills gives.
  if (hills.autoData && hills.autoData->hill_id == hill->hill_id) {
    return AutoDiscoveryAlert::getInstance().showAlert(hills.autoData);
  }
  const HillPlace& place = kHills[index];
  HillMenu::getInstance().showMenu(place.menu.x, place.menu.y, hill, place.side);
}

void AnimalValleyScene::onManual(const Ref<AnimalBtnData>& hill) {
  if (!hill) return RAlert::floatMsg(kNoRecord);
  HillDataManager& hills = HillDataManager::getInstance();
  // An automatic search blocks the walk on every hill, its own included, and the message names the
  // hill it runs on.
  if (hills.autoData) return RAlert::floatMsg(named(kExploringWhileAuto, hills.autoData->hill_name));
  // The exploration is a screen of its own, so the searches left, the points and the hill's state
  // travel with it in this record.
  PetScenePostData post{.hill_id = hill->hill_id,
                        .leave_num = left_,
                        .event_id = hill->now_event,
                        .curr_point = _num_curr,
                        .in_find = hill->in_find,
                        .fight_npc_count = hill->fight_npc_count};
  Screens::open(GameManager::DISCOVERY, Value::object({{"sceneData", post.toValue()}}));
}

void AnimalValleyScene::onAuto(const Ref<AnimalBtnData>& hill) {
  if (!hill) return RAlert::floatMsg(kNoRecord);
  HillDataManager& hills = HillDataManager::getInstance();
  // An automatic search is looked at first: on this hill it reopens the dialog, on another it
  // refuses. After that an exploration by hand, of this hill or of another, refuses as well, so
  // the last line is reached only when neither is under way.
  if (const auto automatic = hills.autoData) {
    if (automatic->hill_id == hill->hill_id) return AutoDiscoveryAlert::getInstance().showAlert(automatic);
    return RAlert::floatMsg(named(kAutoElsewhere, automatic->hill_name));
  }
  if (hill->in_find > 0) return RAlert::floatMsg(named(kUnderExploration, hill->hill_name));
  if (const auto exploring = hills.normalData; exploring && exploring->hill_id != hill->hill_id) {
    return RAlert::floatMsg(named(kUnderExploration, exploring->hill_name));
  }
  AutoDiscoveryAlert::getInstance().showAlert(hill);
}

// ---- Privileges.

void AnimalValleyScene::showPrivilegeIcon(int id) {
  if (!map_) return;
  HillDataManager& hills = HillDataManager::getInstance();
  const bool search = id == kSearchPrivilege;
  // A reference to the member itself, so that the icon made below is stored there and the next
  // call updates it instead of adding a second one.
  Ref<TequanIcon>& icon = search ? searchIcon_ : captureIcon_;
  // The icon is grey while its privilege is off.
  const bool grey = !(search ? hills.tequan : hills.find_tequan);
  if (icon) return icon->update(id, grey);
  icon = map_->addAt<TequanIcon>(
      {StageArea::shown().width - (search ? kSearchFromRight : kCaptureFromRight), kPrivilegeY}, id, grey);
  icon->setScale(kPrivilegeScale);
}

void AnimalValleyScene::openTequan(bool open, int id) {
  HillDataManager& hills = HillDataManager::getInstance();
  if (id == kSearchPrivilege) {
    hills.tequan = open;
    // Opening the search privilege grants one search at once; closing it takes none back. left_
    // and the view then follow the manager's count.
    if (open) hills.leftNum += 1;
    left_ = hills.leftNum;
    drawLeft();
  } else if (id == kCapturePrivilege) {
    hills.find_tequan = open;
  } else {
    return;
  }
  showPrivilegeIcon(id);
}

// ---- The search controls.

namespace {

constexpr uint32_t kShortOfPoints = 35000, kBuyQuestion = 35002, kBought = 35014, kCaughtText = 35003;
constexpr uint32_t kBatchRunning = 41297, kAutoRunning = 35105, kNeedPrivilege = 35104, kManyCages = 41298;
constexpr char kBuyKey[] = "buy_search_animal_count";
constexpr double kSearchAboveBottom = 210, kSearchWidth = 122;
constexpr double kPointsX = 20, kPointsAboveBottom = 72;
constexpr double kSearchesAfterPoints = 95;  // keeps the searches count inside the day panel
constexpr double kColumnFromRight = 100, kColumnTop = 115, kColumnGap = 10, kStoreGap = 20;
constexpr double kBadgeWidth = 44;
constexpr double kBadgeScale = 0.5;
constexpr Duration kAutoPeriod = 4000ms;
// What send lays over the screen while it waits: nothing, the loading circle in its alpha form, or
// the plain circle.
enum Busy { kNone, kClear, kDimmed };

}  // namespace

std::string AnimalValleyScene::cageBadgeText(int cages) {
  if (cages <= 0) return {};
  // Nine cages read as 9; from ten on a single text stands for them all, whatever the number.
  return cages < 10 ? std::to_string(cages) : Lan::t(kManyCages);
}

// Adds up the drops of all searches in a batch, in the order in which each reward first appears.
// Searches that give 2 and then 3 of item 7, and one soul with id 7, merge into 5 of the item and
// 1 of the soul.
DropList AnimalValleyScene::mergeBatchDrops(const Value& dropList) {
  DropList merged;
  for (const Value& search : dropList) {
    for (const Value& drop : search["drop"]) {
      DropRecord record(drop);
      // Kinds share ids: a pet soul and an item of one id are two rewards.
      const auto same = std::ranges::find_if(
          merged, [&](const DropRecord& entry) { return entry.type == record.type && entry.id == record.id; });
      if (same == merged.end()) {
        merged.push_back(record);
      } else {
        same->num += record.num;
      }
    }
  }
  return merged;
}

Ref<BitmapData> AnimalValleyScene::getD(const std::string& region) const {
  return bigImages_ ? bigImages_->getBitmapData(region) : nullptr;
}

Ref<Bitmap> AnimalValleyScene::getB(const std::string& region) const {
  return bigImages_ ? bigImages_->getNewBitmap(region) : nullptr;
}

Ref<RSprite> AnimalValleyScene::getS(const std::string& region) const {
  // The caller gets a sprite in any case; without the sheet it is empty.
  auto holder = make<RSprite>();
  if (const auto picture = getB(region)) holder->addChild(picture);
  return holder;
}

void AnimalValleyScene::buildSearch() {
  const Size window = StageArea::shown();
  const Point searchAt{std::floor((window.width - kSearchWidth) / 2), window.height - kSearchAboveBottom};
  search_ = map_->addAt<PBmpButton>(searchAt, bigImages_, "btn_capture", [this] { onSearch(); });
  GuideManager::getInstance().registerTargets(*this, {{search_, kGuide, kSearchPoint, {60, 0}, GuideDirection::Down}});
  const auto points = map_->addPicture({kPointsX, window.height - kPointsAboveBottom}, bigImages_, "curr_point");
  points_ = map_->addLabel({points->x() + points->width() + 5, points->y()}, std::to_string(_num_curr),
                           {.color = 0xFFEA00, .size = 28, .bold = true});
  // The searches stand at a fixed 95 from the start of the points, not after their text, so a
  // longer number does not move them.
  leftView_ = map_->addAt<AssetsLeavePlus>({points_->x() + kSearchesAfterPoints, points->y()}, getD("leave"), left_);
  // The plus only asks for the price. The purchase itself is sent from offerSearch, after the
  // player has agreed to it.
  leftView_->onPlusHandler = [this] { send(SERVICE_BUY_PRICE, {}, kNone, false); };
  const auto cost = map_->addPicture(searchAt + Point(130, 90), bigImages_, "cost_point");
  // Set smaller than the points and centred on its picture's line: at the points' size it met the button row below.
  cost_label_ = map_->addLabel({cost->x() + cost->width() + 5, cost->y()}, std::to_string(cost_),
                               {.color = 0xE60000, .size = 22, .bold = true});
  cost_label_->setY(cost->y() + (cost->height() - cost_label_->height()) / 2);
  drawLeft();
}

void AnimalValleyScene::buildColumn() {
  const double x = StageArea::shown().width - kColumnFromRight;
  autoCapture_ =
      map_->addAt<PBmpButton>({x, kColumnTop}, bigImages_, "autoCapture/自动捕兽", [this] { onAutoCapture(); });
  // Stop shares the place of the automatic capture button, and onAutoCapture and stopAutoCapture
  // show one while hiding the other.
  stop_ = map_->addAt<PBmpButton>({x, kColumnTop}, bigImages_, "autoCapture/停止捕兽", [this] { stopAutoCapture(); });
  stop_->setVisible(false);
  // Each button from here on is placed by the position and height of the one above it, so they
  // have to be made in this order.
  bag_ = map_->addAt<PBmpButton>({x, autoCapture_->y() + autoCapture_->height() + kColumnGap}, bigImages_,
                                 "autoCapture/捕兽包裹", [this] { onBag(); });
  batch_ = map_->addAt<PBmpButton>({x, bag_->y() + bag_->height() + kColumnGap}, bigImages_, "autoCapture/catchBtn_",
                                   [this] { onBatch(); });
  store_ = map_->addAt<PBmpButton>({x, batch_->y() + batch_->height() + kStoreGap}, bigImages_, "autoCapture/shopBtn_",
                                   [this] { shopClickHandler(); });
  cageBadge_ = map_->addAt<RSprite>(batch_->position());
  const auto plate = cageBadge_->addImage({}, "assets/images/img/usersz.png");
  cageText_ = cageBadge_->addLabel({0, 4}, "",
                                   {.color = 0x530E06, .size = 30, .width = kBadgeWidth, .align = TextAlign::Center});
  cageBadge_->setScale(kBadgeScale);
  // Centred on the corner, as a badge stands out over its button (its picture may still be loading): within the button
  // it covered the caption's first letter.
  cageBadge_->moveBy(-kBadgeWidth * kBadgeScale / 2, -kBadgeWidth * kBadgeScale / 2);
  // Clicks on the badge have to reach the batch button under it.
  cageBadge_->setMouseEnabled(false);
  setTop(captureCount);
}

void AnimalValleyScene::setTop(int cages) {
  // Before the column is built the count only waits in captureCount; buildColumn ends by calling
  // this with it.
  if (!cageBadge_) return;
  cageBadge_->setVisible(cages > 0);
  cageText_->setText(cageBadgeText(cages));
}

void AnimalValleyScene::drawLeft() {
  if (leftView_) leftView_->update(HillDataManager::getInstance().leftNum);
}

void AnimalValleyScene::drawPoints() {
  if (!points_) return;
  _num_curr = static_cast<int>(UserDataManager::getInstance().getSingle(UserDataManager::TYPE_TANSUOJIFEN));
  points_->setText(std::to_string(_num_curr));
}

void AnimalValleyScene::showCover(bool shown) {
  if (cover_) cover_->setVisible(shown);
}

// ---- Requests. What the player has paid for is booked even after the valley has closed.

void AnimalValleyScene::send(const std::string& command, Value::List arguments, int busy, bool notice) {
  if (busy == kClear) RCircleLoading::showAlpha();
  if (busy == kDimmed) RCircleLoading::show();
  // The player's id goes first in each request, so callers list only the arguments after it.
  arguments.insert(arguments.begin(), playerId());
  CallHandlers handlers{.success = [this](const std::string& name, const Value& content) { callBack(name, content); }};
  // failed is told of an error only when the caller asks for it. The entry needs this to leave an
  // empty scene, and the pet searches need it to end a capture under way.
  if (notice) handlers.noticeError = [this](const std::string& name, int) { failed(name); };
  PHPServer::getInstance().sendData(command, arguments, std::move(handlers));
}

void AnimalValleyScene::failed(const std::string& command) {
  RCircleLoading::close();
  if (command == SERVICE_IN_HILL && !built_ && isShown()) {
    // No view, so no close button: the player goes back to the city.
    return Screens::open(GameManager::HOUSHAN);
  }
  // A failed pet search ends the automatic run and the batch and lifts the cover, which would
  // otherwise stay over the valley with nothing left to remove it.
  if (command != SERVICE_FIND_PET) return;
  stopAutoCapture();
  isTwentyCaptureBoo = false;
  showCover(false);
}

void AnimalValleyScene::callBack(const std::string& command, const Value& content) {
  RCircleLoading::close();
  if (command == SERVICE_BUY_FIND) return boughtSearch(content);
  if (command == SERVICE_EXCHANGE) return exchanged(content);
  // The answers below work on the open valley, so one that arrives after closing is dropped.
  if (!isShown()) return;
  if (command == SERVICE_IN_HILL) return entered(content);
  if (command == SERVICE_FIND_PET) return found(content);
  if (command == SERVICE_GET_PET) return captured(content);
  if (command == SERVICE_FREE_PET) return released(content);
  if (command == SERVICE_BUY_PRICE) return offerSearch(content);
  if (command == SERVICE_CAGES) {
    captureCount = content["pet_cage"].toInt();
    return setTop(captureCount);
  }
  if (command == SERVICE_BAG) return void(AutoCaptureAlert::open(content));
  if (command == SERVICE_STORE) return storeAnswered(content);
}

void AnimalValleyScene::onSearch() {
  GuideManager::getInstance().done({kSearchPoint});
  // cost_ is 0 from dispose until the entry is answered, and no search is sent at that price.
  if (cost_ < 1) return;
  if (_num_curr < cost_) return RAlert::floatMsg(Lan::t(kShortOfPoints));
  send(SERVICE_FIND_PET, {}, kClear, true);
}

void AnimalValleyScene::askForCapturePrivilege() {
  RAlert::confirm(Lan::t(kNeedPrivilege),
                  [] { Screens::open(GameManager::DADIAN, Value::object({{"openTequanID", kCapturePrivilege}})); });
}

void AnimalValleyScene::onAutoCapture() {
  // A batch and an automatic run share the cover and the same command, so each refuses to start
  // while the other is active.
  if (isTwentyCaptureBoo) return RAlert::floatMsg(Lan::t(kBatchRunning));
  if (!HillDataManager::getInstance().find_tequan) return askForCapturePrivilege();
  if (_num_curr < cost_) return RAlert::floatMsg(Lan::t(kShortOfPoints));
  autoCapturing_ = true;
  // The timer repeats the search every 4 seconds; the call at the end of this method sends the
  // first one without that wait.
  autoTimer_ = every(kAutoPeriod, [this] { autoSearch(); });
  showCover(true);
  autoCapture_->setVisible(false);
  stop_->setVisible(true);
  autoSearch();
}

void AnimalValleyScene::autoSearch() {
  // Marks the coming answer as one of the automatic run: found then leaves the cage count alone
  // and draws the new cost.
  autoReply_ = true;
  send(SERVICE_FIND_PET, {1}, kClear, true);
}

void AnimalValleyScene::stopAutoCapture() {
  autoCapturing_ = false;
  autoTimer_.cancel();
  showCover(false);
  // A failed search can also end up here after the scene has closed, when the buttons are already
  // null; showCover makes the same check.
  if (autoCapture_) autoCapture_->setVisible(true);
  if (stop_) stop_->setVisible(false);
}

void AnimalValleyScene::onBatch() {
  if (autoCapturing_) return RAlert::floatMsg(Lan::t(kAutoRunning));
  if (isTwentyCaptureBoo) return RAlert::floatMsg(Lan::t(kBatchRunning));
  if (!HillDataManager::getInstance().find_tequan) return askForCapturePrivilege();
  // A batch is measured against need_Rank from the entry answer, not against cost_, which is the
  // price of a single search.
  if (_num_curr < need_Rank) return RAlert::floatMsg(Lan::t(kShortOfPoints));
  // The flags are set inside the handler, so opening the dialog alone starts nothing and leaves
  // the other buttons usable. autoReply_ is cleared so that found takes the cage count from the
  // batch's answer.
  make<CatchAlert>(guard([this] {
                     autoReply_ = false;
                     isTwentyCaptureBoo = true;
                     showCover(true);
                     send(SERVICE_FIND_PET, {0, 20}, kClear, true);
                   }),
                   captureCount);
}

void AnimalValleyScene::onBag() {
  if (isTwentyCaptureBoo) return RAlert::floatMsg(Lan::t(kBatchRunning));
  if (autoCapturing_) return RAlert::floatMsg(Lan::t(kAutoRunning));
  send(SERVICE_BAG, {}, kDimmed, true);
}

void AnimalValleyScene::found(const Value& content) {
  // Only answers to single and batch searches renew the cage count and its badge; an automatic
  // search leaves both as they are.
  if (!autoReply_) {
    captureCount = content["pet_cage"].toInt();
    setTop(captureCount);
  }
  todayPets_ = content["today_pet_num"].toInt();
  if (dayPanel_) dayPanel_->updateNum(todayPets_);
  cost_ = content["cost_rank"].toInt();
  // The points fall by the cost in this answer, not by the one held before it: 500 points and a
  // cost of 20 leave 480.
  _num_curr -= cost_;
  if (points_) points_->setText(std::to_string(_num_curr));
  if (autoReply_ && cost_label_) cost_label_->setText(std::to_string(cost_));
  showResult(content);
  // The user data has to learn the new points as well, or drawPoints would bring back the old
  // number at the next user update.
  UserDataManager::getInstance().updateSingle(UserDataManager::TYPE_TANSUOJIFEN, _num_curr);
}

void AnimalValleyScene::showResult(const Value& content) {
  const DropList drops(content["drop"]);
  const DropList extra(content["drop_extra"]);
  // An automatic search is known by the answer itself. Its ordinary and extra drops are joined in
  // a copy and shown together.
  if (content["is_auto"].toInt() > 0) {
    DropList all = drops;
    all.append(extra);
    AwardDropPanel::showAward(all);
    return AutoCaptureAwardShow::getInstance().show(content);
  }
  // A batch is known only by this flag, so the flag has to stay set until the answer is here;
  // batchShown clears it.
  if (isTwentyCaptureBoo) {
    AwardDropPanel::showAward(mergeBatchDrops(content["drop_list"]));
    return AutoCaptureAwardShow::getInstance().showTwenty(content);
  }
  // The extra drops are copied into the handler, because the dialog may call it after this method
  // has returned.
  const auto thenExtra = [extra] { CAwardShow::show(extra); };
  const int type = content["type"].toInt();
  // Type 1 is a soul and opens with the drops; type 2 is a pet and opens by its id; another type
  // opens no dialog. The panel is remembered so that captured and released can close it.
  if (type == 1) capturePanel_ = PanelCaptureSoulAlert::open(drops, thenExtra);
  if (type == 2) capturePanel_ = PanelCaptureAnimalAlert::open(content["id"].toInt(), thenExtra);
}

void AnimalValleyScene::getAnimal() { send(SERVICE_GET_PET, {}, kNone, false); }

void AnimalValleyScene::freeAnimal() { send(SERVICE_FREE_PET, {}, kNone, false); }

void AnimalValleyScene::getBushouLongCount() { send(SERVICE_CAGES, {}, kClear, false); }

void AnimalValleyScene::captured(const Value& content) {
  // The panel is held weakly, so a dialog that has already gone gives null here and is skipped.
  if (const auto panel = capturePanel_.lock()) panel->close();
  capturePanel_ = nullptr;
  // The pet's name comes from the table, and an id without a row shows no message.
  if (const auto row = TbResourceManager::getTb<PetTb>(content["id"].toInt())) {
    RAlert::floatMsg(Lan::t(kCaughtText) + RTools::textAddColor(row->pet_name, "#FFF1D4"));
  }
}

void AnimalValleyScene::released(const Value& content) {
  if (const auto panel = capturePanel_.lock()) panel->close();
  capturePanel_ = nullptr;
  CAwardShow::show(DropList(content["free_back"]));
}

void AnimalValleyScene::offerSearch(const Value& content) {
  // The handler reaches the scene through getInstance and so holds no pointer to it while the
  // question is open.
  RAlert::showGold(
      Lan::t(kBuyQuestion), content["need_gold"].toInt(),
      [] { AnimalValleyScene::getInstance().send(SERVICE_BUY_FIND, {}, kClear, true); }, kBuyKey);
}

void AnimalValleyScene::boughtSearch(const Value& content) {
  // The gold is booked before the check for a shown scene: a cost_gold of 20 changes the stored
  // amount by -20 in either case. The count and the message matter only while the valley is open,
  // as the next entry brings the count again.
  UserDataManager::getInstance().updateSingleAdd(UserDataManager::TYPE_GOLD, -content["cost_gold"].toNumber());
  if (!isShown()) return;
  HillDataManager::getInstance().leftNum += 1;
  left_ = HillDataManager::getInstance().leftNum;
  drawLeft();
  RAlert::floatMsg(Lan::t(kBought));
}

void AnimalValleyScene::shopClickHandler() { send(SERVICE_STORE, {}, kClear, true); }

void AnimalValleyScene::sendExchange(int goodsId, const std::vector<Value>& picked) {
  std::string ids;
  // A comma is put only before the second and later ids, so 5, 8 and 8 become 5,8,8 and an empty
  // choice gives an empty text.
  for (const Value& item : picked) ids += (ids.empty() ? "" : ",") + item["sys_matter_id"].toString();
  send(SERVICE_EXCHANGE, {goodsId, ids}, kClear, true);
}

void AnimalValleyScene::storeAnswered(const Value& content) {
  // The panel is made at the first answer and reused for later ones, such as the refresh after an
  // exchange.
  if (!shopPanel) shopPanel = make<ShopPanel>(true);
  // The local reference keeps the panel alive through both calls, even if shopPanel is cleared
  // meanwhile.
  const Ref<ShopPanel> panel = shopPanel;
  panel->update(content);
  panel->closeSelectPanel();
}

void AnimalValleyScene::exchanged(const Value& content) {
  UserDataManager& user = UserDataManager::getInstance();
  // The answer carries new totals and not differences, so they replace the stored amounts, unlike
  // the gold in boughtSearch.
  user.updateSingle(UserDataManager::TYPE_SILVER, content["silver"].toNumber());
  user.updateSingle(UserDataManager::TYPE_SOCIAL, content["yueli"].toNumber());
  user.updateSingle(UserDataManager::TYPE_WUHUN, content["wuhun"].toNumber());
  user.updateSingle(UserDataManager::TYPE_SHOUDAN, content["shoudan"].toNumber());
  CAwardShow::show(DropList(content["drop_info"]));
  // The goods are asked for again so that the shop shows its state after the exchange;
  // storeAnswered takes that answer.
  if (isShown()) shopClickHandler();
}

void AnimalValleyScene::batchShown() {
  // Until this runs the cover stays and the automatic capture, the batch and the bag refuse to
  // start.
  isTwentyCaptureBoo = false;
  showCover(false);
}
