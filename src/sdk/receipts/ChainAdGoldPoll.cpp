/*
 * Sends one stored receipt a visit: success removes it, failure leaves it for a later round, and
 * both go on after kPace. The tries are kept in the file, while countVisit starts afresh with each
 * run.
 */
#include "sdk/receipts/ChainAdGoldPoll.h"

#include "core/ConfigManager.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"

namespace {

enum Member { kId, kReceipt, kTries };

constexpr Duration kPace = 30s;
constexpr int kMostTries = 288;
constexpr int kMostSkips = 40;

}  // namespace

ChainAdGoldPoll& ChainAdGoldPoll::instance() {
  ChainAdGoldPoll& queue = singleton<ChainAdGoldPoll>();
  queue.prefix_ = accountPrefix();
  return queue;
}

void ChainAdGoldPoll::addNum(const std::string& id) {
  Value::List entries = read();
  const auto entry = std::ranges::find(entries, id, idOf);
  if (entry != entries.end()) entry->set(kTries, (*entry)[kTries].toInt() + 1);
  write(entries);
}

void ChainAdGoldPoll::visit(const Value& entry) {
  const std::string id = idOf(entry);
  const int tries = entry[kTries].toInt();
  const auto goOn = [this] { visitAfter(kPace); };
  // The id is copied because `entry` refers to a local list of `start`, which is gone when the
  // answer comes.
  const auto drop = [this, id, goOn] {
    del(id);
    goOn();
  };
  if (tries > kMostTries) return drop();
  // The more often a receipt has failed, the longer it waits after a restart.
  if (countVisit(id) < std::min(tries, kMostSkips)) return goOn();

  addNum(id);
  PHPServer::getInstance().sendData(
      "StoreService.chargeAndroid",
      {playerId(), ConfigManager::APP_type, ConfigManager::brenlo_small_type, ConfigManager::opid, entry[kReceipt]},
      {.success = guard(drop), .error = guard(goOn)});
}
