/*
 * Builds an overlay in two stages: the constructor lays down the dimmed ground, the title, the
 * close button and the gallery, and showGo() adds the go button when the gallery calls back. Both
 * buttons end in dispose(), which withdraws the guide step and takes the overlay off its parent.
 */
#include "view/scene/rescuegirls/common/BeautyPanelAlert2.h"

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "platform/tween/Tween.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/guide/GuideManager.h"
#include "view/scene/rescuegirls/common/BeautyGallery.h"
#include "view/scene/rescuegirls/common/BtnGoRescuse.h"

namespace rescuegirls {
namespace {

constexpr char kTitle[] = "assets/images/ui/rescuegirls/common/mv/title.png";
constexpr double kGoFromRight = 260, kGoAboveBottom = 65, kCloseFromRight = 85;
constexpr Point kGuideArrow{60, 4};  // On the go button's face: the tap at the tip goes to it.
constexpr auto kGoFade = 0.75s;

}  // namespace

void BeautyPanelAlert2::open() { GameManager::gameBox->addChild(make<BeautyPanelAlert2>()); }

BeautyPanelAlert2::BeautyPanelAlert2() : RSprite(true) {
  // The root container stands at the stage's corner: the overlay covers the stage from there, at every size.
  const double width = GameManager::stageWidth, height = GameManager::stageHeight;
  graphics().fillRect({0, 0, width, height}, 0x000000, 0.7);
  // The picture is only ever widened: one narrower than the stage is stretched to the stage's
  // width, a wider one keeps its own.
  add<PSwfBitmap>("assets/images/img/selectPanelBg.png", 0, 0, [width](PSwfBitmap& picture) {
    if (picture.width() < width) picture.setWidth(width);
  });
  addImage({}, "assets/images/img/leftTitleBg.png");
  addImage({20, 8}, kTitle);
  addAt<PSwfLoaderButton>(
      {StageArea::shown().width - kCloseFromRight, 0},
      StatePaths{"assets/images/button/selectPanelCloseBtn_1.png", "assets/images/button/selectPanelCloseBtn_2.png"},
      [this] { dispose(); });
  add<BeautyGallery>(4, nullptr, [this] { showGo(); });
}

void BeautyPanelAlert2::showGo() {
  const Size shown = StageArea::shown();
  // The step is reported as done before dispose() runs, because dispose() clears that same point.
  const auto go = addAt<BtnGoRescuse>({shown.width - kGoFromRight, shown.height - kGoAboveBottom}, [this] {
    GuideManager::getInstance().done({kGoPoint});
    Screens::open(GameManager::SCENE_RECUEGIRLS);
    dispose();
  });
  // The button starts invisible, so the tween can raise it from 0 to 1 over 0.75 seconds.
  go->setAlpha(0);
  tween(go, kGoFade, {.alpha = 1});
  GuideManager::getInstance().registerTargets(*this, {{go, 1091, kGoPoint, kGuideArrow, GuideDirection::Down}});
}

void BeautyPanelAlert2::dispose() {
  // Cleared on every way out, also when the overlay is closed before the go button was added.
  GuideManager::getInstance().clear({kGoPoint});
  RSprite::dispose();
  // Leaving the parent comes last: open() keeps no reference of its own, so nothing here uses the
  // object afterwards.
  removeFromParent();
}

}  // namespace rescuegirls
