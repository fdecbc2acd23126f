// The standard red progress bar, with or without a round badge at its left end.
#pragma once

#include "ui/progress/BasicProgressBar.h"

class ProgressBarRed : public BasicProgressBar {
 public:
  ProgressBarRed(double x, double y, bool bgCircle = false, const std::string& bgMsgUrl = {});

  void updateBarImgURL(std::string url) { updateBarURL(std::move(url)); }
  // Replaces the badge's icon.
  void setBgMsg(Ref<BitmapData> pixels);

 private:
  Ref<Bitmap> icon_;
};
