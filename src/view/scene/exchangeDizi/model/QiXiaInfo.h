// An offer of the wondrous-hero exchange: a hero for four disciples, gold and silver.
#pragma once

#include <array>

#include "model/tb/hero/NPCTb.h"
#include "view/scene/exchangeDizi/model/ExchangeDiziConditionObj.h"

struct QiXiaInfo : RefCounted {
  static constexpr int kSlots = 4;

  struct TraitShare {
    bool operator==(const TraitShare&) const = default;

    int trait = 0;  // 0 stands for the disciples without one.
    int percent = 0;
  };

  explicit QiXiaInfo(const Value& source);

  // An open offer of the special group.
  bool isFeatured() const;
  // Whether a newer record offers the same hero at the same price.
  bool isRenewedBy(const QiXiaInfo& newer) const;
  bool isComplete() const;
  // The chances of inheriting the chosen disciples' traits, largest first. Empty until all slots are filled.
  std::vector<TraitShare> traitShares() const;

  std::string id;
  int dizi_id = 0;
  Ref<NPCTb> dizi;  // Blank when the table lacks the hero.
  double costGold = 0;
  double costSilver = 0;
  int leftTime = 0;  // Seconds; the model counts them down.
  int diziGroup = 0;
  bool is_open = false;
  std::vector<int> dizi_buff;
  std::array<ExchangeDiziConditionObj, kSlots> exchangeCondition;
  double buffAllRate = 0;     // The sum of the slots' weights.
  int dizi_special_buff = 0;  // What the hero inherited in the last exchange.
};
