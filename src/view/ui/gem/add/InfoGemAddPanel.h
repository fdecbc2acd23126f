// The inlay page: disciples in and out of the line-up, what each wears, the pieces in the bag, the awls and every gem
// kind of the ten types with the count owned.
#pragma once

#include <map>
#include <vector>

#include "model/item/GemKinds.h"
#include "model/item/InfoEquip.h"
#include "view/ui/gem/add/InfoGemNpc.h"

struct InfoGemAddPanel : RefCounted {
  static constexpr int GEM_MAX = 6;
  static constexpr int kAwl = 490001;
  static constexpr const int (&gemTypeList)[10] = GemKinds::kTypes;

  using Pieces = std::vector<Ref<InfoEquip>>;

  // Reads every gem kind of the ten types, up to level 10, with a count of 0.
  InfoGemAddPanel();

  void setNpcList(const Value& rows);
  void setEquipList(const Value& rows);
  void setGemList(const Value& rows);
  // Groups the disciples and the pieces, and sorts each group.
  void initInfo();

  int getGemNumByType(int type) const;
  void addGem(const InfoGem& gem, int count = 1);
  // Every gem kind of a type, in table order; empty for another type.
  const std::vector<Ref<InfoGem>>& gemsOf(int type) const;
  // Whether any piece that the disciple wears holds a gem.
  bool wearsGems(int userNpcId) const;
  // Recounts the gem mark of the piece's wearer over all that he wears.
  void updateHasGem(const InfoEquip& piece);

  // The holes that a piece has: its row's count, at most six.
  static int holesOf(const InfoEquip& piece);
  // What opening the first locked hole costs: the entry before it in the row's list of costs, 0 without one.
  static int openingCost(const InfoEquip& piece);

  int zhuizhi_num = 0;
  std::vector<Ref<InfoGemNpc>> npcLineupList;
  std::vector<Ref<InfoGemNpc>> npcOtherList;
  std::map<int, Pieces> equipUseList;
  Pieces equipNoList;
  GemKinds::ByType gemList;

 private:
  std::vector<Ref<InfoGemNpc>> npcs_;
  Pieces equips_;
};
