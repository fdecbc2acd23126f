// A slide toggle: a knob that is tapped or dragged between the two ends of its background.
#pragma once

#include "ui/base/RSprite.h"

class PBmpButton;

class SToogleBtn : public RSprite {
 public:
  enum Status { LF, RT };

  // The right background is optional. Without the left one or a face, the toggle stays empty.
  SToogleBtn(Ref<BitmapData> leftBackground, Ref<BitmapData> rightBackground, Ref<PBmpButton> leftFace,
             Ref<PBmpButton> rightFace, int faceOffset = -3, std::function<void(Status)> onChange = {});
  void dispose() override;

  Status status() const { return status_; }
  // Does not call the change handler.
  void setDefaultStatus(Status status);
  void setEnabled(bool enabled);

 private:
  void press();
  void follow();
  void letGo();
  void changeTo(Status status, int faceFrame);
  int knobX(Status status) const { return status == RT ? travel_ : 0; }

  Ref<BitmapData> leftBackground_;
  Ref<BitmapData> rightBackground_;
  Ref<PBmpButton> leftFace_;
  Ref<PBmpButton> rightFace_;
  std::function<void(Status)> onChange_;
  Ref<Bitmap> background_;
  Ref<RSprite> knob_;
  int travel_ = 0;
  Status status_ = LF;
  Status reported_ = LF;
  bool moved_ = false;
  UniqueHandle move_;
  UniqueHandle release_;
};
