// One thing that training can melt: a piece of equipment, or one unit of a material stack.
#pragma once

#include <string>

#include "model/tb/item/MatterTb.h"

struct InfoMatterFDZS : RefCounted {
  enum Group { kEquipment = 1, kMaterial = 2 };

  explicit InfoMatterFDZS(const Value& entry) { update(entry); }

  void update(const Value& entry);
  // Reads the item's row.
  void updateTb(int sysMatterId);
  void setTb(Ref<MatterTb> row);

  int id = 0;  // Of the piece, or of the stack that all its units share.
  int sys_matter_id = 0;
  int matter_type = 0;
  int colors = 0;
  Ref<MatterTb> matterTb;  // Empty when the item has no row.
  int color_sort = kEquipment;
  int index_id = 0;  // Its number in this visit's list, from 1.
  std::string name;
  int own_num = 1;
};
