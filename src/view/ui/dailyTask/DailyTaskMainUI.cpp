/*
 * Adds the three parts in drawing order, the bottom bar last and so in front.
 */
#include "view/ui/dailyTask/DailyTaskMainUI.h"

#include "view/ui/dailyTask/DailyTaskBottom.h"
#include "view/ui/dailyTask/DailyTaskCenter.h"
#include "view/ui/dailyTask/DailyTaskTop.h"

DailyTaskMainUI::DailyTaskMainUI() : RSprite(true) {
  add<DailyTaskTop>();
  add<DailyTaskCenter>();
  add<DailyTaskBottom>();
}
