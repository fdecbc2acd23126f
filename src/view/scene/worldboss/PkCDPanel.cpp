/*
 * Ends the revive wait in one of two ways: shown() starts a countdown that closes the mask at 0,
 * while reviveNow() asks for the price, has the player confirm it and sends the request whose
 * success handler closes the mask early.
 */
#include "view/scene/worldboss/PkCDPanel.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/worldboss/WorldBossMask.h"
#include "view/scene/worldboss/WorldBossScene.h"

namespace {

constexpr uint32_t kPriceText = 42014, kSpentText = 42015;

// Paid for, so it settles even when the scene has gone meanwhile.
void revived(const Value& content) {
  auto& player = UserDataManager::getInstance();
  const double balance = content["gold_balance"].toNumber();
  // The amount spent is the old gold less the new balance, 500 - 480 = 20, so this must come
  // before updateSingle() stores the new one.
  SFloatTextEff::getInstance().addNormalFloat(Lan::t(kSpentText, player.gold - balance));
  player.updateSingle(UserDataManager::TYPE_GOLD, balance);
  if (WorldBossScene::getInstance().hasState()) WorldBossScene::getInstance().mask().close();
}

}  // namespace

PkCDPanel::PkCDPanel() : ICDPanel(true) {
  auto& scene = WorldBossScene::getInstance();
  const auto& plate = scene.pkCDBMD();
  const Point topLeft{-plate->width() / 2.0, -plate->height() / 2.0};
  addChild(make<Bitmap>(plate), topLeft);
  addChild(scene.bigImages()->getBitmap("复活倒计时"))->centerOn({0, topLeft.y + 28});
  addClock({0, -10});
  const auto button = addAt<PBmpButton>({}, scene.bigImages(), "立即复活", [this] { reviveNow(); });
  button->centerOn({0, 50});
}

void PkCDPanel::shown(int seconds) {
  // A panel inside a hidden holder would not be seen, so the holder is shown too.
  if (parent()) parent()->setVisible(true);
  countDown(seconds, [] { WorldBossScene::getInstance().mask().close(); });
}

void PkCDPanel::reviveNow() {
  RCircleLoading::send(
      SERVICE_PRICE, {playerId()}, {.success = [](const Value& content) {
        // Neither callback captures the panel, so an answer that arrives after it has gone touches
        // none of its members.
        RAlert::showGold(
            Lan::t(kPriceText), content["cost"].toInt(),
            [] { RCircleLoading::send(WorldBossScene::SERVICE_CLEAR, {playerId()}, {.success = revived}); },
            kRememberKey);
      }});
}
