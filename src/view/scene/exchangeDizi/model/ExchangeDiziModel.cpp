/*
 * Fetches the offers, keeps one of them selected, and counts their time down in the records
 * themselves, so that whoever holds an offer sees its current time. A screen asks with a fetch and
 * hears of the answer through an event. For an exchange, withDisciples must have run before
 * getDiziList has anything to sort, and the filled offer then goes to exchange, which books the
 * cost and drops the disciple list.
 */
#include "view/scene/exchangeDizi/model/ExchangeDiziModel.h"

#include <algorithm>

#include "model/Wallet.h"
#include "model/tb/TbResourceManager.h"
#include "server/PHPServer.h"

namespace {

constexpr char GET_QIXIA_LIST[] = "DiziExchangeService.inPage";
constexpr char GET_NEXT_QIXIA_LIST[] = "DiziExchangeService.getNext";
constexpr char GET_MATCH_DIZI_LIST[] = "DiziExchangeService.matchDizi";
constexpr char EXCHANGE_QIXIA[] = "DiziExchangeService.doExchange";

void sendData(const char* command, Value::List parameters, SuccessHandler success) {
  // The player's id leads the parameters of each request; an exchange sends player, offer, then
  // the four disciples in slot order.
  parameters.insert(parameters.begin(), playerId());
  PHPServer::getInstance().sendData(command, parameters, {.success = std::move(success)});
}

void spend(const char* balance, const Value& cost) {
  if (cost.toNumber() > 0) Wallet::pay(balance, cost);
}

}  // namespace

void ExchangeDiziModel::fetchOffers() {
  sendData(GET_QIXIA_LIST, {}, guard([this](const Value& content) { takeOffers(content); }));
}

void ExchangeDiziModel::takeOffers(const Value& content) {
  offers_ = toRecords<QiXiaInfo>(content["info"]);
  // False sorts before true, so featured offers lead and the rest follow by group. The stable sort
  // keeps the server's order within a group.
  std::ranges::stable_sort(
      offers_, {}, [](const Ref<QiXiaInfo>& offer) { return std::pair(!offer->isFeatured(), offer->diziGroup); });
  // The selection is replaced before kOffersArrived goes out, so its listeners find the list and
  // the selection in step.
  select(offers_.empty() ? nullptr : offers_.front());
  timer_ = countDown(offers_, [this] { fetchOffers(); });
  emit(kOffersArrived);
}

void ExchangeDiziModel::select(const Ref<QiXiaInfo>& offer) {
  selected_ = offer;
  emit(EVENT_CHANGE_QIXIA, offer);
}

void ExchangeDiziModel::fetchNextOffers() {
  if (!selected_) return;
  sendData(GET_NEXT_QIXIA_LIST, {selected_->diziGroup},
           guard([this](const Value& content) { takeNextOffers(content); }));
}

void ExchangeDiziModel::takeNextOffers(const Value& content) {
  nextOffers_ = toRecords<QiXiaInfo>(content["info"]);
  nextTimer_ = countDown(nextOffers_, [this] { emit(kNextOffersExpired); });
  emit(kNextOffersArrived);
}

Handle ExchangeDiziModel::countDown(const Offers& offers, Action onEnd) {
  Offers running = offers;
  // An offer with no time left would be the soonest, and its time would sink below 0 without
  // meeting the test for the end.
  std::erase_if(running, [](const Ref<QiXiaInfo>& offer) { return offer->leftTime <= 0; });
  if (running.empty()) return {};
  const Ref<QiXiaInfo> soonest =
      std::ranges::min(running, {}, [](const Ref<QiXiaInfo>& offer) { return offer->leftTime; });
  const auto tick = [=] {
    // The soonest offer is one of these shared records, so its own time falls too. With 0, 30 and
    // 90 seconds, the first is left out, and after 30 ticks the last stands at 60 and onEnd runs.
    for (const auto& offer : running) --offer->leftTime;
    if (soonest->leftTime == 0) onEnd();
  };
  return every(1s, tick, soonest->leftTime);
}

void ExchangeDiziModel::withDisciples(const QiXiaInfo& offer, int selectPosition, Action then) {
  // An empty list counts as not yet known, so a player without disciples causes a request on each
  // call.
  if (!allDiziList_.empty()) return then();
  sendData(GET_MATCH_DIZI_LIST, {offer.id, selectPosition}, guard([this, then](const Value& content) {
             // Two taps before the first answer send two requests; without this the second answer
             // would list each disciple twice.
             allDiziList_.clear();
             for (const Value& disciple : content["list"]) allDiziList_.push_back(DiziSimpleInfo::parse(disciple));
             then();
           }));
}

ExchangeDiziModel::Candidates ExchangeDiziModel::getDiziList(const QiXiaInfo& offer, int selectPosition) const {
  using enum ExchangeDiziConditionObj::Match;
  Candidates candidates{.total = static_cast<int>(allDiziList_.size())};
  for (const DiziSimpleInfo& disciple : allDiziList_) {
    // The slot being filled counts as well, so it must be emptied first if its present disciple is
    // to be offered again.
    const auto holdsIt = [&](const auto& slot) { return slot.select_dizi && slot.select_dizi->id == disciple.id; };
    if (std::ranges::any_of(offer.exchangeCondition, holdsIt)) continue;
    const auto match = offer.exchangeCondition.at(selectPosition - 1).matchCondition(disciple);
    if (match != None) (match == Full ? candidates.diziList : candidates.unMatchDiziList).push_back(disciple);
  }
  return candidates;
}

void ExchangeDiziModel::exchange(const Ref<QiXiaInfo>& offer) {
  Value::List parameters{offer->id};
  // An empty slot throws here, before anything is sent.
  for (const auto& slot : offer->exchangeCondition) parameters.push_back(slot.select_dizi.value().id);
  const auto announce = guard([this, offer] { emit(kExchanged, offer); });
  // Only the announcement is guarded. The cost is booked even if the scene closes before the
  // answer comes.
  sendData(EXCHANGE_QIXIA, parameters, [this, offer, announce](const Value& content) {
    dropDisciples();
    spend(UserDataManager::TYPE_GOLD, content["cost_gold"]);
    spend(UserDataManager::TYPE_SILVER, content["cost_silver"]);
    offer->dizi_special_buff = content["speical_buff_id"].toInt();  // The server's spelling.
    announce();
  });
}

void ExchangeDiziModel::clear() {
  endJobs();
  offers_.clear();
  nextOffers_.clear();
  selected_ = nullptr;
  dropDisciples();
}
