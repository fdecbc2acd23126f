// A feature's help picture in a dialog, which opens above any other once the common title has loaded:
//
//   make<HelpAlert>("assets/images/ui/arenaUI/help.png", 780, 560);
#pragma once

#include "ui/base/RSprite.h"

class HelpAlert : public RSprite {
 public:
  explicit HelpAlert(std::string path, int width = 800, int height = 530, int offsetX = 0, int offsetY = 80,
                     Action onClose = {}, std::string background = "img_guid9");

 protected:
  // It centres itself again whenever it is given another path.
  const Ref<PSwfBitmap>& helpPicture() const { return picture_; }

 private:
  Ref<PSwfBitmap> picture_;
};
