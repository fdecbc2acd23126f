// One fight of a preliminary turn: both contestants, the left one's result, and the replay where there is one. The
// placeholder 1 draws only a pale background.
#pragma once

#include "platform/data/Value.h"
#include "ui/list/BasicPageRender.h"

class FWQ_War_More_War_Information_Item : public BasicPageRender<Value> {
 public:
  static constexpr Size kSize{750, 80};

  void render() override;
};
