// One good of the rare-goods exchange, as the server offers it. The holding is rewritten when it changes, so that
// a cell drawn later shows it too.
#pragma once

#include <string>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

struct QizhenGood : RefCounted {
  explicit QizhenGood(const Value& row)
      : id(row["id"].toInt()),
        resource_id(row["resource_id"].toInt()),
        own_num(row["own_num"].toInt()),
        num(row["num"].toInt()),
        got_num(row["got_num"].toInt()),
        desc(row["desc"].toString()),
        sys_drop_id(row["sys_drop_id"].toInt()) {}

  int id;
  int resource_id;  // The item that pays for it.
  int own_num;      // The player's holding of that item.
  int num;          // The price, in that item.
  int got_num;
  std::string desc;
  int sys_drop_id;  // What it grants.
};
