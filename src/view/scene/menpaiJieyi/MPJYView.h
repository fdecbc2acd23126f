// What the brotherhood's three views share: each is a single instance, built when shown inside the scene and
// disposed when closed.
#pragma once

#include "core/scene/IUI.h"
#include "ui/base/RSprite.h"

class MPJYView : public RSprite, public IUI {
 public:
  MPJYView() : RSprite(true) {}

  void show(Sprite& parent, const Value& data = {}) override;
  void close() override { discard(); }
  void dispose() override { RSprite::dispose(); }
  bool shown() const { return parent() != nullptr; }

 protected:
  virtual void build() = 0;
};
