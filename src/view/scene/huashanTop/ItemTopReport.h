// One fight of the ladder's news: who beat whom, how long ago, and a replay.
#pragma once

#include "platform/data/Value.h"
#include "ui/list/BasicPageRender.h"

class ItemTopReport : public BasicPageRender<Value> {
 public:
  ItemTopReport() { setMouseEvent(true); }

  static std::string lineText(const Value& row);

 protected:
  void render() override;
};
