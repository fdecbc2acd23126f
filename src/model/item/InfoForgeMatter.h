// One piece of equipment as the forge and the furnace see it.
#pragma once

#include "model/tb/item/MatterRefineTb.h"
#include "model/tb/item/MatterTb.h"

struct InfoForgeMatter : RefCounted {
  explicit InfoForgeMatter(const Value& row);

  void updateRefine(int refineId);
  // The current refine step; all zeros where the table has none.
  MatterRefineTb step() const;

  int id = 0;
  int systemID = 0;
  int type = 0;
  int refineID = 0;
  int positionID = 0;  // The disciple who wears it; 0 for none.
  int ownNum = 0;
  int colors = 0;
  int duan = 0;
  int furn_stone_num = 0, matter_stone_num = 0, furn_blood = 0, furn_silver = 0;
  int color_sort = 0;
  bool isNew = false;            // Just made by synthesis.
  Ref<MatterTb> matterTb;        // Its own copy, with this piece's refine step, gems, washes and set. May be empty.
  Ref<MatterRefineTb> refineTb;  // May be empty.
};
