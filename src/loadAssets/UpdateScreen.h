// What the player sees during the asset update. It shows one phase at a time.
#pragma once

#include "ui/base/RSprite.h"

class RButton;
class Shape;

class UpdateScreen : public RSprite {
 public:
  UpdateScreen(Action onUpdate, Action onStart);

  void showOffer(double megabytes);
  void showProgress(const std::string& html);
  void setBar(double share);
  void showStart();

 private:
  void createBackdrop();
  void createCarousel();
  void createProgress(Point place);
  Ref<RButton> addButton(RSprite& parent, const std::string& stem, Point place, Action onClick);
  void showOnly(const DisplayObject& phase);

  Ref<RSprite> offer_;
  Ref<RSprite> progress_;
  Ref<RButton> start_;
  Ref<RButton> exit_;
  Ref<TextField> offerText_;
  Ref<TextField> progressText_;
  Ref<DisplayObject> fill_;
  Ref<RSprite> barEnd_;
};
