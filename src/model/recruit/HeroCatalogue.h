// Every hero that recruiting can bring in this edition, and which of them the player owns.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/data/Value.h"

class HeroCatalogue {
 public:
  static constexpr int kTopTier = 100;

  struct Entry {
    int npc_id = 0;
    int colors = 0;  // The tier: a quality, or kTopTier.
    int icon_id = 0;
    std::string npc_name;
    bool isHave = false;
  };

  // The quality whose colour a tier is shown in.
  static int qualityOf(int tier) { return tier == kTopTier ? 6 : tier; }

  // `owned` lists hero ids by tier.
  HeroCatalogue(const Value::List& rows, const Value& owned, int edition);

  std::vector<Entry> entries(int tier) const;
  // Also counts those that the catalogue lacks.
  int ownedCount(int tier) const;

 private:
  std::vector<Entry> entries_;
  Value owned_;
};
