/*
 * Runs the battle scene from opening to teardown. The opening is a chain in which each step starts
 * the next: the manager's snapshot, the picture sheet, the figures, and then start(), which builds
 * the controller, the bars and the first panel. A player who doesn't qualify gets the help dialog
 * instead. From then on the manager's events decide which panel stands in the panel layer, always
 * from the player's current city. dispose() undoes it all in an order that lets the controller go
 * before the manager it refers to.
 */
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
#include "view/scene/allianceBattle/attack/ABAttackUI.h"
#include "view/scene/allianceBattle/bottom/ABBottom.h"
#include "view/scene/allianceBattle/bottom/ABTop.h"
#include "view/scene/allianceBattle/cityInteriorShow/ABDefendUI.h"
#include "view/scene/allianceBattle/cityInteriorShow/LoadPlayerData.h"
#include "view/scene/battle/quick/MiniPK.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/allianceBattle/battle";
constexpr char kEffectGlow[] = "assets/images/effects/allianceBattle/3";
constexpr char kEffectSmoke[] = "assets/images/effects/allianceBattle/2";
constexpr char kEffectFireworks[] = "assets/images/effects/allianceBattle/1";
constexpr char kMap[] = "assets/images/ui/allianceBattle/bg_attack.png";
constexpr char kHelp[] = "assets/images/ui/allianceBattle/help_battle.png";
constexpr char kHelpTitle[] = "assets/images/ui/allianceBattle/title_help_battle.png";
constexpr int kHelpWidth = 855, kHelpHeight = 590, kHelpDown = 60, kHelpPictureWidth = 800;
// The bottom bar's top on the smallest window.
constexpr double kBottomBarTop = 640 - ABBottom::kHeight;
constexpr char kLoading[] = "Loading...";

}  // namespace

AllianceBattleScene::AllianceBattleScene() : BasicScene() { setMouseEvent(true); }

AllianceBattleScene::~AllianceBattleScene() = default;

void AllianceBattleScene::onShow(const Value& data) {
  // Kept because start() reads it only after the answer and both loads have come in.
  data_ = data;
  infoManager_ = make<InfoABManager>();
  // Both listeners must be in place before start() is called: for a player below the level or
  // without an alliance the manager emits EVENT_NOT_CONDITION at once, within that call.
  listen(*infoManager_, InfoABManager::EVENT_NOT_CONDITION, [this] { notCondition(); });
  listen(*infoManager_, InfoABManager::EVENT_COMPLETE, [this] {
    bigImages_ = CBigImages::open(*this, kSheet, [this] { loadFigures(); });
    // The effects load alongside; their movies wait for them.
    effect_guang = CBigImages::open(*this, kEffectGlow, {}, {.isFrameData = true});
    effect_yan = CBigImages::open(*this, kEffectSmoke, {}, {.isFrameData = true});
    effect_yanhua = CBigImages::open(*this, kEffectFireworks, {}, {.isFrameData = true});
  });
  RollShow::getInstance().setIsShow(false);
  // Without an answer the scene would have no bars and no way out: leave as the battle's own exit does.
  infoManager_->start([] { Screens::open(GameManager::MAIN); });
}

void AllianceBattleScene::notCondition() {
  initBg(kMap);
  const auto content = make<RSprite>();
  // The picture is centred across the panel: (855 - 800) / 2 puts it at x = 27.5, with 60 left
  // above it for the title.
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

// Last step of the opening. The sheet and the figures are loaded by now, so the bars and panels
// can draw from them straight away.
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
  topBar_ = add<ABTop>(*infoManager_, bigImages_, effect_guang);
  topBar_->setXY(0, 0);
  bottomBar_ = add<ABBottom>(*infoManager_, *control_, bigImages_);
  bottomBar_->setXY(0, GameManager::windowsHeight - ABBottom::kHeight);
  // A city id above 0 means the player is inside a city: 3 shows the defend panel, 0 the map. One
  // push may emit several of these events, as leaving a city does, and switchPanel() ignores the
  // repeats.
  const auto refresh = [this] {
    switchPanel(infoManager_->infoPanel->my_info.city_id > 0 ? PANEL_DEFEND : PANEL_ATTACK);
  };
  listen(*infoManager_, InfoABManager::EVENT_IN_CITY, refresh);
  listen(*infoManager_, InfoABManager::EVENT_OUT_CITY, refresh);
  listen(*infoManager_, InfoABManager::EVENT_UPDATE_MY_INFO, refresh);
  refresh();
  if (returned["leixing"].toInt() == 1) {
    control_->showBattleResult(returned);
    // The manager is new at each opening, while infoWinInCity is static and so outlives the scene
    // that received it. It is handed to the new manager before the controller shows the win.
    if (InfoABManager::infoWinInCity.isObject()) {
      infoManager_->infoAttackInCity = InfoABManager::infoWinInCity;
      control_->showWinInCity();
    }
  } else {
    control_->showFightCD();
  }
  // Cleared on both paths, so that a win already dealt with doesn't turn up again at the next
  // opening.
  InfoABManager::infoWinInCity = nullptr;
}

