// The frames and anchors of a pet figure.
#pragma once

#include "gpu/figure/PetBox.h"
#include "gpu/texture/CTextureAtlas.h"

class LoadPet3D : public CTextureAtlas {
 public:
  explicit LoadPet3D(int id, Handler onReady = {});

  void load();
  Point idlePoint() const { return anchors_.idle; }
  Point runPoint() const { return anchors_.run; }

 private:
  int id_;
  PetAnchors anchors_;
};
