// The two layers of the battle's background, and the camera that scrolls them together with the fighters.
#pragma once

#include "gpu/base/CSprite3D.h"

class CImage3D;
struct InfoLoadData;

class BattleBgPanel : public CSprite3D {
 public:
  static constexpr int kStageWidth = 2000;

  struct Scroll {
    double front;
    double back;
    bool operator==(const Scroll&) const = default;
  };
  // Where the layers stand to show stage position `x`, with neither edge in view.
  static Scroll scrollFor(int x, int screenWidth, int offsetX);

  BattleBgPanel(const InfoLoadData& head, Ref<Sprite> fighterLayer);
  ~BattleBgPanel() override;

  // Both layers have loaded, or failed to.
  bool isOK() const { return isOK_; }
  // A target close to the last one is ignored, so that small moves do not shake the view.
  void cameraX(double x);
  // Back to the middle of the stage.
  void revXY();

 private:
  void onLayerLoaded();

  Ref<Sprite> fighterLayer_;
  Ref<CImage3D> back_, front_;
  Ref<Sprite> frontLayer_;
  std::optional<int> lastTarget_;
  bool isOK_ = false;
};
