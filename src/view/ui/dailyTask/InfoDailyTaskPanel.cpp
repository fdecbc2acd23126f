/*
 * Turns the server's answer into the task records that the views read. The constructor takes the
 * token count itself and leaves the rest to updateList, which a refresh can call again.
 */
#include "view/ui/dailyTask/InfoDailyTaskPanel.h"

#include "model/tb/TbResourceManager.h"
#include "model/tb/player/DailyTaskTb.h"

// The table lookup uses task_id, so that field must stay declared before tb.
InfoDailyTaskSingle::InfoDailyTaskSingle(const Value& row)
    : task_id(row["task_id"].toInt()),
      task_para(row["task_para"].toInt()),
      status(row["status"].toInt()),
      task_award(row["task_award"].toInt()),
      tb(getTb<DailyTaskTb>(task_id)) {}

InfoDailyTaskPanel::InfoDailyTaskPanel(const Value& content) : numHuoyueling(content["activity"].toInt()) {
  updateList(content);
}

void InfoDailyTaskPanel::updateList(const Value& content) {
  // Rows are replaced, not merged: references into the old list end here.
  infoList.clear();
  for (const Value& row : content["info"]) infoList.emplace_back(row);
  refreshLast = content["leave_uptask_num"].toInt();
  chuanyinNum = content["chuanyin_num"].toInt();
}
