/*
 * Fills refine steps from table rows and finds steps within a chain. Chain membership is decided
 * by id range alone, so both chain queries share the same upper bound.
 */
#include "model/tb/item/MatterRefineTb.h"

#include "model/tb/TbResourceManager.h"

using TbResourceManager::getFirstRow;

namespace {

// Inclusive, as BETWEEN expects: a chain from 5000 ends at 5999. Widening before the addition
// keeps a large first id from overflowing int.
std::int64_t lastIdOfChain(int firstStepId) { return std::int64_t{firstStepId} + 999; }

}  // namespace

MatterRefineTb::MatterRefineTb(const Value& row) {
  copyColumns(row, CopyRule::Direct,
              {{"id", refine_id},
               {"duan", duan},
               {"duan_max", maxDuan},
               {"progress", progress},
               {"need_user_level", need_user_level},
               {"need_silver", need_silver},
               {"add_hp", add_hp},
               {"add_attack", add_attack},
               {"add_defense", add_defense},
               {"add_shenfa", add_shenfa},
               {"add_bone", add_bone},
               {"add_in_force", add_in_force}});
}

// Progress 0 marks the row that opens a grade, which singles it out from the grade's later steps.
int MatterRefineTb::getRefineIDByDuan(int firstStepId, int duan) {
  const Value row =
      getFirstRow("SELECT id FROM t_system_matter_refine WHERE id BETWEEN ? AND ? AND duan = ? AND progress = 0",
                  {firstStepId, lastIdOfChain(firstStepId), duan});
  return row["id"].toInt();
}

int MatterRefineTb::getDuanByRefineID(int refineId) {
  return TbResourceManager::getRow(kTable, refineId)["duan"].toInt();
}

// Takes the highest id as the last step, so ids must rise along a chain.
MatterRefineTb MatterRefineTb::lastStep(int firstStepId) {
  return MatterRefineTb(
      getFirstRow("SELECT * FROM t_system_matter_refine WHERE id BETWEEN ? AND ? ORDER BY id DESC LIMIT 1",
                  {firstStepId, lastIdOfChain(firstStepId)}));
}
