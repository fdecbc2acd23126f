/*
 * Opens the picture sheet, builds the frame of buttons and balances once the sheet reports back,
 * and then asks the server for the player's state. The answer is kept in one object, and its
 * status picks what comes next: a panel, another screen or the help. The panels read the sheet and
 * the state back through the singleton, so both must be in place before changePanel makes one. The
 * cart panel uses reServer to run the same routing again.
 */
#include "view/scene/biaoju/BiaojuScene.h"

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/rtools/Lookups.h"
#include "server/PHPServer.h"
#include "ui/alert/HelpAlert.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/base/RFilter.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/icon/TequanIcon.h"
#include "ui/sheet/CBigImages.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/scene/biaoju/BiaochePanel.h"
#include "view/scene/biaoju/BiaoshiPanel.h"
#include "view/scene/biaoju/InfoBiaoju.h"

using namespace biaoju;

namespace {

constexpr char kSheet[] = "assets/images/ui/biaoju/biaoju";
constexpr char kBackground[] = "assets/images/ui/biaoju/bg_scene.jpg";
constexpr char kHelp[] = "assets/images/ui/biaoju/help";
constexpr int kHelpWidth = 855;
constexpr int kHelpHeight = 545;
constexpr Point kHelpPictureAt{25, 70};

constexpr double kCloseFromRight = 100;
constexpr double kHelpFromRight = 180;
constexpr Point kGoldFromRight{-380, 90};
constexpr Point kSocialFromRight{-180, 90};
constexpr double kBalanceGap = 10;
constexpr Point kPrivilegeFromRight{-270, 5};
constexpr double kPrivilegeScale = 0.7;
constexpr uint32_t kGoldColor = 0xFFEA00;
constexpr uint32_t kSocialColor = 0x530E06;

}  // namespace

BiaojuScene::BiaojuScene() = default;

BiaojuScene::~BiaojuScene() = default;

void BiaojuScene::onShow(const Value& data) {
  jump_ = InfoSystemJump::fromData(data);
  sheet_ = CBigImages::open(*this, kSheet, [this] { build(); });
}

void BiaojuScene::build() {
  initBg(kBackground);
  // The view is shifted back by the game's offset, so that its own zero is the screen's corner and
  // the distances from StageArea can be used unchanged.
  view_ =
      addAt<RSprite>({-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)}, true);
  const double right = StageArea::shown().width;
  view_->addAt<PSwfLoaderButton>({right - kCloseFromRight, 0},
                                 StatePaths{"assets/images/button/btn_close1_up", "assets/images/button/btn_close2_up"},
                                 [this] { leave(); });
  view_->addAt<PSwfLoaderButton>({right - kHelpFromRight, 0},
                                 StatePaths{"assets/images/button/btn_help_up", "assets/images/button/btn_help_down"},
                                 [this] { showHelp(true); });
  const Point gold = StageArea::fromTopRight(kGoldFromRight);
  const Point social = StageArea::fromTopRight(kSocialFromRight);
  // The bright gold stands on a pale sky: the dark border makes it read there.
  const auto goldShown = view_->add<RUserAssetsTF>(UserDataManager::TYPE_GOLD, kGoldColor, gold.x, gold.y);
  goldShown->setOutline(RFilter::BORDER_BLACK);
  // Its top-up button ends before the social-exp's picture, however long the gold's figure.
  goldShown->setRoom(social.x - gold.x - kBalanceGap);
  view_->add<RUserAssetsTF>(UserDataManager::TYPE_SOCIAL, kSocialColor, social.x, social.y);

  // Sent last, since the answer adds panels to the view. If it fails, the help opens, and closing
  // it leaves the scene when no panel is shown.
  PHPServer::getInstance().sendData(SERVICE_BIAOJU_MY, {playerId()},
                                    {.success = guard([this](const Value& content) { routeStatus(content); }),
                                     .error = guard([this] { showHelp(true); })});
}

