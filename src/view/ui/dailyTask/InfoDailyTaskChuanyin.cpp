/*
 * Reads one message entry, finds its table row, and numbers it from a counter shared by all
 * entries, which equality then compares.
 */
#include "view/ui/dailyTask/InfoDailyTaskChuanyin.h"

#include "model/tb/TbResourceManager.h"
#include "model/tb/player/DailyTaskWeiboTb.h"

namespace {

int nextSerial = 0;

}  // namespace

InfoDailyTaskChuanyin::InfoDailyTaskChuanyin(const Value& entry)
    : id(entry["id"].toInt()), text(entry["text"].toString()), tb(getTb<DailyTaskWeiboTb>(id)), serial(++nextSerial) {}
