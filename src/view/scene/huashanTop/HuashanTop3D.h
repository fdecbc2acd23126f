// The GPU part of the ladder: the background, the scenery at the left, the cliff, and the player's own figure.
#pragma once

#include <map>
#include <string>

#include "gpu/IGpuStageBox.h"
#include "gpu/base/CSprite3D.h"

class CImage3D;
class CliffSprite;
class ItemPlayer3D;
class LoadPlayer3D;

class HuashanTop3D : public CSprite3D, public IGpuStageBox {
 public:
  HuashanTop3D() : CSprite3D(true) {}

  void SSStart();
  void addMainPlayer();
  // One frame source for each figure id, for the whole visit.
  Ref<LoadPlayer3D> getPlayerLoad(int figureId);
  void dispose() override;

  Ref<CliffSprite> cliffSprite;
  std::map<std::string, Ref<LoadPlayer3D>> playerLoadList;

 private:
  void place();

  Ref<CImage3D> bg_;
  Ref<CImage3D> left_;
  Ref<ItemPlayer3D> own_;
};
