/*
 * Runs the visit from the entry request to disposal. `onShow` makes the two layers and sends the
 * request; `enter` fills the line-up cache, picks the first sub-scene and starts the countdown.
 * From then on `switchScene` swaps sub-scenes in the lower layer, while pop-ups use the upper one.
 * `dispose` takes it all down and resets the scene for the next visit.
 */
#include "view/scene/rescuegirls/RescueGirlsScene.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertManager.h"
#include "ui/alert/PAlertObject.h"
#include "ui/alert/RAlert.h"
#include "ui/base/PCountdown.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/message/RCircleLoading.h"
#include "view/scene/rescuegirls/drunkery/DrunkeryScene.h"
#include "view/scene/rescuegirls/drunkery/StandByPanel.h"
#include "view/scene/rescuegirls/map/MapScene.h"
#include "view/scene/rescuegirls/model/ChangeDataManager.h"
#include "view/scene/rescuegirls/model/VoXiake.h"
#include "view/scene/rescuegirls/shop/ShopScene.h"

using namespace rescuegirls;

namespace {

constexpr int kGraceSeconds = 10;
constexpr double kCloseFromRight = 90;

IScene* subScene(int type) {
  if (type == RescueGirlsScene::kTavern) return &DrunkeryScene::getInstance();
  if (type == RescueGirlsScene::kMap) return &MapScene::getInstance();
  if (type == RescueGirlsScene::kShop) return &ShopScene::getInstance();
  return nullptr;
}

}  // namespace

void RescueGirlsScene::onShow(const Value&) {
  // Takes the game's offset back out, so that children of both layers are placed in stage
  // coordinates.
  const Point origin{-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)};
  subLayer_ = addAt<RSprite>(origin, true);
  // Added after `subLayer_`, which is what keeps the pop-ups above the sub-scene.
  popUps_ = addAt<RSprite>(origin, true);
  PHPServer::getInstance().sendData(
      GIRLSERVICE_INTO, {playerId()},
      {.success = guard([this](const Value& content) { enter(content); }), .noticeError = guard([this] {
                                                                             RCircleLoading::close();
                                                                             offerWayOut();
                                                                           })});
}

void RescueGirlsScene::callBack(const std::string& command, const Value& content) {
  // An entry answer that arrives here is ignored while the scene is not on display.
  if (command == GIRLSERVICE_INTO && parent()) enter(content);
}

void RescueGirlsScene::enter(const Value& content) {
  RCircleLoading::close();
  if (content.has("pet_rate")) VoXiake::pet_rate = content["pet_rate"].toNumber(1);
  // A fraction becomes a whole percentage: 0.25 gives 25. When the field is absent, the earlier
  // value stays.
  if (content.has("extra_percent"))
    StandByPanel::extra_percent = static_cast<int>(content["extra_percent"].toNumber() * 100);
  const int to = content["to"].toInt();
  ChangeDataManager& cache = ChangeDataManager::getInstance();
  cache.isOnPk = to > 0;
  // The cache is filled before `switchScene`, so the sub-scene finds the line-up when it is shown.
  cache.addStageOthers(content["dizis"], content["xinfas"], content["skills"], content["pets"]);
  // Only 0 leads to the tavern; any other value opens the map.
  switchScene(to == 0 ? kTavern : kMap);
  const int seconds = content["cd_time"].toInt() + kGraceSeconds;
  // A further entry answer resets the running countdown instead of starting a second one.
  if (countdown_) {
    countdown_->setTime(seconds);
  } else {
    countdown_ = PCountdown::run(*this, seconds, nullptr, [] {
      RAlert::show(Lan::t(kVisitOverText), [] { Screens::open(GameManager::MAIN); });
    });
  }
}

// The entry failed: nothing else is on screen, and the bars are hidden over the frame.
void RescueGirlsScene::offerWayOut() {
  // With a sub-scene already shown, a failed entry adds no button. Without the layer there is
  // nowhere to put one.
  if (current_ || !subLayer_) return;
  subLayer_->addAt<PSwfLoaderButton>(
      {StageArea::shown().width - kCloseFromRight, 0},
      StatePaths{"assets/images/button/btn_close1_up.png", "assets/images/button/btn_close2_up.png"},
      [] { Screens::open(GameManager::MAIN); });
}

void RescueGirlsScene::switchScene(int type, const Value& data) {
  if (current_) current_->close();
  current_ = nullptr;
  // Set before `show`, because a pop-up reads `scene_type` as it opens to decide about the chat
  // strip.
  scene_type = type;
  current_ = subScene(type);
  if (current_ && subLayer_) current_->show(*subLayer_, data);
}

Sprite& RescueGirlsScene::popUpLayer() { return popUps_ ? *popUps_ : *this; }

void RescueGirlsScene::dispose() {
  // Leaving the display comes first: a pop-up disposed after this finds the scene without a parent
  // and does not bring the chat strip back.
  removeFromParent();
  ChangeDataManager::getInstance().dispose();
  PAlertObject::manager().clearAll();
  countdown_ = nullptr;
  if (current_) current_->close();
  current_ = nullptr;
  BasicScene::dispose();
  subLayer_ = popUps_ = nullptr;
  scene_type = kTavern;
}
