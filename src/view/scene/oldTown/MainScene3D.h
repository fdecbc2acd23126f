// The older town on the GPU layer: sky, town, seven buildings that are buttons, badges, banners and townsfolk.
#pragma once

#include <vector>

#include "gpu/IGpuStageBox.h"
#include "gpu/base/CSprite3D.h"

class BubbleTip3D;
class CButton3D;
class CImage3D;
class CTextureAtlas;

class MainScene3D : public CSprite3D, public IGpuStageBox {
 public:
  // `origin` is where the scene layer has put the classic scene.
  void SSStart(Point origin);
  void dispose() override;

 private:
  void onBackgroundLoaded();
  void build();
  void addBuildings();
  void addBanners();
  void applyLevel();
  void refreshBadges();
  void enter(int type);

  Point origin_;
  int look_ = 0;
  int backgroundsLoaded_ = 0;
  Ref<CImage3D> sky_;
  Ref<CImage3D> town_;
  Ref<CTextureAtlas> sheet_;
  Ref<Sprite> bannerLayer_;
  Ref<Sprite> buildingLayer_;
  std::vector<Ref<CButton3D>> buildings_;
  Ref<BubbleTip3D> exchangeCount_;
  Ref<BubbleTip3D> exchangeOver_;
  Ref<BubbleTip3D> innGuests_;
  Ref<Sprite> effect_;
  int effectBuilding_ = 0;
};
