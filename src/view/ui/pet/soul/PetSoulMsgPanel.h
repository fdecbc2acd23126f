// The chosen soul: its level, its bonus at this level and the next, the soul stones that feed it and the two feeding
// buttons with their talisman costs.
#pragma once

#include <string>
#include <string_view>

#include "ui/base/RSprite.h"

class CBmpNumEasy;
class PAssetsTF;
class PBmpButton;
class PSwfBitmap;

class PetSoulMsgPanel : public RSprite {
 public:
  static constexpr int kTopLevel = 60;

  PetSoulMsgPanel();

  // The title picture of an attribute's soul.
  static std::string getSoul(std::string_view type);

 private:
  void changeSoul();
  void drawValues();
  void drawButtons();
  void feed(int count);

  Ref<RSprite> title_;
  Ref<CBmpNumEasy> level_;
  Ref<PSwfBitmap> iconNow_;
  Ref<PSwfBitmap> iconNext_;
  Ref<TextField> now_;
  Ref<TextField> next_;
  Ref<TextField> bias_;
  Ref<PBmpButton> once_;
  Ref<PBmpButton> ten_;
  Ref<PAssetsTF> onceCost_;
  Ref<PAssetsTF> tenCost_;
};
