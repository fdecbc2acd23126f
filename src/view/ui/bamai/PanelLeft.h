// The bonuses of all meridians together, a value beside each effect's icon.
#pragma once

#include <vector>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class PanelLeft : public RSprite {
 public:
  PanelLeft();

  void updateUIData(const Value& bookAdd);
  // What line `line` (0 to 7) shows for `value`.
  static std::string lineText(int line, double value);

 private:
  std::vector<Ref<TextField>> values_;
};
