// The current pet inside the ring of its six souls; choosing a soul makes it the tab's current attribute.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"

class PPetImg;
class PetSoulTypeBox;

class PetSoulHeadPanel : public RSprite {
 public:
  PetSoulHeadPanel();

  const std::vector<Ref<PetSoulTypeBox>>& boxes() const { return boxes_; }

 private:
  void changePet();
  void updateAll();
  void updateBox(PetSoulTypeBox& box, int& remembered);
  void choose(const Ref<PetSoulTypeBox>& box);

  Ref<DisplayObject> petBackground_;
  Ref<PPetImg> picture_;
  Ref<RSprite> bias_;
  std::vector<Ref<PetSoulTypeBox>> boxes_;
  std::vector<int> levels_;  // The soul levels drawn last, by box.
  Ref<PetSoulTypeBox> chosen_;
};
