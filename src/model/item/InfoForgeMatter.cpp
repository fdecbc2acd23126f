/*
 * Reads a piece of equipment from a server row and ties it to its table rows. The refine step is
 * held both here and in matterTb, so a change has to go through updateRefine to keep the two
 * alike.
 */
#include "model/item/InfoForgeMatter.h"

#include "model/tb/Columns.h"
#include "model/tb/TbResourceManager.h"

InfoForgeMatter::InfoForgeMatter(const Value& row) {
  copyColumns(row, CopyRule::Direct,
              {{"id", id},
               {"sys_matter_id", systemID},
               {"matter_type", type},
               {"refine_id", refineID},
               {"position_id", positionID},
               {"own_num", ownNum},
               {"colors", colors},
               {"duan", duan},
               {"furn_stone_num", furn_stone_num},
               {"matter_stone_num", matter_stone_num},
               {"furn_blood", furn_blood},
               {"furn_silver", furn_silver},
               {"color_sort", color_sort}});
  matterTb = getTb<MatterTb>(systemID);
  // An unknown item keeps the values copied above, duan among them, and has no refineTb.
  if (!matterTb) return;
  matterTb->updateEquipment(row);
  updateRefine(refineID);
}

void InfoForgeMatter::updateRefine(int refineId) {
  refineID = refineId;
  refineTb = getTb<MatterRefineTb>(refineId);
  // The table's grade replaces the one copied from the server row; without a refine row it is 1.
  duan = refineTb ? refineTb->duan : 1;
  if (matterTb) matterTb->updateRefine(refineId);
}

MatterRefineTb InfoForgeMatter::step() const { return refineTb ? *refineTb : MatterRefineTb(Value()); }
