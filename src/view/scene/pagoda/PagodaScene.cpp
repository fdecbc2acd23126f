#include "view/scene/pagoda/PagodaScene.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/drop/OtherResourceTb.h"
#include "server/PHPServer.h"
#include "ui/alert/HelpAlert.h"
#include "ui/alert/PAlertManager.h"
#include "ui/alert/PAlertObject.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tips/BasicTips.h"
#include "ui/tips/drop/TipsOther.h"
#include "view/game/bars/tools/BottomButtonList.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/guide/GuideManager.h"
#include "view/scene/pagoda/BtnMishi.h"
#include "view/scene/pagoda/LeftPanel.h"
#include "view/scene/pagoda/MiShiAlert.h"
#include "view/scene/pagoda/PagodaSceneRightPanel.h"
#include "view/scene/pagoda/TowerPanel.h"
#include "view/scene/pagoda/tower/ItemTowerBoss.h"
#include "view/scene/pagoda/tower/RolePlayer.h"
#include "view/scene/pagoda/tower/Stairs.h"
#include "view/scene/pagoda/tower/Tower.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/Pagoda/mainUI";
constexpr char kBackground[] = "assets/images/ui/Pagoda/bg.swf";
constexpr char kHelp[] = "assets/images/ui/Pagoda/help.png";
constexpr int kHelpWidth = 750, kHelpHeight = 490;
constexpr Point kHelpPictureAt{-15, 80};
// The lowest floor's keeper caption, which hangs below its floor, stands clear of the bottom bar's buttons; on a
// screen of the design's height the drop of the highest keeper in view stands just below its top.
constexpr double kTowerRight = 80, kTowerWidth = 600, kTowerAboveBottom = 94;
// Where the name plates of the keepers on the tower's left start, from its left edge: the way into the secret rooms
// stands left of them, clear by a gap, so that no keeper's name lies under it.
constexpr double kLeftKeeperPlates = 76, kModeButtonGap = 6;
// From the tower's left edge to the screen's right: its right-hand floors' drops and, beside the close, the tutorial's
// bubble for the way back to the city. On a short screen the top floor's drop comes up beside the close.
constexpr double kTowerAndBubble = 780;
// The tower's window reaches past the screen's left, right and top edges by this much, as if it had none there.
constexpr double kTowerClipMargin = 4000;
constexpr double kFrameBorder = 60, kFrameAboveBottom = 80;
constexpr Point kLeftPanelAt{20, 20};
// The help stands well left of the close: beside the close stands the way back's bubble.
constexpr double kCloseFromRight = 100, kHelpFromRight = 420;
constexpr Point kCloseArrowTip{8, 38};
constexpr Point kModeButtonFromBottomLeft{190, -130};
constexpr uint32_t kFloorAhead = 41023;
constexpr int kPrestige = 360, kScore = 370;

}  // namespace

PagodaScene::PagodaScene() = default;

PagodaScene::~PagodaScene() = default;

Ref<BasicTips> PagodaScene::addTipsPrestige() { return BasicTips::open<TipsOther>(getTb<OtherResourceTb>(kPrestige)); }

Ref<BasicTips> PagodaScene::addTipsScore() { return BasicTips::open<TipsOther>(getTb<OtherResourceTb>(kScore)); }

void PagodaScene::onShow(const Value& data) {
  jump_ = InfoSystemJump::fromData(data);
  if (!jump_ && !data.isNull()) {
    // The way back from a battle.
    if (const Value& brought = data["data"]["openPanleData"]; !brought.isNull()) {
      openPanleData = brought;
      setLastLeft(brought["lastLeft"].toInt());
      isWin = data["isWin"].toBool();
    }
    if (data["data"]["isPvp"].toInt() == 1) towerType = kRooms;
  }
  sheet_ = CBigImages::open(*this, kSheet, [this] { build(); });
  RolePlayer::getInstance().initRoleBigImages();
}

