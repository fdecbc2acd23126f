// The player's own fights of the preliminary round, turn by turn, five a page, each with its replay.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class FWQ_War_My_War_Information_Panel : public RSprite {
 public:
  static constexpr char kType[] = "FWQ_War_My_War_Information_Panel";

  // The rows: the fights by turn, filled up to five.
  static std::vector<Value> rowsOf(const Value& fights);

  explicit FWQ_War_My_War_Information_Panel(const Value& reply);
};
