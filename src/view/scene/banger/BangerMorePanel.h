// The firecracker event's awards dialog: six level boxes, each opening the full list of that level's awards.
#pragma once

#include <array>

#include "model/drop/DropRecord.h"
#include "ui/base/RSprite.h"

class CBigImages;

class BangerMorePanel : public RSprite {
 public:
  static constexpr int kLevels = 6;

  // Loads the dialog's sheet, then shows the dialog and asks for the lists.
  static void open();

  BangerMorePanel();
  void dispose() override;

  // The level shown by button i, 0 to 5: the top-left one shows level 6.
  static int levelOfButton(int button) { return kLevels - button; }

 private:
  void build();

  Ref<CBigImages> sheet_;
  std::array<DropList, kLevels + 1> lists_;
};
