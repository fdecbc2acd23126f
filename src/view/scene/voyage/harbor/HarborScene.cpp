#include "view/scene/voyage/harbor/HarborScene.h"

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "gpu/GpuStageStart.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/button/PSwfLoaderButton.h"
#include "view/scene/voyage/VoyageScene.h"
#include "view/scene/voyage/harbor/HarborScene3D.h"
#include "view/scene/voyage/harbor/ShipTips.h"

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
      StatePaths{"assets/images/button/btn_close1_up", "assets/images/button/btn_close2_up"},
      [] { VoyageScene::getInstance().switchScene(VoyageScene::VOYAGE_MAIN_SCENE); });
  PHPServer::getInstance().sendData(
      SHOW_STATION, {playerId()},
      {.success = guard([this](const Value& content) { callBack(SHOW_STATION, content); })});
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
  shown_ = false;
}
