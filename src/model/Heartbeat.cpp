/*
 * Sends a refresh request, schedules the next one, and feeds the answer into the player model.
 * Balances pass through `updateSingle`, which allows for amounts still owed, and tips through
 * `updateInfoTips`.
 */
#include "model/Heartbeat.h"

#include "core/ConfigManager.h"
#include "model/UserDataManager.h"
#include "model/Wallet.h"
#include "server/PHPPlatformServer.h"

namespace {

constexpr auto kPeriod = 60s;
constexpr int kBeatsPerFlag = 5;

constexpr std::pair<const char*, const char*> kBalances[] = {
    {UserDataManager::TYPE_PHYSICAL, "physical"}, {UserDataManager::TYPE_SILVER, "silver"},
    {UserDataManager::TYPE_WUHUN, "action_exp"},  {UserDataManager::TYPE_SOCIAL, "social_exp"},
    {UserDataManager::TYPE_CREDIT, "credit"},     {UserDataManager::TYPE_GOLD, "gold"},
};

void applyAnswer(const std::string& text) {
  const PHPGameData answer = PHPPlatformServer::GameDataProcess(text);
  if (answer.result != 0) return;
  UserDataManager& player = UserDataManager::getInstance();
  // While the wallet holds credits the balances are skipped, but the tips below are still taken.
  if (!answer.data["physical"].isNull() && !Wallet::creditsHeld()) {
    for (const auto& [type, key] : kBalances) {
      if (!answer.data[key].isNull()) player.updateSingle(type, answer.data[key].toNumber());
    }
  }
  if (!answer.data["tips"].isNull()) player.updateInfoTips(answer.data["tips"]);
}

}  // namespace

void Heartbeat::statr() {
  // The flag is 1 on beats 5, 10, 15 and so on, and 0 on those between.
  const int flag = ++num_ % kBeatsPerFlag == 0 ? 1 : 0;
  PHPPlatformServer(guard(applyAnswer), nullptr, false)
      .sendGameData("http://" + ConfigManager::serverURL + "/interface.php", REFRESH, {playerId(), flag});
  // Scheduled without waiting for the answer, so a lost one does not end the beat.
  nextBeat_ = after(kPeriod, [this] { statr(); });
}

void Heartbeat::stop() {
  endJobs();  // Also an answer on its way, which must not reach the next player to log in.
  num_ = 0;
}
