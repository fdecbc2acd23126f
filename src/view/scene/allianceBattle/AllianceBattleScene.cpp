#include "view/scene/allianceBattle/AllianceBattleScene.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "core/scene/Screens.h"
#include "core/sound/SoundManager.h"
#include "model/UserDataManager.h"
#include "model/rtools/PlayerText.h"
#include "platform/data/Strings.h"
#include "server/NetSocket.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertManager.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/base/PCountdown.h"
#include "ui/button/PBmpButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "ui/text/RTextField.h"
#include "ui/tips/CTips.h"
#include "view/chat/RollShow.h"
#include "view/scene/DragSprite.h"
#include "view/scene/allianceBattle/ABFlyObject.h"
#include "view/scene/allianceBattle/ABWidgets.h"
#include "view/scene/allianceBattle/AllianceBattleControl.h"
#include "view/scene/allianceBattle/InfoABManager.h"
#include "view/scene/allianceBattle/cityInteriorShow/ABDefendUI.h"
#include "view/scene/allianceBattle/cityInteriorShow/LoadPlayerData.h"
#include "view/scene/battle/quick/MiniPK.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/allianceBattle/battle";
constexpr char kMap[] = "assets/images/ui/allianceBattle/bg_attack.png";
constexpr int kMapWidth = 1080, kMapHeight = 820;
constexpr int kDragPixels = 20;  // A press moved so far drags the map instead.
constexpr char kHelp[] = "assets/images/ui/allianceBattle/help_battle.png";
constexpr char kHelpTitle[] = "assets/images/ui/allianceBattle/title_help_battle.png";
constexpr int kHelpWidth = 855, kHelpHeight = 590, kHelpDown = 60, kHelpPictureWidth = 800;
constexpr double kBottomBarHeight = 105;
// Where the flying numbers land on their bars, and the bottom bar's top on the smallest window.
constexpr Point kPointsOnTopBar{80, 35}, kContributionOnBottomBar{410, 68};
constexpr double kBottomBarTop = 640 - kBottomBarHeight;
constexpr char kLoading[] = "Loading...";

// Where the cities stand on the map.
constexpr Point kCityAt[] = {{550, 300}, {100, 165}, {920, 155}, {170, 530}, {820, 520}};

const LabelStyle kPlate{
    .color = 0xFFF3D6, .size = 20, .width = 180, .align = TextAlign::Center, .outline = GlowFilter{0x301A08}};

}  // namespace

AllianceBattleScene::AllianceBattleScene() : BasicScene() { setMouseEvent(true); }

AllianceBattleScene::~AllianceBattleScene() = default;

void AllianceBattleScene::onShow(const Value& data) {
  data_ = data;
  infoManager_ = make<InfoABManager>();
  listen(*infoManager_, InfoABManager::EVENT_NOT_CONDITION, [this] { notCondition(); });
  listen(*infoManager_, InfoABManager::EVENT_COMPLETE,
         [this] { bigImages_ = CBigImages::open(*this, kSheet, [this] { loadFigures(); }); });
  RollShow::getInstance().setIsShow(false);
  // Without an answer the scene would have no bars and no way out: leave as the battle's own exit does.
  infoManager_->start([] { Screens::open(GameManager::MAIN); });
}

void AllianceBattleScene::notCondition() {
  initBg(kMap);
  const auto content = make<RSprite>();
  content->addImage({(kHelpWidth - kHelpPictureWidth) / 2.0, kHelpDown}, kHelp);
  const auto panel = PAlertPanel::showSimplePanel("allianceBattle", content, kHelpWidth, kHelpHeight,
                                                  [] { Screens::open(GameManager::MAIN); });
  panel->setTitleURL(kHelpTitle);
  panel->autoShow();
}

// The figures of the cities' insides load behind a notice, so that nobody walks in without his pictures.
void AllianceBattleScene::loadFigures() {
  loadingNotice_ = RAlert::showInfo(kLoading);
  listPlayer_ = make<LoadPlayerData>(guard([this] { start(); }));
  listPlayer_->load();
}

