// One choice of an exploration event: its text on a row that glows while pressed. Letting go anywhere chooses it.
#pragma once

#include <functional>

#include "ui/base/RSprite.h"

class ItemSelectDiscovery : public RSprite {
 public:
  static constexpr double kHeight = 78;

  ItemSelectDiscovery(double x, double y);
  void update(const std::string& text);
  void dispose() override;

  std::function<void()> onClick;

 private:
  void release();

  Ref<TextField> text_;
  Ref<Bitmap> glow_;
  UniqueHandle release_;
};
