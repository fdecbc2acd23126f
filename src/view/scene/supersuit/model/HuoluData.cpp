/*
 * Copies an entry into the record, then looks up the table rows for its furn_id; a missing row is
 * replaced by a blank one, with no next level.
 */
#include "view/scene/supersuit/model/HuoluData.h"

#include "model/tb/TbResourceManager.h"

HuoluData::HuoluData(const Value& entry) : HuoluData() { update(entry); }

void HuoluData::update(const Value& entry) {
  if (entry.isNull()) return;
  id = entry["id"].toInt();
  furn_id = entry["furn_id"].toInt();
  exp = entry["exp"].toInt();
  node = entry["node"].toInt();
  level = entry["level"].toInt();
  name = entry["name"].toString();
  updateTb(furn_id);
}

void HuoluData::updateTb(int furnaceId) {
  furn_tb = getTb<FurnaceTb>(furnaceId);
  if (!furn_tb) {
    furn_tb = make<FurnaceTb>(Value());
    nextTb = nullptr;
    return;
  }
  // The next level is found by node and level: node 2 at level 5 looks for node 2, level 6.
  nextTb = queryFirstTb<FurnaceTb>("SELECT * FROM t_system_furnace WHERE node = ? AND level = ?",
                                   {furn_tb->node, furn_tb->level + 1});
}
