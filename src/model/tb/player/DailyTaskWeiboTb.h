// One daily sharing task.
#pragma once

#include "model/tb/Columns.h"
#include "model/tb/IconPath.h"

// Copies one TB_DAILY_WEIBO row into fields at construction. The picture path is not stored but
// built from iconID at each call of iconURL, so it follows a change of that field.
struct DailyTaskWeiboTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_DAILY_WEIBO;

  explicit DailyTaskWeiboTb(const Value& row) {
    copyColumns(
        row, CopyRule::Direct,
        {{"id", id}, {"icon_id", iconID}, {"pre_text", showText}, {"send_text", sendText}, {"activity", huoyueling}});
  }

  std::string iconURL() const { return iconPath("module", iconID, IconKind::Picture); }

  int id = 0;
  int iconID = 0;
  std::string showText;
  std::string sendText;
  int huoyueling = 0;  // Activity points that sharing gives.
};
