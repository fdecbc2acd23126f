/*
 * Puts a pop-up on the rescue scene's upper layer and keeps the chat strip in step with it.
 * `place` runs before `build`, so the content is built on a panel that is already on display and
 * knows its sub-scene.
 */
#include "view/scene/rescuegirls/common/BasicPanelAlert.h"

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/chat/MainChatBox.h"
#include "view/scene/rescuegirls/RescueGirlsScene.h"

namespace rescuegirls {
namespace {

constexpr double kCloseFromRight = 85;
constexpr double kTitleX = 20, kTitleY = 8;

}  // namespace

BasicPanelAlert::BasicPanelAlert(std::string type) : RSprite(true), _type(std::move(type)) {}

void BasicPanelAlert::place() {
  RescueGirlsScene& frame = RescueGirlsScene::getInstance();
  // Remembered at opening, so a later switch of sub-scene does not change what `dispose` undoes.
  _sceneType = frame.scene_type;
  frame.popUpLayer().addChild(Ref<BasicPanelAlert>(this), {0, 0});
  hidesChat_ = _sceneType == RescueGirlsScene::kTavern;
  if (hidesChat_) MainChatBox::getInstance().setShown(false);
}

void BasicPanelAlert::dispose() {
  // The strip returns only if this panel hid it and the rescue is still on display. Clearing the
  // flag keeps a second `dispose` from showing it again.
  if (hidesChat_ && RescueGirlsScene::getInstance().parent()) MainChatBox::getInstance().setShown(true);
  hidesChat_ = false;
  RSprite::dispose();
  removeFromParent();
}

void BasicPanelAlert::addChrome(double coverAlpha, Ref<DisplayObject> title, Action onClose) {
  const Size shown = StageArea::shown();
  graphics().clear().fillRect(
      {0, 0, static_cast<double>(GameManager::stageWidth), static_cast<double>(GameManager::stageHeight)}, 0x000000,
      coverAlpha);
  add<PSwfBitmap>("assets/images/img/selectPanelBg.png", 0, 0, [](PSwfBitmap& picture) {
    // The background is only ever widened: one broader than the stage keeps its width.
    if (picture.width() < GameManager::stageWidth) picture.setWidth(GameManager::stageWidth);
  });
  addImage({}, "assets/images/img/leftTitleBg.png");
  // A null title leaves the strip bare.
  if (title) addChild(title, {kTitleX, kTitleY});
  addAt<PSwfLoaderButton>(
      {shown.width - kCloseFromRight, 0},
      StatePaths{"assets/images/button/selectPanelCloseBtn_1.png", "assets/images/button/selectPanelCloseBtn_2.png"},
      std::move(onClose));
}

}  // namespace rescuegirls
