// A resource's icon beside an amount. Both stay hidden until the icon has arrived.
#pragma once

#include "ui/base/RSprite.h"

class CBmpNumEasy;
class CSpriteImageCache;
struct GlowFilter;

class PAssetsTF : public RSprite {
 public:
  enum NumberKind { NUM_TEXT, NUM_BMP };
  enum IconSide { IMG_LEFT, IMG_RIGHT };

  // `type` is a type key of the player model. Digits show the amount's magnitude.
  PAssetsTF(const std::string& type, double amount, double x = 0, double y = 0, NumberKind kind = NUM_BMP,
            IconSide side = IMG_LEFT, int digitStyle = 0);

  // An icon on the right does not move with the amount's width.
  void update(double amount);
  void setAssetsType(const std::string& type);
  // For NUM_TEXT.
  void setTextColor(uint32_t color);
  // For NUM_TEXT: an outline around the amount, for a colour that does not read on the picture behind; none by default.
  void setTextOutline(const GlowFilter& outline);
  double num() const { return amount_; }

 private:
  DisplayObject& amountView() const;
  void layOut();

  std::string type_;
  double amount_;
  IconSide side_;
  Ref<CSpriteImageCache> icon_;
  Ref<TextField> text_;
  Ref<CBmpNumEasy> digits_;
};
