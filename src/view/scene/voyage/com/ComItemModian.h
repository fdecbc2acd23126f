// A label and its value on the voyage's small plate, in one style; the value follows the label's end, and the plate
// stretches under a line longer than itself.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

class PSwfBitmap;

class ComItemModian : public RSprite {
 public:
  // With a room, label and value keep within that width: the label is fitted to what the value leaves of it.
  explicit ComItemModian(std::string title, std::string desc = {}, int gap = 0, double room = 0);

  void updateDesc(std::string html);
  // Moves the value to the new label's end.
  void updateTitle(std::string html);

  const Ref<TextField>& txt_title() const { return title_; }
  const Ref<TextField>& txt_desc() const { return desc_; }

 private:
  void fitPlate();
  void fitTitle();

  int gap_;
  double room_;
  Ref<PSwfBitmap> plate_;
  Ref<TextField> title_;
  Ref<TextField> desc_;
};
