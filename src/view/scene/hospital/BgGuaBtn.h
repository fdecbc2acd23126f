// The centre of the wheel: a fill that shows the energy gathered, which the player collects as elixir units once
// there is enough; until then a touch explains it.
#pragma once

#include "ui/base/RSprite.h"

class PMovieClip;
class Value;

namespace hospital {

class LandingLight;

class BgGuaBtn : public RSprite {
 public:
  BgGuaBtn() : RSprite(true) {}
  void dispose() override;

  void initPanel(Action onCollect);
  void status(bool collectable, const Value& content);
  void setValue(double energy, double full);
  // A dot has landed: the first of a reply is kept, and plays the light once.
  void play(const Ref<DisplayObject>& dot);

  Ref<DisplayObject> dots;

 private:
  void applyValue();
  void bindTip();

  Action onCollect_;
  Ref<PMovieClip> fill_;
  Ref<LandingLight> light_;
  bool collectable_ = false;
  double energy_ = 0;
  double full_ = 0;
};

}  // namespace hospital
