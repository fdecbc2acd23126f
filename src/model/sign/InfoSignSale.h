// One discount offer of the sign-in panels: what it gives, its gold price, the purchases left and the time left.
#pragma once

#include <string>

#include "model/drop/DropRecord.h"
#include "platform/data/Value.h"

struct InfoSignSale {
  InfoSignSale() = default;
  explicit InfoSignSale(const Value& offer);

  // A purchase has gone through: one fewer left.
  void bought();
  // A name longer than six characters shows its first five and "...".
  static std::string shortName(const std::string& name);

  int sale_id = 0;
  int type = 0;
  std::string name;
  int icon_id = 0;
  DropList drop;
  int price = 0;
  int num = 0;
  int last_time = 0;
  bool can_buy = false;
};
