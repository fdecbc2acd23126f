/*
 * Turns each pushed achievement into a record with its table texts, queues it, and opens the
 * pop-up with the oldest record if the player is in the main scene with no other ui open. A push
 * that comes at another time stays queued until socketData takes it.
 */
#include "view/ui/achievement/AchievnmentShowManager.h"

#include "core/GameManager.h"
#include "core/scene/Screens.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/player/AchievementDataTb.h"
#include "server/NetSocket.h"
#include "view/GameScene.h"

void AchievnmentShowManager::initialize() {
  subscription_ = NetSocket::onCommand(*this, kCommand, [this](const Value& message) { receive(message); });
}

void AchievnmentShowManager::receive(const Value& message) {
  Value record = message["content"];
  if (const auto row = getTb<AchievementDataTb>(record["id"])) {
    record.set("name", row->dataName);
    record.set("desc", row->desc);
    record.set("g_type", row->g_type);
  }
  // Queued even when it can be shown at once, so that records already waiting go before it.
  queue_.push_back(std::move(record));
  const auto frame = GameScene::current();
  if (!isMainScene || !frame || frame->ui()) return;
  if (auto oldest = socketData()) showPanel(std::move(*oldest));
}

std::optional<Value> AchievnmentShowManager::socketData() {
  if (queue_.empty()) return std::nullopt;
  Value oldest = std::move(queue_.front());
  queue_.pop_front();
  return oldest;
}

void AchievnmentShowManager::showPanel(Value record, Action backFun) {
  pending_ = std::move(backFun);
  Screens::open(GameManager::UI_ACHIEVNMENTPAENL, record);
}
