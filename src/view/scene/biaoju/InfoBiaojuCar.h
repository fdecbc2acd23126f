// One cart of the escort agency, as the agency's answer lists it.
#pragma once

#include "model/tb/Columns.h"

struct InfoBiaojuCar {
  explicit InfoBiaojuCar(const Value& entry) {
    copyColumns(entry, CopyRule::Present,
                {{"id", id},
                 {"icon", icon},
                 {"name", name},
                 {"color", color},
                 {"income", income},
                 {"income_credit", income_credit}});
  }

  int id = 0;
  int icon = 0;
  std::string name;
  int color = 0;  // The grade, 1 to 5: it picks the cart's card.
  int income = 0;
  int income_credit = 0;
};
