// A texture from a classic text field, 2 pixels larger than its text.
#pragma once

#include "gpu/texture/RefillableTexture.h"

class TextField;

class CTexttureText : public RefillableTexture {
 public:
  explicit CTexttureText(Ref<TextField> field) : field_(std::move(field)) {}
  void dispose() override;

  // Draws the field's present text, finely enough for the screen.
  void loadTexture();

  // The texture of a text that will not change.
  static Ref<Texture> of(Ref<TextField> field);
  // The field's picture, with `scale` pixels to a unit.
  static Ref<BitmapData> draw(TextField& field, int scale = 1);

 private:
  Ref<TextField> field_;
};
