// Base of the pieces of a tip panel. A piece fills itself on every showing, and is cleared on every hiding.
#pragma once

#include "core/scene/ITipsElements.h"
#include "ui/base/RSprite.h"

class TipsElements : public RSprite, public ITipsElements {
 public:
  explicit TipsElements(bool isMouseEvent = false) : RSprite(isMouseEvent) {}

  void update(const TipsRecord& data) override {}
  void clear() override {}
};
