// The content of one mail.
#pragma once

#include <string>

#include "model/drop/DropRecord.h"
#include "model/tb/Columns.h"

struct InfoEmailContent {
  InfoEmailContent() = default;
  explicit InfoEmailContent(const Value& result) : drop_info(result["drop_info"]) {
    copyColumns(
        result, CopyRule::Direct,
        {{"from", from}, {"from_uid", from_uid}, {"is_sys", is_sys}, {"id", id}, {"title", title}, {"desc", desc}});
  }

  std::string from;
  int from_uid = 0;
  int is_sys = 0;  // 1 for an announcement.
  int id = 0;
  std::string title;
  std::string desc;  // In the server's brace markup.
  DropList drop_info;
};
