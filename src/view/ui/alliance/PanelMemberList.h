// The members of another alliance, leader first, beside its name, rank, level, leader, silver, size and notice. For a
// player without an alliance it also carries the apply or withdraw button of the row that opened it.
#pragma once

#include "ui/base/RSprite.h"

class ItemAllianceList;
class Value;

class PanelMemberList : public RSprite {
 public:
  // Shows nothing without a sheet or an answer.
  PanelMemberList(Ref<CBigImages> sheet, const Value& answer, Weak<ItemAllianceList> row);
};
