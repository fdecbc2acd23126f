// One wash attribute of a piece of equipment.
#pragma once

#include "core/Lan.h"
#include "model/tb/Columns.h"

struct XilianTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_XILIAN;

  explicit XilianTb(const Value& row) {
    copyColumns(row, CopyRule::Direct,
                {{"id", id},
                 {"need_level", need_level},
                 {"star", star},
                 {"attr", attr},
                 {"add_value", add_value},
                 {"colors", colors}});
  }

  std::string attrName() const {
    constexpr int kFirstAttributeName = 1226;
    return attr >= 1 && attr <= 6 ? Lan::t(kFirstAttributeName + attr - 1) : "";
  }

  int id = 0;
  int need_level = 0;  // The wash tier of the pieces that it fits.
  int star = 0;
  int attr = 0;  // 1 life, 2 attack, 3 defence, 4 agility, 5 constitution, 6 inner force.
  double add_value = 0;
  int colors = 0;
  int tranferStatus = 0;  // Set by the transfer preview: above 0 the value rises, below 0 it falls.
};
