// The two-layer background of the story's stage. Nothing of it shows until both layers have been tried.
#pragma once

#include "gpu/IGpuStageBox.h"
#include "gpu/base/CSprite3D.h"

class CImage3D;

class GpuStageBG : public CSprite3D, public IGpuStageBox {
 public:
  GpuStageBG() : CSprite3D(false) {}

  void SSStart(int bgID);

  // The far layer's offset. It stops where its edge would come into the window, but the offset asked for is the one
  // remembered.
  void setBG(int x);
  int getBG() const { return bgX_; }
  // Starts the far layer at the screen's left edge.
  void alignFarLayer();

 private:
  void showLayers();

  Ref<CImage3D> far_;
  int bgX_ = 0;
  double farWidth_ = 0;
  UniqueHandle waiting_;
};
