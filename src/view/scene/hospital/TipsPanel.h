// The energy tip of the wheel's centre: one tip box at a time, its background fitted to its text.
#pragma once

#include "ui/base/RSprite.h"

class PGrid9Panel;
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
  Ref<RSprite> box_;
  Ref<PGrid9Panel> background_;
  Ref<TxtTipsElements> element_;
};

}  // namespace hospital