Point AllianceBattleScene::flyTarget(int kind) const {
  // On a 960 by 640 window these are (80, 35) and (410, 603); elsewhere they follow the bars.
  const bool points = kind == ABFlyObject::kPoints;
  // Before start() has built the bars, or after dispose(), there is no bar to ask, and the
  // position is worked out for a window 640 high.
  const Ref<RSprite> bar = points ? topBar_.as<RSprite>() : bottomBar_.as<RSprite>();
  const Point onBar = points ? ABTop::kPointsAt : ABBottom::kContributionAt;
  return bar ? bar->localToGlobal(onBar) : onBar + Point(0, points ? 0 : kBottomBarTop);
}

// Both panels are closed before the layer is emptied, so neither is still open when its children
// go. The same kind twice does nothing, which keeps a running panel from being rebuilt on every
// update of the player's info.
void AllianceBattleScene::switchPanel(const std::string& kind) {
  if (kind == panel_) return;
  panel_ = kind;
  ABDefendUI::getInstance().close();
  ABAttackUI& attack = ABAttackUI::getInstance();
  if (attack.isShown()) attack.close();
  panelLayer_->disposeChildren();
  if (kind == PANEL_DEFEND) return ABDefendUI::getInstance().show(*panelLayer_);
  attack.show(*panelLayer_);
}

void AllianceBattleScene::close() {
  // The kinds of dialog the battle opens, including the help dialog of notCondition(); they are
  // cleared here by kind because the scene keeps no reference to them.
  for (const char* kind : {"fight_result", "enterCity", "giveUpCity", "inspireCity", "allianceBattle"}) {
    PAlertObject::manager().clearAlertListByType(kind);
  }
  MiniPK::getInstance().close();
  BasicScene::close();
}

void AllianceBattleScene::dispose() {
  RollShow::getInstance().setIsShow(true);
  // panel_ is set only once a panel has been shown, so leaving from the help dialog or during
  // loading doesn't touch the sound. The test has to come before panel_ is cleared below.
  if (!panel_.empty()) SoundManager::getInstance().setDefaultBackSound();
  ABDefendUI::getInstance().close();
  if (ABAttackUI::getInstance().isShown()) ABAttackUI::getInstance().close();
  bigImages_ = effect_guang = effect_yan = effect_yanhua = nullptr;
  if (const auto notice = loadingNotice_.lock()) notice->forceClose();
  loadingNotice_ = nullptr;
  // Closing while the figures load ends the loading: the battle never starts.
  if (listPlayer_) listPlayer_->dispose();
  listPlayer_ = nullptr;
  // The controller holds the manager by reference, so it is disposed of first.
  if (control_) control_->dispose();
  control_ = nullptr;
  data_ = nullptr;
  // The state ends with the scene: its push listeners and countdowns with it.
  if (infoManager_) infoManager_->dispose();
  infoManager_ = nullptr;
  // The scene is a singleton and is opened again. With the old kind left here, switchPanel() would
  // take the first panel of the next battle for no change and leave the layer empty.
  panel_.clear();
  panelLayer_ = nullptr;
  topBar_ = nullptr;
  bottomBar_ = nullptr;
  BasicScene::dispose();
}
