// How far some worn items have got towards the bonuses of one equipment set.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Ref.h"

struct MatterTb;
struct TaozhuangTb;

struct InfoTaozhuang : RefCounted {
  static constexpr int kFullSet = 5;

  explicit InfoTaozhuang(int setId, std::vector<Ref<MatterTb>> worn = {}, bool ofDisciple = false, int variant = 0);

  void update(int setId, std::vector<Ref<MatterTb>> worn = {}, bool ofDisciple = false, int variant = 0);

  // The bonus text of the full set, which names the set's sect.
  std::string getEffect5Msg() const;

  Ref<TaozhuangTb> taozhuangTb;  // None for an unknown set; all else is then empty.
  std::vector<Ref<MatterTb>> userMatterTbList;
  bool isDizi = false;
  int type = 0;                // 1 in the set list of the divine furnace.
  std::vector<int> dressList;  // For each item, 1 when it belongs to the set; five zeros without items.
  int effectNum = 0;           // Pieces of the set.
  int starNum = 0;             // Sum of their wash stars.
  int forgeNum = 0;            // Their lowest refine grade, when they are the full set.

  // One text to each threshold of the matching list of TaozhuangTb.
  std::vector<std::string> effectMsgList;
  std::vector<std::string> starMsgList;
  std::vector<std::string> forgeMsgList;

 private:
  void countPieces();
};
