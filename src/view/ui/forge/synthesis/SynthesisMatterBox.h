// One blueprint in the strip of the synthesis tab. It glows while it can be crafted.
#pragma once

#include "model/item/InfoSynthesisItem.h"
#include "ui/list/BasicMoveBox.h"

class CMovieBigImagesTexiao;

class SynthesisMatterBox : public BasicMoveBox<Ref<InfoSynthesisItem>> {
 public:
  static constexpr Size kSize{140, 200};

  void update();

 private:
  void showData() override;
  void showSelect() override;

  Ref<Bitmap> light_;
  Ref<CMovieBigImagesTexiao> glow_;
};