void AllianceBattleScene::start() {
  if (const auto notice = loadingNotice_.lock()) notice->forceClose();
  loadingNotice_ = nullptr;
  control_ = make<AllianceBattleControl>(*infoManager_);
  const Value& returned = data_["data"];
  if (returned.has("battleMsgData")) {
    control_->battleMsgList = returned["battleMsgData"];
    control_->battleInfoList = returned["battleInfoData"];
  }
  panelLayer_ = add<RSprite>(true);
  panelLayer_->setXY(0, 0);
  tipLayer_ = add<RSprite>(true);
  tipLayer_->setXY(0, 0);
  topBar_ = add<RSprite>(true);
  topBar_->setXY(0, 0);
  bottomBar_ = add<RSprite>(true);
  bottomBar_->setXY(0, GameManager::windowsHeight - kBottomBarHeight);
  const auto refresh = [this] {
    refreshBars();
    switchPanel(infoManager_->infoPanel->my_info.city_id > 0 ? PANEL_DEFEND : PANEL_ATTACK);
  };
  listen(*infoManager_, InfoABManager::EVENT_IN_CITY, refresh);
  listen(*infoManager_, InfoABManager::EVENT_OUT_CITY, refresh);
  listen(*infoManager_, InfoABManager::EVENT_UPDATE_MY_INFO, refresh);
  listen(*infoManager_, InfoABManager::EVENT_UPDATE_ALLIANCE_LIST, [this] { refreshBars(); });
  listen(*infoManager_, InfoABManager::EVENT_ADD_GONGXIAN, [this] { refreshBars(); });
  const auto redraw = [this] {
    if (panel_ == PANEL_DEFEND) return;  // The city's inside follows the changes itself.
    const std::string kind = panel_;
    panel_.clear();
    switchPanel(kind);
  };
  listen(*infoManager_, InfoABManager::EVENT_UPDATE_CITY, [this, redraw] {
    // A city whose state changes closes its tip.
    const InfoABCity* city = infoManager_->infoPanel->city(tipCity_);
    if (tipCity_ == infoManager_->idCityUpdate && city && city->city_state != tipState_) CTips::delBinding(*tipLayer_);
    redraw();
  });
  listen(*infoManager_, InfoABManager::EVENT_CITY_NPC_CHANGE, redraw);
  refresh();
  if (returned["leixing"].toInt() == 1) {
    control_->showBattleResult(returned);
    if (InfoABManager::infoWinInCity.isObject()) {
      infoManager_->infoAttackInCity = InfoABManager::infoWinInCity;
      control_->showWinInCity();
    }
  } else {
    control_->showFightCD();
  }
  InfoABManager::infoWinInCity = nullptr;
}

void AllianceBattleScene::refreshBars() {
  const InfoABPanel& info = *infoManager_->infoPanel;
  topBar_->disposeChildren();
  double y = 10;
  int place = 1;
  for (const InfoABTopAlliance* alliance : info.getAllianceList()) {
    topBar_->addLabel(
        {GameManager::windowsWidth - 300.0, y},
        concat(place++, ". ", RTools::escapePlayerName(alliance->alliance_name), "  ", alliance->battle_rank),
        {.color = alliance->alliance_id == info.alliance_id ? 0x7CFC00u : 0xFFFFFFu,
         .size = 18,
         .outline = GlowFilter{0x000000}});
    y += 24;
  }
  bottomBar_->disposeChildren();
  bottomBar_->addAt<ABMyBattle>({110, 8}, *infoManager_, *control_);
  const InfoABMy& my = info.my_info;
  bottomBar_->addLabel({110, 66},
                       concat(RTools::escapePlayerName(info.alliance_name), "   ", Lan::t(34080), " ", my.battle_rank,
                              "   ", Lan::t(34081), " ", my.num_attr_add, "%"),
                       {.size = 22, .outline = GlowFilter{0x000000}});
  if (my.city_id > 0) {
    bottomBar_->addAt<PBmpButton>({GameManager::windowsWidth - 160.0, 40}, bigImages_, "defend/btn_giveup_",
                                  [this] { control_->giveUp(infoManager_->infoPanel->my_info.city_id); });
  }
  bottomBar_->addAt<PBmpButton>({GameManager::windowsWidth - 290.0, 40}, bigImages_, "attack/btn_back_",
                                [] { Screens::open(GameManager::MAIN); });
}

Point AllianceBattleScene::flyTarget(int kind) const {
  // On a 960 by 640 window these are (80, 35) and (410, 603); elsewhere they follow the bars.
  const bool points = kind == ABFlyObject::kPoints;
  const Ref<RSprite>& bar = points ? topBar_ : bottomBar_;
  const Point onBar = points ? kPointsOnTopBar : kContributionOnBottomBar;
  return bar ? bar->localToGlobal(onBar) : onBar + Point(0, points ? 0 : kBottomBarTop);
}

void AllianceBattleScene::switchPanel(const std::string& kind) {
  if (kind == panel_) return;
  ABDefendUI::getInstance().close();
  panelLayer_->disposeChildren();
  panel_ = kind;
  if (kind == PANEL_DEFEND) return ABDefendUI::getInstance().show(*panelLayer_);
  buildAttack();
  SoundManager::getInstance().playBackSound("allianceBattle_attack");
  panelLayer_->add<ABTopScrollPanel>(1, *infoManager_, bigImages_);
}

