/*
 * Loads the hall's sheets, lays out a fixed header and asks the server where the player left off.
 * resume() keeps the answer in infoPanel and opens the panel that fits it; from then on
 * switchPanel() exchanges panels inside panelHost_, while the header's buttons stay. The privilege
 * icon follows the current panel and is refreshed at each exchange and by openTequan(). The hall
 * is a singleton, so dispose() must empty its fields for the next visit.
 */
#include "view/scene/recruit/NowRecruitScene.h"

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "core/sound/SoundManager.h"
#include "model/UserDataManager.h"
#include "model/recruit/XKLManger.h"
#include "model/rtools/Lookups.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertObject.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/icon/TequanIcon.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/BigImagesManager.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/guide/GuideManager.h"
#include "view/scene/recruit/alert/HerosAlert.h"
#include "view/scene/recruit/alert/NowRecruitDiziDetails.h"
#include "view/scene/recruit/guess/GuessPanel.h"
#include "view/scene/recruit/main/MainRecruitPanel.h"
#include "view/scene/recruit/result/ContinueRecruitPanel.h"
#include "view/scene/recruit/result/NowRecruitMsgPanel.h"

namespace {

constexpr int kPrivilegeFeature = 1800;
constexpr int kClosePoint = 202304, kThirdClosePoint = 204007;
constexpr Size kCardSize{265, 310};

// From the screen's top right corner.
constexpr Point kClose{-82, 6};
constexpr Point kCloseArrowTip{
    4, 36};  // From the close's corner: just inside its left edge, which our picture sets wider.
constexpr Point kHelp{-160, 6};
constexpr Point kHeroList{-244, 2};
constexpr Point kPrivilege{-316, 12};

}  // namespace

void NowRecruitScene::onShow(const Value& data) {
  infoJump = InfoSystemJump::fromData(data);
  // Loaded apart from the other sheets and without a callback: build() does not wait for it, so it
  // may still be on its way when a panel opens.
  effectBigImages = CBigImages::open(*this, "assets/images/effects/all/shuaguang", {}, {.isFrameData = true});

  BigImagesManager::openSheets(
      *this,
      {{"assets/images/ui/nowRecruit/1.swf", "assets/images/ui/nowRecruit/1.xml", "ui"},
       {"assets/images/ui/nowRecruit/hero.png", "assets/images/ui/nowRecruit/hero.xml", "hero"}},
      [this](BigImagesManager& sheets) {
        bigImages = sheets.getBigImages("ui");
        heroBigImages = sheets.getBigImages("hero");
        build();
      });
}

void NowRecruitScene::dispose() {
  // Dialogs go first, while the sheets they draw from are still held.
  PAlertObject::manager().clearAll();
  BasicScene::dispose();
  bigImages = heroBigImages = effectBigImages = nullptr;
  header_ = panelHost_ = nullptr;
  itemBMD = nullptr;
  infoPanel = nullptr;
  infoJump = nullptr;
  privilege_ = nullptr;
  // A name left over would make leavePanelFor() refuse the same panel at the next visit, and the
  // hall would stay empty.
  panelName_ = {};
  ScrollType = 0;
  SoundManager::getInstance().setDefaultBackSound();
}

void NowRecruitScene::build() {
  SoundManager::getInstance().playBackSound("recruit");
  initBg("assets/images/ui/nowRecruit/img_recruit_bg.swf");
  const Point screenCorner{-GameManager::offsetX, -GameManager::offsetY};
  // The header and the panels have a host each, so that leavePanelFor() can clear one without
  // touching the other.
  header_ = addAt<RSprite>(screenCorner, true);
  panelHost_ = addAt<RSprite>(screenCorner, true);
  const auto title = header_->addPicture({}, bigImages, "img_title");
  title->centerOn({GameManager::stageWidth / 2, 42});
  PAlertObject::keepTitlesClearOf(*title);  // The token exchange, its ribbon over the tavern's name.
  addButtons();
  itemBMD = make<GridBitmapShape>(bigImages->getBitmapData("exchange/bg_box"), kCardSize, Padding(30))->bitmapData();

  PHPServer::getInstance().sendData(NowRecruitAction::SERVICE_SHUAJIANG_GETINFO, {playerId()},
                                    {.success = guard([this](const Value& content) { resume(content); })});
}

