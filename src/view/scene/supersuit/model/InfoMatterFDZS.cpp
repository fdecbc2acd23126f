/*
 * Fills an entry from an answer and joins it to its table row; a name from the answer wins over
 * the row's.
 */
#include "view/scene/supersuit/model/InfoMatterFDZS.h"

#include "model/tb/TbResourceManager.h"

void InfoMatterFDZS::update(const Value& entry) {
  id = entry["id"].toInt();
  sys_matter_id = entry["sys_matter_id"].toInt();
  matter_type = entry["matter_type"].toInt();
  colors = entry["colors"].toInt();
  if (entry.has("name")) name = entry["name"].toString();
  // An answer without a count stands for one unit.
  own_num = entry.has("own_num") ? entry["own_num"].toInt() : 1;
}

void InfoMatterFDZS::updateTb(int sysMatterId) {
  sys_matter_id = sysMatterId;
  setTb(getTb<MatterTb>(sysMatterId));
}

void InfoMatterFDZS::setTb(Ref<MatterTb> row) {
  matterTb = std::move(row);
  if (name.empty() && matterTb) name = matterTb->name();
}
