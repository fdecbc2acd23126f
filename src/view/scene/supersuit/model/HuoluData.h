// One of the player's four furnaces. The one record is shared by the ring and every mode, and training changes it in
// place, so whatever shows a furnace shows its latest level without asking again.
#pragma once

#include <string>

#include "model/tb/activity/FurnaceTb.h"

struct HuoluData : RefCounted {
  HuoluData() { updateTb(furn_id); }
  explicit HuoluData(const Value& entry);

  // An empty value changes nothing.
  void update(const Value& entry);
  // Reads the rows of that level and of the next one; the caller sets `furn_id` first.
  void updateTb(int furnaceId);

  int id = 0;
  int furn_id = 1;
  int exp = 0;
  int node = 1;  // Which of the four furnaces: its picture, its amber and its suit.
  int level = 1;
  std::string name;
  Ref<FurnaceTb> furn_tb;  // Never empty: a level that the table lacks reads as a blank row.
  Ref<FurnaceTb> nextTb;   // Empty at the top level.
};
