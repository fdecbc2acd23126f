// A pet that stands or runs, placed by its anchors. It appears idle when its frames have loaded.
#pragma once

#include "gpu/figure/Figure3D.h"

class LoadPet3D;

class CPet3D : public Figure3D {
 public:
  // The figure is the `pet_action` of the pet's row.
  explicit CPet3D(int figureId);

  void gotoAndPlay(Pose pose) override;
  // The empty text removes the name.
  void setNameLabel(const std::string& html, uint32_t color = kNameColor);

 private:
  Ref<LoadPet3D> source_;
};
