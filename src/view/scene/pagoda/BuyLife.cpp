/*
 * Buys a life in two calls to one service: the first, with 0, asks the price, and the second, with
 * 1, pays once the player has confirmed. The answer to the second goes to bought().
 */
#include "view/scene/pagoda/BuyLife.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/message/RCircleLoading.h"
#include "view/scene/pagoda/LeftPanel.h"
#include "view/scene/pagoda/PagodaScene.h"

namespace pagoda {
namespace {

constexpr uint32_t kAfterPrice = 41009;
constexpr int kNotEnoughGold = 4;

// Paid for: the gold is booked even when the scene has gone, the hearts only while it shows.
void bought(const Value& content) {
  UserDataManager::getInstance().updateSingle(UserDataManager::TYPE_GOLD, content["user_gold"].toNumber());
  auto& scene = PagodaScene::getInstance();
  if (!scene.leftPanel) return;
  const int lives = content["lift_count"].toInt();
  // With 3 lives in the answer the last count becomes 2 and the new one 3, so updateLeftCount()
  // finds one heart more than before.
  scene.setLastLeft(lives - 1);
  scene.leftPanel->setLeftCount(lives);
  scene.leftPanel->updateLeftCount();
}

}  // namespace

void buyLife(bool withBusyIndicator) {
  PHPServer::getInstance().sendData(
      SERVICE_BUY_LIFE, {playerId(), 0}, {.success = [withBusyIndicator](const Value& content) {
        const int price = content["cost_gold"].toInt();
        RAlert::showGoldNew({}, "", Lan::t(kAfterPrice), price, [price, withBusyIndicator] {
          // Checked at the confirmation, since the gold may have changed while the question stood
          // open. Gold equal to the price is enough.
          if (UserDataManager::getInstance().gold < price) return PHPServer::getInstance().showMsg(kNotEnoughGold);
          if (withBusyIndicator) {
            RCircleLoading::send(SERVICE_BUY_LIFE, {playerId(), 1}, {.success = bought});
          } else {
            PHPServer::getInstance().sendData(SERVICE_BUY_LIFE, {playerId(), 1}, {.success = bought});
          }
        });
      }});
}

bool offerLifeWhenNone(const Weak<PAlertPanel>& dialog, bool withBusyIndicator) {
  const auto& lives = PagodaScene::getInstance().leftPanel;
  // Needs a living leftPanel, which it does not check; CrushPanel::start() does so before calling.
  if (lives->leftCount() > 0) return false;
  if (const auto shown = dialog.lock()) shown->forceClose();
  buyLife(withBusyIndicator);
  return true;
}

}  // namespace pagoda
