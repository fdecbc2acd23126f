// The info card's left column: stars, special trait, mind-state and the six attributes. A tap opens the help.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"

struct InfoDiziNpc;

class PlayerAttrPanel : public RSprite {
 public:
  explicit PlayerAttrPanel(const Ref<CBigImages>& sheet);

  void update(const InfoDiziNpc& info);

 private:
  Ref<RSprite> trait_;
  std::vector<Ref<DisplayObject>> stars_;
  std::vector<Ref<TextField>> values_;
  Ref<TextField> mindState_;
};
