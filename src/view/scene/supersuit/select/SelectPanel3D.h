// The ring of the player's furnaces, which grows in as the second furnace turns to the front.
#pragma once

#include "view/scene/supersuit/ISuitPanel.h"

class SImageMoveBox3D;

class SelectPanel3D : public ISuitPanel {
 public:
  static SelectPanel3D& getInstance();

  void show(Sprite& holder, const AnyRecord& data) override;
  void dispose() override;

  const Ref<SImageMoveBox3D>& ring() const { return ring_; }

 private:
  void build(Sprite& holder);

  Ref<SImageMoveBox3D> ring_;
  UniqueHandle grow_;
};
