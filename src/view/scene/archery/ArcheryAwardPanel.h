// The dialog that names the bird an arrow brought down; a tap anywhere closes it.
#pragma once

#include "ui/base/RSprite.h"

class CBigImages;

class ArcheryAwardPanel : public RSprite {
 public:
  static constexpr char kQueue[] = "ArcheryAwardPanel";

  // Builds the content for that kind and queues the dialog.
  static void open(Arg<CBigImages> sheet, int kind);

  ArcheryAwardPanel();
  void initPanel(Arg<CBigImages> sheet, int kind);
};
