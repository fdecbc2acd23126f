#include "view/scene/bamai/BaMaiScene.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/scene/Screens.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/guide/GuideManager.h"
#include "view/ui/bamai/BamaiUI.h"

namespace {

constexpr char kBackground[] = "assets/images/ui/bamai/bg.jpg";
constexpr char kTitle[] = "assets/images/ui/bamai/bamai_title";
constexpr Point kTitleAt{20, 10};
constexpr double kCloseFromRight = 90;
// Up at the close from below: beside it, the bubble lay over the meridian's name on a screen of the panel's own size.
constexpr Point kCloseArrowTip{36, 64};
constexpr int kMeridiansGuide = 1033;  // Its slot shows once the meridians have loaded.

}  // namespace

BaMaiScene::BaMaiScene() = default;

BaMaiScene::~BaMaiScene() = default;

void BaMaiScene::onShow(const Value& data) {
  jump_ = InfoSystemJump::fromData(data);
  const int width = GameManager::stageWidth;
  const int height = GameManager::stageHeight;
  const auto background = add<PSwfBitmap>(kBackground, 0, 0, [width, height](PSwfBitmap& picture) {
    if (picture.width() <= 0 || picture.height() <= 0) return;
    picture.setScale(std::max(width / 960.0, height / 640.0));
  });
  background->setXY(0, 0);
  // Beneath the title and the close button, which it would cover on a screen of the panel's own size.
  const auto panelLayer = add<RSprite>(true);
  panelLayer->setXY((width - 960) / 2, (height - 640) / 2);
  BamaiUI::GetInstance().show(*panelLayer);
  add<PSwfBitmap>(kTitle)->setXY(static_cast<int>(kTitleAt.x), static_cast<int>(kTitleAt.y));
  const auto close = add<PSwfLoaderButton>(
      StatePaths{"assets/images/button/btn_close1_up.png", "assets/images/button/btn_close2_up.png", ""},
      [this] { leave(); });
  close->setXY(static_cast<int>(width - kCloseFromRight), 0);
  // Where the tutorial's next step lies in the city, or waits there for a level, the close is the way back to it.
  GuideManager::getInstance().registerWayBack(close, kCloseArrowTip, kMeridiansGuide, GuideDirection::Up);
}

void BaMaiScene::leave() {
  if (jump_ && jump_->from) return SystemJumpManager::jump(Ref(jump_->from));
  Screens::open(GameManager::MAIN);
}

void BaMaiScene::dispose() {
  BamaiUI::GetInstance().dispose();
  BasicScene::dispose();
  jump_ = nullptr;
}
