/*
 * Builds an offer from its record and answers what the screens ask of it. The constructor reads
 * the four numbered slots and sums their weights; once each slot holds a disciple, traitShares
 * turns those weights into chances.
 */
#include "view/scene/exchangeDizi/model/QiXiaInfo.h"

#include <algorithm>

#include "model/tb/TbResourceManager.h"

namespace {
constexpr int kFeaturedGroup = 99;
}

QiXiaInfo::QiXiaInfo(const Value& source)
    : id(source["id"].toString()),
      dizi_id(source["dizi_id"].toInt()),
      dizi(getTb<NPCTb>(dizi_id)),
      costGold(source["gold"].toNumber()),
      costSilver(source["silver"].toNumber()),
      leftTime(source[source.has("left_time") ? "left_time" : "show_left"].toInt()),
      diziGroup(source["dizi_group"].toInt()),
      is_open(source["is_open"].toInt() == 1),
      dizi_buff(source["dizi_buff"].toInts()) {
  // A blank hero stands in, so that readers of dizi need no null check.
  if (!dizi) dizi = make<NPCTb>(Value());
  for (int i = 0; i < kSlots; ++i) {
    exchangeCondition[i] = ExchangeDiziConditionObj::parse(source, i + 1);
    buffAllRate += exchangeCondition[i].dizi_buff_rate;
  }
}

bool QiXiaInfo::isFeatured() const { return is_open && diziGroup == kFeaturedGroup; }

bool QiXiaInfo::isRenewedBy(const QiXiaInfo& newer) const {
  // A fetch makes new objects, so the contents are compared. Time left and conditions may differ.
  return newer.is_open && newer.id == id && newer.dizi_id == dizi_id && newer.costGold == costGold &&
         newer.costSilver == costSilver;
}

bool QiXiaInfo::isComplete() const {
  return std::ranges::all_of(exchangeCondition, [](const auto& slot) { return slot.select_dizi.has_value(); });
}

std::vector<QiXiaInfo::TraitShare> QiXiaInfo::traitShares() const {
  std::vector<TraitShare> shares;
  if (!isComplete()) return shares;
  for (const ExchangeDiziConditionObj& slot : exchangeCondition) {
    const int trait = slot.select_dizi->special_buff_id;
    auto share = std::ranges::find(shares, trait, &TraitShare::trait);
    if (share == shares.end()) share = shares.insert(share, {trait});
    // Weights 10, 20, 30, 40 with traits A, B, A and none give A 40, B 20, none 40. Each part is
    // cut to a whole percent, so the sum can fall short: weights 1, 1, 1, 0 give 99.
    if (buffAllRate > 0)
      share->percent += static_cast<int>(std::clamp(slot.dizi_buff_rate * 100.0 / buffAllRate, 0.0, 100.0));
  }
  std::ranges::stable_sort(shares, std::greater(), &TraitShare::percent);
  return shares;
}
