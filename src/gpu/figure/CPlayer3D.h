// A character that stands or runs, centred on its x. Place it at y = ground line - PlayerHeight.
#pragma once

#include "gpu/figure/Figure3D.h"
#include "gpu/figure/LoadPlayer3D.h"

class CPlayer3D : public Figure3D {
 public:
  static constexpr int PlayerHeight = 340;

  // Loads the figure, and appears when that is done.
  explicit CPlayer3D(int figureId);
  // Over a source that the caller loads and disposes.
  explicit CPlayer3D(Ref<LoadPlayer3D> source);

  // The empty text removes the name.
  void setNameLabel(const std::string& html, uint32_t color = kNameColor);

 private:
  void appear(Ref<LoadPlayer3D> source, double y);
};
