// The GPU root of the divine furnace: the background, the scene's buttons, and either the ring of furnaces or the
// control panel of the one chosen. Every furnace class takes its pictures from the two atlases held here.
#pragma once

#include "gpu/IGpuStageBox.h"
#include "gpu/base/CSprite3D.h"
#include "gpu/list/Records.h"

class CButton3DEasy;
class CTextureAtlas;
class ISuitPanel;

namespace SuperSuitGuide {
inline constexpr int kGuide = 3090;
enum Point { kRing = 309004, kMaskText = 309005, kHelp = 309006 };
inline constexpr char kMaskKey[] = "309005_1";
}  // namespace SuperSuitGuide

class SuperSuitScene3D : public CSprite3D, public IGpuStageBox {
 public:
  enum Kind { kRing = 0, kControl = 1 };

  // Throws while the scene is closed.
  static SuperSuitScene3D& current();

  void SSStart();
  void dispose() override;

  const Ref<CTextureAtlas>& txtureAtals() const { return atlas_; }
  const Ref<CTextureAtlas>& effectAtalas() const { return effects_; }
  CSprite3D& midLayer() const { return *midLayer_; }
  CSprite3D& topLayer() const { return *topLayer_; }

 private:
  void atlasLoaded();
  void build();
  void showRingWhenCovered();
  void switchPanel(Kind kind, const AnyRecord& data);
  void close();

  Ref<CTextureAtlas> atlas_;
  Ref<CTextureAtlas> effects_;
  Ref<CSprite3D> bottom_;
  Ref<CSprite3D> midLayer_;
  Ref<CSprite3D> topLayer_;
  Ref<ISuitPanel> current_;
  Ref<CButton3DEasy> close_;
  Ref<CButton3DEasy> back_;
  int loadedAtlases_ = 0;
  UniqueHandle waitForCover_;
};
