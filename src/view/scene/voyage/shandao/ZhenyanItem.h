// One glyph cell of the mantra board. While flashing it lights its glow now and then; it takes no input.
#pragma once

#include "ui/base/RSprite.h"

class Bitmap;

class ZhenyanItem : public RSprite {
 public:
  explicit ZhenyanItem(int cell);

  void flash(bool on);
  // Lights or unlights the glow; nothing when it is so already.
  void select(bool lit);
  // Shows the mantra background, or the plain one.
  void zy(bool mantra);
  bool isZY() const { return mantra_; }
  bool isSelected() const { return lit_; }
  int cell() const { return cell_; }
  void dispose() override;

 private:
  void countFrame();

  int cell_;
  Ref<Bitmap> background_;
  Ref<Bitmap> glow_;
  int frames_ = 0;
  bool lit_ = false;
  bool mantra_ = false;
  UniqueHandle flashing_;
};
