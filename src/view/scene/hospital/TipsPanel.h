// The energy tip of the wheel's centre: one tip box at a time, made afresh for each showing.
#pragma once

#include "ui/base/RSprite.h"

class TipsBgContainer;
class Value;

namespace hospital {

class TxtTipsElements;

class TipsPanel : public RSprite {
 public:
  // The box on show, or a new one when there is none.
  static Ref<TipsPanel> getInstance();

  // Builds a fresh box, which replaces the earlier text element.
  void initPanle();
  // `record["txt"]` is the html of the first text.
  void show(const Value& record);

 private:
  Ref<TipsBgContainer> box_;
  Ref<TxtTipsElements> element_;
};

}  // namespace hospital
