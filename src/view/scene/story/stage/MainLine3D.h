// The GPU part of the story line scene: the background, and the figures that the scene asks for. Labels are html.
#pragma once

#include "gpu/IGpuStageBox.h"
#include "gpu/base/CSprite3D.h"

class CPetMove3D;
class CPlayer3D;
class GpuStageBG;
class MainLineUserBox3D;

class MainLine3D : public CSprite3D, public IGpuStageBox {
 public:
  MainLine3D() : CSprite3D(false) {}

  void SSStart(int bgID);

  Ref<CPetMove3D> addPet(int id, const std::string& label, uint32_t color, double x);
  Ref<MainLineUserBox3D> addUserPlayer(int id, const std::string& label, double x);
  Ref<CPlayer3D> addNpcPlayer(int id, double x);

  GpuStageBG& bg() const;

 private:
  Ref<GpuStageBG> bg_;
};