void NowRecruitScene::addButtons() {
  const auto close =
      header_->addAt<PBmpButton>(StageArea::fromTopRight(kClose), bigImages, "else/btn_close_", [this] { leave(); });
  header_->addAt<PSwfLoaderButton>(StageArea::fromTopRight(kHelp), CommonButtons::named("btn_help", "_down"),
                                   [] { make<NowRecruitDiziDetails>(); });
  header_->addAt<PBmpButton>(StageArea::fromTopRight(kHeroList), bigImages, "else/btn_yxp", [this] { showHeroList(); });
  GuideManager::getInstance().registerTargets(
      *this, {{close, kGuide, kClosePoint, kCloseArrowTip, GuideDirection::Right},
              {close, kThirdGuide, kThirdClosePoint, kCloseArrowTip, GuideDirection::Right}});
  GuideManager::getInstance().registerWayBack(close, kCloseArrowTip, {kGuide, kThirdGuide});
}

void NowRecruitScene::resume(const Value& content) {
  // Set before any panel is opened: showPrivilege() does nothing without it, and the main panel
  // takes it as its argument.
  infoPanel = make<NowRecruitBasicInfo>(content);
  infoPanel->resource.setBalances();
  XKLManger::getInstance().update(infoPanel->xiakeling);

  // The first case that holds wins: with both continueData and an unfinished game pending, the
  // former is shown and the game is passed over for now.
  if (!infoPanel->continueData.empty()) {
    switchPanel<ContinueRecruitPanel>(infoPanel->continueData);
  } else if (infoPanel->waitingHero) {
    switchPanel<NowRecruitMsgPanel>(*infoPanel->waitingHero, infoPanel->type);
  } else if (infoPanel->unfinishedGame) {
    switchPanel<GuessPanel>(*infoPanel->unfinishedGame);
  } else {
    showMainPanel();
  }
}

void NowRecruitScene::showMainPanel() { switchPanel<MainRecruitPanel>(infoPanel); }

// Returns false when the named panel is showing already; switchPanel() then builds nothing and
// drops its arguments, even if they differ from those on show.
bool NowRecruitScene::leavePanelFor(std::string_view name) {
  if (name == panelName_) return false;
  panelHost_->disposeChildren();
  // Only a view is kept, so the name's characters must outlive the panel, as a constant's do.
  panelName_ = name;
  return true;
}

// Before the server has answered there is no state to change, and the call is lost. An id that is
// neither privilege changes no flag.
void NowRecruitScene::openTequan(bool open, int id) {
  if (!infoPanel) return;
  if (id == kDicePrivilege) infoPanel->tequan = open;
  if (id == kContinuousPrivilege) infoPanel->tequan1 = open;
  showPrivilege();
}

// The icon stands for privilege 1002 at the guessing game and for 3001 at the other panels. It is
// grey while that one's flag is false: at the game with tequan false, it shows 1002 in grey.
void NowRecruitScene::showPrivilege() {
  if (!infoPanel || !RTools::systemModeIsOpen(kPrivilegeFeature)) return;
  const bool atDice = panelName_ == NowRecruitAction::PANEL_GUESS;
  const int id = atDice ? kDicePrivilege : kContinuousPrivilege;
  const bool grey = !(atDice ? infoPanel->tequan : infoPanel->tequan1);
  if (privilege_) return privilege_->update(id, grey);
  privilege_ = header_->addAt<TequanIcon>(StageArea::fromTopRight(kPrivilege), id, grey);
  privilege_->setScale(0.7);
}

void NowRecruitScene::showHeroList() {
  RCircleLoading::send(NowRecruitAction::RECRUITSERVICE_XIAKELISTS, {playerId()},
                       {.success = guard([](const Value& content) { make<HerosAlert>(content); })});
}

void NowRecruitScene::leave() {
  GuideManager::getInstance().done({kClosePoint, kThirdClosePoint});
  // Taken out first, so that the target survives if the jump closes the hall and clears infoJump.
  if (const auto back = infoJump ? infoJump->from : nullptr) return SystemJumpManager::jump(back);
  Screens::goHome();
}
