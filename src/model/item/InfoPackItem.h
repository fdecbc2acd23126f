// What everything in the bag has in common. It is either an InfoEquip or an InfoSundry: ask with `as<InfoEquip>()`.
#pragma once

#include "model/tb/item/MatterTb.h"

struct InfoPackItem : RefCounted {
  // After a sale or a use.
  void setOwnNum(int count) { ownNum = matterTb->own_num = count; }

  int id = 0;  // The instance.
  int uid = 0;
  int sysMatterId = 0;
  int matterType = 0;
  int positionType = 0;
  int positionId = 0;  // The disciple who wears it; 0 in the bag.
  int ownNum = 0;
  std::string name;
  int colors = 0;
  Ref<MatterTb> matterTb;  // Its own copy, holding the instance's values. Blank, never none, for an unknown item.

 protected:
  explicit InfoPackItem(const Value& row) {
    copyColumns(row, CopyRule::Direct,
                {{"id", id},
                 {"uid", uid},
                 {"sys_matter_id", sysMatterId},
                 {"matter_type", matterType},
                 {"position_type", positionType},
                 {"position_id", positionId},
                 {"own_num", ownNum}});
    matterTb = MatterTb::getOrBlank(sysMatterId);
    matterTb->id = id;
    matterTb->own_num = ownNum;
    name = matterTb->name();
    colors = matterTb->colors;
  }
};
