// The strip of disciples who wear equipment. It selects its first at once, and tells the forge's data of each choice.
#pragma once

#include "ui/list/PMoveBoxPanel.h"
#include "view/ui/forge/InfoNpcLabel.h"

class ForgingNpcBox : public BasicMoveBox<InfoNpcLabel> {
 private:
  void showData() override;
  void showSelect() override;

  Ref<Bitmap> chosen_;
};

class ForgingNpcPanel : public PMoveBoxPanel<ForgingNpcBox> {
 public:
  // The wash tab has a narrower form than the forging tab.
  explicit ForgingNpcPanel(bool isForge);
};
