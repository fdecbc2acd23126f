// A refused call, with the item that the server says would make up for what is lacking.
#pragma once

#include <string>

#include "core/rtools/Values.h"
#include "platform/data/Value.h"

struct InfoAutoUse {
  InfoAutoUse() = default;
  explicit InfoAutoUse(const Value& reply)
      : result(reply["result"].toInt()),
        errorMsg(reply["error_msg"].toString()),
        isAutoUse(RTools::IsNotNull(reply["tips_msg"])),
        sysMatterID(reply["tips_msg"]["sys_matter_id"].toInt()),
        num(reply["tips_msg"]["num"].toInt()),
        addName(reply["tips_msg"]["add_name"].toString()) {}

  int result = 0;
  std::string errorMsg;
  bool isAutoUse = false;  // An item is offered.
  int sysMatterID = 0;
  int num = 0;          // How many the player holds.
  std::string addName;  // What the item gives.
};
