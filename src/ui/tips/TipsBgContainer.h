// Blocks of tip pieces on a background that follows their height, but never outgrows the screen: the scalable blocks
// then share what the others leave.
#pragma once

#include "ui/tips/TipsElementsContainer.h"

class PGrid9Panel;

class TipsBgContainer : public TipsElementsContainer {
 public:
  explicit TipsBgContainer(const std::string& backgroundKey = "img_tips");

  void reInitBg();
  void resortObjectY(bool autoY = false) override { reInitBg(); }

 private:
  // Gives the height that the background needs.
  double stackBlocks();

  Ref<PGrid9Panel> background_;
};
