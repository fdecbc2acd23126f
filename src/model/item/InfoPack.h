// The whole bag: one sorted list for each tab.
#pragma once

#include <vector>

#include "model/item/InfoEquip.h"
#include "model/item/InfoSundry.h"

struct InfoPack : RefCounted {
  static constexpr int kTokenItem = 840001;

  using Items = std::vector<Ref<InfoPackItem>>;

  // From the answer of "PackageService.getPackageList".
  explicit InfoPack(const Value& content);

  Items equipList;  // Equipment, then blueprints.
  Items sundryList;
  Items stoneList;
  int token = 0;
};
