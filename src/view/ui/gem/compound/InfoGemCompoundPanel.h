// The compounding page: the player's gems with their gold prices, the charms owned, and what can be compounded.
#pragma once

#include <vector>

#include "model/item/InfoGem.h"

struct InfoGemCompoundPanel : RefCounted {
  static constexpr int kCharm = 490000;

  explicit InfoGemCompoundPanel(const Value& page);

  void checkGemList();
  Ref<InfoGem> getGemFromId(int id) const;
  // By level, lowest first.
  std::vector<Ref<InfoGem>> getGemListFromType(int type) const;
  bool getCanCompoundFromId(int id) const;
  bool getCanCompoundFromType(int type) const;
  static bool canCompound(const InfoGem& gem) { return gem.level < InfoGem::maxLevel && gem.ownNum >= 3; }

  // A count change of an answer ({id, num, gold}): the gem of that id takes it, or joins the page.
  Ref<InfoGem> apply(const Value& change);

  std::vector<Ref<InfoGem>> gemList;
  int num = 0;  // Compound charms owned.
};

// How many sets automatic compounding offers, and what they cost, with a help of `need` a set out of `held`.
struct AutoCompound {
  static AutoCompound of(int owned, int need, double held);

  int count = 0;   // 0: the help cannot pay for one set.
  int amount = 0;  // Of the help, for all sets.
};
