#include "view/scene/voyage/harbor/HarborScene.h"

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "gpu/GpuStageStart.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/button/PSwfLoaderButton.h"
#include "view/scene/voyage/VoyageScene.h"
#include "view/scene/voyage/dataModel/LoginDataManger.h"
#include "view/scene/voyage/dataModel/MainVoyageData.h"
#include "view/scene/voyage/harbor/HarborScene3D.h"
#include "view/scene/voyage/harbor/ShipTips.h"
#include "view/scene/voyage/sailing/ArrivalAward.h"

namespace {

constexpr double kCloseFromRight = 90;

}  // namespace

HarborScene::HarborScene() = default;

HarborScene::~HarborScene() = default;

void HarborScene::onShow(const Value&) {
  shown_ = true;
  // On show, not with the answer: it is the harbor's only way out, also when the answer fails.
  addAt<PSwfLoaderButton>(
      {StageArea::shown().width - kCloseFromRight - GameManager::offsetX, -static_cast<double>(GameManager::offsetY)},
      StatePaths{"assets/images/button/btn_close1_up", "assets/images/button/btn_close2_up"}, [] {
        VoyageScene& frame = VoyageScene::getInstance();
        if (frame.parent()) return frame.switchScene(VoyageScene::VOYAGE_MAIN_SCENE);
        // Opened by its key alone: the voyage, which asks for its state, leads to the port.
        Screens::open(GameManager::VOYAGE);
      });
  if (LoginDataManger::getInstance().data()) return requestStation();
  // Opened by its key alone, the harbor has no voyage state, which holds the level of the player's own ship: without
  // it the ship would be drawn as its name alone. The state is asked for first; a refusal still shows the harbor.
  PHPServer::getInstance().sendData(LoginDataManger::SHOW_SHIPPING, {playerId()},
                                    {.success = guard([this](const Value& content) {
                                       ownShipLevel_ = content["result"]["ship_level"].toInt();
                                       // A ship that arrived while the player was away: this answer booked its award.
                                       if (content["result"]["ship_status"].toInt() == 1) ArrivalAward::tellArrived();
                                       requestStation();
                                     }),
                                     .noticeError = guard([this] { requestStation(); })});
}

void HarborScene::requestStation() {
  PHPServer::getInstance().sendData(
      SHOW_STATION, {playerId()},
      {.success = guard([this](const Value& content) { callBack(SHOW_STATION, content); })});
}

int HarborScene::ownShipLevel() const {
  const auto& state = LoginDataManger::getInstance().data();
  return state ? state->ship_level : ownShipLevel_;
}

void HarborScene::callBack(const std::string& command, const Value& content) {
  if (command != SHOW_STATION || !shown_) return;
  record_ = content["result"];
  ShipTips::getInstance().init();
  GpuStageStart::start<HarborScene3D>(nullptr, record_);
}

void HarborScene::close() {
  BasicScene::close();
  ShipTips::getInstance().close();
}

void HarborScene::dispose() {
  GpuStageStart::stop();
  BasicScene::dispose();
  record_ = Value();
  ownShipLevel_ = 0;
  shown_ = false;
}
