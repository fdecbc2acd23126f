// One kind of gem and how many of it the player owns.
#pragma once

#include "model/tb/item/MatterTb.h"

struct InfoGem : RefCounted {
  static constexpr int maxLevel = 10;

  explicit InfoGem(const Value& data = {});

  // Starts anew from a table row alone.
  void updateMatterTb(const Ref<MatterTb>& row);
  // The same gem one level higher; none at the top.
  Ref<InfoGem> getNextInfoGem();

  int sysMatterId = 0;
  int ownNum = 0;
  int need_gold = 0;  // The price of certain success when compounding.
  int level = 0;
  Ref<MatterTb> matterTb;  // None for an unknown gem.

 private:
  void bind(const Ref<MatterTb>& row);

  Ref<InfoGem> next_;
};
