/*
 * Builds the tavern's backdrop and buttons and shows one of two panels in a holder between them.
 * show puts the scene on its parent and starts build, which opens the picture sheet; sheetReady
 * then adds the shop button and opens the war preparation. The panels are singletons that
 * switchPanel hides and shows, so they keep their state until dispose releases them both.
 */
#include "view/scene/rescuegirls/drunkery/DrunkeryScene.h"

#include "core/GameManager.h"
#include "core/scene/Screens.h"
#include "platform/tween/Tween.h"
#include "ui/alert/HelpAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/chat/MainChatBox.h"
#include "view/guide/GuideManager.h"
#include "view/scene/rescuegirls/RescueGirlsScene.h"
#include "view/scene/rescuegirls/drunkery/IPanel.h"
#include "view/scene/rescuegirls/drunkery/StandByPanel.h"
#include "view/scene/rescuegirls/model/ChangeDataManager.h"
#include "view/scene/rescuegirls/yizhan/ZytPanel.h"

namespace rescuegirls {
namespace {

constexpr char kSheet[] = "assets/images/ui/rescuegirls/1";
constexpr char kBackground[] = "assets/images/ui/rescuegirls/common/bg1.png";
constexpr char kBottomShade[] = "assets/images/img/scene_mask_bottom.png";
constexpr double kShadeHeight = 105;
constexpr double kCloseFromRight = 90, kHelpFromRight = 180, kShopFromRight = DrunkeryScene::kTopButtonsFromRight;
constexpr Point kCloseArrowTip{8, 38};
constexpr int kRescueGuide = 1091;  // Its steps in the war preparation show once the panel has loaded.
constexpr auto kFadeIn = 0.5s;

struct HelpPage {
  const char* path;
  int height;
};
constexpr HelpPage kStandByHelp{"assets/images/ui/rescuegirls/help1.png", 530};
constexpr HelpPage kHallHelp{"assets/images/ui/rescuegirls/help2.png", 570};
constexpr int kHelpWidth = 900, kHelpOffsetX = -10, kHelpOffsetY = 60;

IPanel* panelOf(int id) {
  switch (id) {
    case DrunkeryScene::kStandBy: return &StandByPanel::getInstance();
    case DrunkeryScene::kHall: return &ZytPanel::getInstance();
    default: return nullptr;
  }
}

}  // namespace

void DrunkeryScene::show(Sprite& parent, const Value&) {
  // A scene that is already on stage is left as it is, so its parts are not built twice.
  if (this->parent()) return;
  parent.addChild(Ref<DrunkeryScene>(this), {0, 0});
  build();
}

void DrunkeryScene::build() {
  const double width = GameManager::stageWidth, height = GameManager::stageHeight;
  bigImages = CBigImages::open(*this, kSheet, [this] { sheetReady(); });
  const auto background = add<PSwfBitmap>(kBackground, 0, 0, [this, width, height](PSwfBitmap& picture) {
    picture.setSize(width, height);
    tween(picture, kFadeIn, {.alpha = 1});
  });
  background->setAlpha(0);
  add<PSwfBitmap>(kBottomShade, 0, 0, [width, height](PSwfBitmap& shade) {
    // The shade is widened when narrower than the stage but never shrunk. Its height is fixed at
    // 105, so on a stage 640 high it starts at 535.
    if (shade.width() < width) shade.setWidth(width);
    shade.setHeight(kShadeHeight);
    shade.setY(height - kShadeHeight);
  });
  // Added after the backdrop and before the buttons, so that a panel covers the first and leaves
  // the second on top.
  panels_ = add<RSprite>(true);
  const auto close = addAt<PSwfLoaderButton>(
      {width - kCloseFromRight, 0},
      StatePaths{"assets/images/button/btn_close1_up.png", "assets/images/button/btn_close2_up.png"}, [] {
        // During a fight the way out leads back to the rescue's map, and otherwise to the main
        // screen.
        if (ChangeDataManager::getInstance().isOnPk)
          return RescueGirlsScene::getInstance().switchScene(RescueGirlsScene::kMap);
        Screens::open(GameManager::MAIN);
      });
  GuideManager::getInstance().registerWayBack(close, kCloseArrowTip, kRescueGuide);
  addAt<PSwfLoaderButton>({width - kHelpFromRight, 0},
                          StatePaths{"assets/images/button/btn_help_up.png", "assets/images/button/btn_help_down.png"},
                          [this] { openHelp(); });
}

void DrunkeryScene::sheetReady() {
  addAt<PBmpButton>({GameManager::stageWidth - kShopFromRight, 0}, bigImages, "btn_shop", [] {
    RescueGirlsScene::getInstance().switchScene(RescueGirlsScene::kShop, Value::object({{"fromType", 0}}));
  });
  switchPanel(kStandBy);
  MainChatBox::getInstance().setShown(true);
}

void DrunkeryScene::openHelp() const {
  // Any panel number other than the war preparation gets the hall's page.
  const HelpPage& page = panelId_ == kStandBy ? kStandByHelp : kHallHelp;
  make<HelpAlert>(page.path, kHelpWidth, page.height, kHelpOffsetX, kHelpOffsetY);
}

void DrunkeryScene::switchPanel(int id, const Value& data) {
  panelId_ = id;
  // The old panel is hidden even when the same one is asked for again; it is then shown anew with
  // the new data.
  if (panel_) panel_->hide();
  panel_ = panelOf(id);
  // After dispose there is no holder, so a late call only records the number.
  if (panel_ && panels_) panel_->show(*panels_, data);
}

void DrunkeryScene::dispose() {
  // Both panels are disposed, not just the visible one, because a hidden panel stays in the
  // holder. They go before the scene drops the sheet that their pictures are cut from.
  StandByPanel::getInstance().dispose();
  ZytPanel::getInstance().dispose();
  RSprite::dispose();
  removeFromParent();
  panel_ = nullptr;
  panels_ = nullptr;
  bigImages = nullptr;
  // The help button works before the sheet is ready, and it reads this number to choose its page.
  panelId_ = kStandBy;
}

}  // namespace rescuegirls
