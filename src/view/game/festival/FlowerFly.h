// The rain of petals that falls over the whole screen when somebody has been sent flowers.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"

class FlowerFly : public RSprite {
 public:
  static FlowerFly& getInstance() { return singleton<FlowerFly>(); }

  // Starts a rain, or only prolongs the one that is falling. With a duration of 0 it lasts until `dispose`.
  void show(int num = 100, Duration duration = 20s, double speed = 1);
  void dispose() override;

  // The player's scene-effect switch. Off hides and freezes a rain, which still ends at its time.
  bool isSettingOpen() const { return settingOpen_; }
  void setSettingOpen(bool open);

 private:
  struct ItemFlower {
    Ref<DisplayObject> image;
    Point step;
    double spin;  // Degrees a frame.
  };

  void addPetal(double speed);
  void fall();

  std::vector<ItemFlower> petals_;
  bool settingOpen_ = true;
  UniqueHandle ending_;
};
