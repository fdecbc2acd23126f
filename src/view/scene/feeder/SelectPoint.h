// The start-point picker: the start cell and the cells on offer, one selected; choosing one moves the token there at
// once, and OK confirms it. It slides down once open, so that the board above stays in view.
#pragma once

#include <functional>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

namespace feeder {

class Map;
class SelectPointItem;

class SelectPoint : public RSprite {
 public:
  static void open(const Value& starts, std::function<void(int cell)> chosen, Arg<Map> view);

  SelectPoint(const Value& starts, Arg<Map> view);

 private:
  void choose(const Ref<SelectPointItem>& option);

  std::vector<Ref<SelectPointItem>> options_;
  Ref<SelectPointItem> choice_;
  Weak<Map> view_;
};

}  // namespace feeder
