// The tip of the board's attribute buffs: one line an attribute, with the percentage and what it amounts to.
#pragma once

#include <string>
#include <vector>

#include "platform/data/Value.h"
#include "ui/tips/RTipsData.h"

namespace feeder {

class UserBuffTips : public RTipsData {
 public:
  UserBuffTips(const Value& attributes, const Value& buffs);

  void update() override;

 private:
  std::vector<std::string> lines_;
};

}  // namespace feeder
