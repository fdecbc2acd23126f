/*
 * Counts deeds on the player's daily tasks and marks a task done when its tally is reached.
 */
#include "standin/DailyTasks.h"

#include "platform/data/Strings.h"
#include "standin/Player.h"

namespace standin::daily {
namespace {

constexpr int kTaskOpen = -1, kTaskDone = 0;  // A task's status; 1 is claimed.

}  // namespace

void count(Player& player, int taskId, int asked) {
  for (const auto& [key, task] : player.get("dailyTask.info").entries()) {
    if (task["task_id"].toInt() != taskId || task["status"].toInt() != kTaskOpen) continue;
    const std::string path = concat("dailyTask.info.", key);
    // add() gives the new tally: with 3 asked, the third deed sets the status, and later deeds
    // skip the task as no longer open.
    if (player.add(path + ".task_para", 1) >= asked) player.set(path + ".status", kTaskDone);
  }
}

}  // namespace standin::daily