void PagodaScene::build() {
  const Size shown = StageArea::shown();
  const Point corner{-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)};
  addChild(make<PSwfBitmap>(kBackground, 0, 0,
                            [](PSwfBitmap& picture) {
                              if (picture.width() <= 0 || picture.height() <= 0) return;
                              picture.setScale(1);
                              picture.setScale(std::max(GameManager::stageWidth / picture.width(),
                                                        GameManager::stageHeight / picture.height()));
                            }),
           corner);

  const double towerX =
      std::min(std::floor((shown.width - kTowerWidth) / 2) + kTowerRight, shown.width - kTowerAndBubble);
  tower = addAt<Tower>(corner + Point(towerX, shown.height - kTowerAboveBottom - Stairs::sHeight));
  roomFrame_ = addAt<Bitmap>(
      corner, RTools::getGrid9BitmapData(sheet_->getBitmapData("mask_scale9"), static_cast<int>(shown.width),
                                         static_cast<int>(shown.height - kFrameAboveBottom), Padding(kFrameBorder)));
  roomFrame_->setMouseEnabled(false);
  roomFrame_->setVisible(false);

  // The bottom shade lies over the tower and under the controls, which it would dim.
  initBg({}, {.top = false});
  container_ = addAt<RSprite>(corner, true);
  leftPanel = container_->addAt<pagoda::LeftPanel>(kLeftPanelAt, true);
  leftPanel->initPanel(sheet_);
  const auto close = container_->addAt<PSwfLoaderButton>(
      {shown.width - kCloseFromRight, 0},
      StatePaths{"assets/images/button/btn_close1_up", "assets/images/button/btn_close2_up"}, [this] { leave(); });
  GuideManager::getInstance().registerWayBack(close, kCloseArrowTip);
  // The tower scrolls under the help: a tap on a keeper seen past the round button's edge, in the clear corner of its
  // box, is the keeper's.
  const auto help = container_->addAt<PSwfLoaderButton>(
      {shown.width - kHelpFromRight, 0},
      StatePaths{"assets/images/button/btn_help_up", "assets/images/button/btn_help_down"}, [this] { showHelp(); });
  help->setTapsOnArtOnly(true);
  const auto row =
      container_->addAt<BottomButtonList>(StageArea::bottomRight(), std::vector<int>{1, 0, 1, 1, 1, 1, 0, 0});
  row->setTapsOnArtOnly(true);
  // The tower scrolls down behind the tool bar's row and ends at its top: no keeper or drop that the player scrolls
  // there lies under one of the row's buttons, which would take his tap, and a tap beside them does nothing.
  if (const Rect band = row->boundsIn(tower); !band.isEmpty()) {
    tower->setClipRect(
        Rect(-kTowerClipMargin, -kTowerClipMargin, shown.width + 2 * kTowerClipMargin, band.y + kTowerClipMargin));
  }
  pageBtn = container_->add<PagodaSceneRightPanel>(true);
  pageBtn->initPanel(sheet_, *container_);
  modeButton_ = container_->addAt<BtnMishi>(Point(0, shown.height) + kModeButtonFromBottomLeft,
                                            [this](bool isPve) { onBtnChange(isPve); });
  modeButton_->build(sheet_);
  const double plates = tower->x() - corner.x + kLeftKeeperPlates - kModeButtonGap;
  modeButton_->setX(std::min(kModeButtonFromBottomLeft.x, plates - modeButton_->width() / 2));

  on(ItemTowerBoss::EVENT_BOSS_CLICK, [this](Event& event) { onFloorTapped(event); });
  modeButton_->setIsPVE(towerType == kFloors);
}

void PagodaScene::onBtnChange(bool isPve) {
  RCircleLoading::show();
  PHPServer::getInstance().sendData(
      isPve ? SERVICE_INFO : SERVICE_ROOMS, {playerId()},
      {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); }),
       .noticeError = guard([this, isPve] {
         RCircleLoading::close();
         listFailed(isPve);
       })});
}

void PagodaScene::listFailed(bool askedFloors) {
  // The mode shown stays, and so does the button's: the next tap asks for the other mode again.
  if (modeButton_) modeButton_->updateBtnStatus(towerType == kFloors);
  (void)askedFloors;
}

void PagodaScene::callBack(const std::string& command, const Value& content) {
  if (!sheet_ || !tower) return;
  if (command == SERVICE_INFO) {
    RCircleLoading::close();
    applyFloors(content);
  } else if (command == SERVICE_ROOMS) {
    RCircleLoading::close();
    applyRooms(content);
  }
}

