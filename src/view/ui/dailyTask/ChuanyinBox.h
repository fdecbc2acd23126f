// One message of the share list: its picture, its preview, the tokens it is worth and its share button.
#pragma once

#include "ui/list/BasicPageRender.h"
#include "view/ui/dailyTask/InfoDailyTaskChuanyin.h"

class ChuanyinBox : public BasicPageRender<InfoDailyTaskChuanyin> {
 protected:
  void render() override;
};
