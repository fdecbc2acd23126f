// What the city battle shows while the player is stationed in no city: the dragged map of the five cities, the news of
// the attacking side along the top, and clouds drifting across the bottom, to the battle's own music.
#pragma once

#include "core/scene/IUI.h"
#include "ui/base/RSprite.h"

class ABAttackUI : public RSprite, public IUI {
 public:
  static ABAttackUI& getInstance() { return singleton<ABAttackUI>(); }

  ABAttackUI() : RSprite(true) {}

  void show(Sprite& parent, const Value& data = {}) override;
  void close() override;
  void dispose() override { RSprite::dispose(); }
  bool isShown() const { return parent() != nullptr; }
};