void BiaojuScene::reServer() {
  PHPServer::getInstance().sendData(SERVICE_BIAOJU_MY, {playerId()},
                                    {.success = guard([this](const Value& content) { routeStatus(content); })});
}

void BiaojuScene::callBack(const std::string& command, const Value& content) {
  if (command == SERVICE_BIAOJU_MY && view_) routeStatus(content);
}

void BiaojuScene::routeStatus(const Value& content) {
  // The object is updated in place and not replaced, because the cart panel keeps the reference it
  // took when it was made.
  if (info_) {
    info_->update(content);
  } else {
    info_ = make<InfoBiaoju>(content);
  }
  switch (info_->status) {
    // Both statuses return to the cart panel, even from the guard hire.
    case 0:
    case 1:
      changePanel(PANEL_BIAOCHE);
      drawPrivilege();
      break;
    case 2: Screens::open(GameManager::YUNBIAO); break;
    case -3: showHelp(false); break;
    case -2: showHelp(true); break;
    default: break;
  }
}

// Does nothing unless both systems are open. One icon is made and then updated in place, so
// repeated answers do not stack icons; it is gray while tequan is 0.
void BiaojuScene::drawPrivilege() {
  if (!RTools::systemModeIsOpen(kPrivilegeSystem) || !RTools::systemModeIsOpen(kEscortSystem)) return;
  const bool gray = info_->tequan == 0;
  if (privilege_) return privilege_->update(kPrivilege, gray);
  privilege_ = view_->addAt<TequanIcon>(StageArea::fromTopRight(kPrivilegeFromRight), kPrivilege, gray);
  privilege_->setScale(kPrivilegeScale);
}

void BiaojuScene::openTequan(bool, int) {
  if (view_) reServer();
}

// An unknown kind leaves both panels hidden. A new panel goes in at index 0, beneath the buttons
// and balances, which it would otherwise cover.
void BiaojuScene::changePanel(const std::string& kind) {
  if (cartPanel_) cartPanel_->hide();
  if (guardPanel_) guardPanel_->hide();
  if (kind == PANEL_BIAOCHE) {
    if (!cartPanel_) view_->addChildAt(cartPanel_ = make<BiaochePanel>(), 0);
    cartPanel_->show();
  } else if (kind == PANEL_BIAOSHI) {
    if (!guardPanel_) view_->addChildAt(guardPanel_ = make<BiaoshiPanel>(), 0);
    guardPanel_->show();
  }
}

void BiaojuScene::setTitle(Ref<Bitmap> picture) {
  // The old picture has to leave the view before its reference is replaced, or it would stay on
  // screen under the new one.
  if (title_) title_->removeFromParent();
  title_ = std::move(picture);
  if (title_) view_->addChild(title_);
}

void BiaojuScene::showHelp(bool leaveOnClose) {
  Action onClose;
  if (leaveOnClose) onClose = guard([this] { leaveUnlessPanel(); });
  make<HelpAlert>(kHelp, kHelpWidth, kHelpHeight, kHelpPictureAt.x, kHelpPictureAt.y, std::move(onClose));
}

// Help opened over a panel closes back to that panel; with none showing there is nothing to return
// to, so the scene is left.
void BiaojuScene::leaveUnlessPanel() {
  if ((cartPanel_ && cartPanel_->visible()) || (guardPanel_ && guardPanel_->visible())) return;
  leave();
}

void BiaojuScene::leave() {
  // Goes back to where the jump came from, if the opening data gave such a place, and otherwise to
  // the main screen.
  if (const auto back = jump_ ? jump_->from : nullptr) return SystemJumpManager::jump(back);
  Screens::open(GameManager::MAIN);
}

void BiaojuScene::dispose() {
  BasicScene::dispose();
  sheet_ = nullptr;
  info_ = nullptr;
  jump_ = nullptr;
  view_ = nullptr;
  cartPanel_ = nullptr;
  guardPanel_ = nullptr;
  title_ = nullptr;
  privilege_ = nullptr;
}