void PagodaScene::applyFloors(const Value& content) {
  modeButton_->updateBtnStatus(true);
  RolePlayer::getInstance().setVisible(true);
  data = content;
  towerType = kFloors;
  const Value& user = content["user_tower"];
  tower_record = user["whup_level"].toInt();
  pageBtn->isClickBtn(true);
  roomFrame_->setVisible(false);
  const int passed = user["passed_tower_level"].toInt();
  leftPanel->setLeftCount(user["life_left_count"].toInt());
  leftPanel->updateLeftCount();
  if (pagodaScene == 0) {
    pagodaScene = 1;
    auto& player = UserDataManager::getInstance();
    player.updateSingle(UserDataManager::TYPE_PRESTIGE, user["token_1"].toInt());
    player.updateSingle(UserDataManager::TYPE_SCORE, user["token_2"].toInt());
  }
  auto& player = UserDataManager::getInstance();
  leftPanel->updateTxt(player.getSingle(UserDataManager::TYPE_PRESTIGE), player.getSingle(UserDataManager::TYPE_SCORE));
  pageBtn->changeBtnStatus(PagodaSceneRightPanel::kFloorsMode, passed, content);
  leftPanel->changeLeftPanelStatus(PagodaSceneRightPanel::kFloorsMode);

  floors_ = InfoTowerFloor::listOf(content["tower_info"]);
  if (passed == 0) floors_.insert(floors_.begin(), make<InfoTowerFloor>());
  initFloorID = floors_.empty() ? 1 : floors_.front()->level;
  tower->setDataList(floors_);

  auto& figure = RolePlayer::getInstance();
  if (isWin && !openPanleData.isNull() && user["passed_npc_order"].toInt() != 0) {
    const int level = openPanleData["level"].toInt();
    // The floor is the one just fought, so its record in the list gives the panel the floor's rewards again.
    const auto listed =
        std::find_if(floors_.begin(), floors_.end(), [level](const auto& floor) { return floor->level == level; });
    Ref<InfoTowerFloor> record = listed != floors_.end() ? *listed : make<InfoTowerFloor>();
    record->level = level;
    TowerPanel::open(sheet_, record, guard([passed] { RolePlayer::getInstance().runToLevel(passed, {}, {}); }));
    figure.setToLevelPosition(level, initFloorID);
    tower->locatePlayerHolder(level, initFloorID);
    tower->locateToTower(level, initFloorID);
    return;
  }
  openPanleData = Value();
  tower->locateMyPos(passed);
}

void PagodaScene::applyRooms(const Value& content) {
  tower_record = content["best_record_level"].toInt();
  modeButton_->updateBtnStatus(false);
  RolePlayer::getInstance().setVisible(false);
  roomFrame_->setVisible(true);
  towerType = kRooms;
  const int own = content["floor_id"].toInt();
  pageBtn->changeBtnStatus(PagodaSceneRightPanel::kRoomsMode, own);
  pageBtn->isClickBtn(true);
  leftPanel->changeLeftPanelStatus(PagodaSceneRightPanel::kRoomsMode);
  leftPanel->updateTime(content["cd_time"].toInt());
  rooms_ = InfoTowerFloor::listOf(content["tower_info"]);
  initFloorID = rooms_.empty() ? 1 : rooms_.front()->level;
  tower->setDataList(rooms_);
  tower->locateMyPos(own, true);
  pageBtn->checkWarLogBtnStatus();
}

void PagodaScene::onFloorTapped(Event& event) {
  const auto* item = dynamic_cast<ItemTowerBoss*>(event.target);
  if (!item || !item->data()) return;
  const Ref<InfoTowerFloor> record = item->data();
  if (towerType == kRooms) {
    if (record->floor_id) MiShiAlert::open(record);
    return;
  }
  const int passed = passedLevel(), next = passed + 1, floor = record->level;
  if (floor > next) {
    RAlert::floatMsg(Lan::t(kFloorAhead, "<font color='#E60000'>" + std::to_string(floor - 1) + "</font>"));
    return;
  }
  auto& figure = RolePlayer::getInstance();
  if (figure.isMoving()) return;
  if (floor == next || floor == passed) {
    if (figure.currLevel() == floor) return openFloorPanel(record, false);
    tower->locateToTower(floor, initFloorID);
    figure.runToLevel(floor, guard([this, record](const Value&) { openFloorPanel(record, true); }), Value::list());
    return;
  }
  openFloorPanel(record, false);
}

void PagodaScene::openFloorPanel(const Ref<InfoTowerFloor>& record, bool runBackOnClose) {
  Action onClose;
  if (runBackOnClose) {
    onClose = guard([level = record->level] { RolePlayer::getInstance().runToLevel(level - 1, {}, {}); });
  }
  TowerPanel::open(sheet_, record, std::move(onClose));
}

void PagodaScene::leave() {
  if (const auto back = jump_ ? jump_->from : nullptr) return SystemJumpManager::jump(back);
  Screens::open(GameManager::HOUSHAN);
}

void PagodaScene::showHelp() { make<HelpAlert>(kHelp, kHelpWidth, kHelpHeight, kHelpPictureAt.x, kHelpPictureAt.y); }

void PagodaScene::dispose() {
  PAlertObject::manager().clearAll();
  BasicScene::dispose();
  towerType = kFloors;
  data = Value();
  tower_record = 0;
  initFloorID = 1;
  openPanleData = Value();
  lastLeft = -1;
  isWin = false;
  leftPanel = nullptr;
  pageBtn = nullptr;
  tower = nullptr;
  sheet_ = nullptr;
  jump_ = nullptr;
  container_ = nullptr;
  roomFrame_ = nullptr;
  modeButton_ = nullptr;
  floors_.clear();
  rooms_.clear();
}
