// The tournament's background on the GPU layer: two pictures that cover the window, one shown at a time.
#pragma once

#include <string>

#include "gpu/IGpuStageBox.h"
#include "gpu/base/CSprite3D.h"

class CImage3D;

class FWQwarScene3D : public CSprite3D, public IGpuStageBox {
 public:
  static constexpr char kRoundsBg[] = "assets/images/ui/fwqWar/bg1.swf";
  static constexpr char kFightsBg[] = "assets/images/ui/fwqWar/bg.swf";

  void SSStart();
  void dispose() override;

  // Shows kFightsBg for exactly that path, else kRoundsBg.
  void changeBg(const std::string& url);
  const std::string& shown() const { return shown_; }

 private:
  Ref<CImage3D> rounds_;
  Ref<CImage3D> fights_;
  std::string shown_ = kRoundsBg;
};
