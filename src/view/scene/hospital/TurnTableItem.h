// One acupoint slot of the wheel: its quality's icon and name, the selection ring, the light that a landing dot
// starts, and the spotlight of a quality change.
#pragma once

#include <functional>

#include "ui/base/RSprite.h"

class CMovieBigImagesTexiao;
struct AcuPoint;

namespace hospital {

class LandingLight;

class TurnTableItem : public RSprite {
 public:
  TurnTableItem() : RSprite(true) {}

  void initPanel(Arg<CBigImages> sheet, int slot, std::function<void(TurnTableItem&)> onTap);
  void updateBitMap(const AcuPoint& point);
  void select(bool on);
  // A dot has landed: the first of a reply is kept, and plays the light once.
  void play(const Ref<DisplayObject>& dot);
  // Dims the screen around the slot while the effect runs three times.
  void changeItemColor();

  int num = 0;
  int node = 0;
  int id = 0;
  int quality = 0;
  Ref<DisplayObject> dots;

 private:
  Ref<CBigImages> sheet_;
  Ref<RSprite> spotlight_;
  Ref<Bitmap> icon_;
  Ref<Bitmap> name_;
  Ref<Bitmap> ring_;
  Ref<LandingLight> light_;
  Ref<CMovieBigImagesTexiao> effect_;
};

}  // namespace hospital
