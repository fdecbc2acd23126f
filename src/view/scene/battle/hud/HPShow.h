// A fighter's life bar: three layers of different colours, one over another. A change runs layer by layer.
#pragma once

#include "ui/base/RSprite.h"
#include "view/scene/battle/hud/HpLayers.h"

class NowPKBattleScene;
class Shape;
struct InfoNPCData;

class HPShow : public RSprite {
 public:
  explicit HPShow(NowPKBattleScene& scene);
  ~HPShow() override;

  // Works out the layers, and shows the fighter's life at once.
  void update(const InfoNPCData& fighter);
  void setHP(double hp, bool slow = true);

 private:
  // Without a time it shows at once.
  void setShowHP(int layer, double percentage, Duration time = {}, Action onDone = {});
  void colorChange(HpLayers::Level target);

  NowPKBattleScene& scene_;
  HpLayers layers_;
  int layer_ = 0;  // These two are where the last movement was heading.
  int percentage_ = 0;
  Ref<Bitmap> back_, front_;
  Ref<Shape> window_;
  UniqueHandle movement_;
};