void AllianceBattleScene::buildAttack() {
  const InfoABPanel& info = *infoManager_->infoPanel;
  map_ =
      panelLayer_->add<DragSprite>(DragSprite::Limits{.top = 80, .down = 80, .width = kMapWidth, .height = kMapHeight});
  map_->setPosition(std::floor((GameManager::windowsWidth - kMapWidth) / 2.0),
                    std::floor((GameManager::windowsHeight - kMapHeight) / 2.0));
  map_->addImage({}, kMap);
  for (int id = 1; id <= InfoABPanel::kCities; ++id) {
    const InfoABCity* city = info.city(id);
    if (!city) continue;
    const Point at = kCityAt[id - 1];
    const auto button =
        map_->addAt<PBmpButton>({at.x - 60, at.y - 60}, bigImages_, "attack/btn_city_", [this, id] { tapCity(id); });
    button->moveClickNum = kDragPixels;
    map_->addLabel({at.x - 60, at.y + 118}, RTools::countAgainstLimit(city->total_num, city->max_num, "#E60000"),
                   {.color = 0xFFF1D4,
                    .size = 22,
                    .bold = true,
                    .width = 120,
                    .align = TextAlign::Center,
                    .outline = GlowFilter{0x000000}});
    const InfoABTopAlliance* holder = info.alliance(city->alliance_id);
    const std::string name = AllianceBattleControl::getCityName(id);
    map_->addPicture({at.x - 90, at.y + 60}, bigImages_, concat("city/bg_color_", std::max(city->city_color, 1)));
    map_->addLabel({at.x - 90, at.y + 64}, name, kPlate);
    std::string below;
    if (info.start_cd > 0) {
      below = concat(Lan::t(34035), " ", RTools::secToClockStr2(info.start_cd));
    } else if (city->city_state == 0) {
      below = Lan::t(34036);
    } else if (city->city_state == 3) {
      below = concat(Lan::t(34037), " ", RTools::secToClockStr2(city->state_cd));
    } else {
      below = holder ? RTools::escapePlayerName(holder->alliance_name) : Lan::t(34046);
      if (city->city_state == 1) below = concat(below, " ", RTools::secToClockStr2(city->state_cd));
    }
    map_->addLabel({at.x - 90, at.y + 92}, below, kPlate);
  }
}

void AllianceBattleScene::tapCity(int id) {
  const InfoABPanel& info = *infoManager_->infoPanel;
  const InfoABCity* city = info.city(id);
  if (!city) return;
  if (info.start_cd > 0) return void(RAlert::showMsgTip(Lan::t(34038)));
  switch (city->city_state) {
    case 0: return control_->enterCity(id);
    case 1:
      if (city->alliance_id == info.alliance_id) return openTip(id);
      return void(RAlert::showMsgTip(Lan::t(34039)));
    case 2: return openTip(id);
    default: return void(RAlert::showMsgTip(Lan::t(34040)));
  }
}

void AllianceBattleScene::openTip(int id) {
  const InfoABCity* city = infoManager_->infoPanel->city(id);
  tipCity_ = id;
  tipState_ = city ? city->city_state : -1;
  control_->showCityTips(*tipLayer_, id);
}

void AllianceBattleScene::close() {
  for (const char* kind : {"fight_result", "enterCity", "giveUpCity", "inspireCity", "allianceBattle"}) {
    PAlertObject::manager().clearAlertListByType(kind);
  }
  MiniPK::getInstance().close();
  BasicScene::close();
}

void AllianceBattleScene::dispose() {
  RollShow::getInstance().setIsShow(true);
  if (!panel_.empty()) SoundManager::getInstance().setDefaultBackSound();
  ABDefendUI::getInstance().close();
  bigImages_ = nullptr;
  if (const auto notice = loadingNotice_.lock()) notice->forceClose();
  loadingNotice_ = nullptr;
  // Closing while the figures load ends the loading: the battle never starts.
  if (listPlayer_) listPlayer_->dispose();
  listPlayer_ = nullptr;
  if (control_) control_->dispose();
  control_ = nullptr;
  data_ = nullptr;
  // The state ends with the scene: its push listeners and countdowns with it.
  if (infoManager_) infoManager_->dispose();
  infoManager_ = nullptr;
  panel_.clear();
  panelLayer_ = topBar_ = bottomBar_ = nullptr;
  BasicScene::dispose();
}
