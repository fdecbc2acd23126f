// A label followed by a value in which resource tokens stand as icons.
#pragma once

#include "ui/base/RSprite.h"

class CAssetsTFText;

class MoDot : public RSprite {
 public:
  static constexpr uint32_t kColor = 0x530E06;

  explicit MoDot(const std::string& label, const std::string& value = {});

  void updateCon(const std::string& html, uint32_t color = kColor);

  // The label and the value side by side at their own sizes.
  double wholeWidth() const;
  // The label is set smaller, by the fit rule, for label and value to keep to `room`, on the middle of their line; 0
  // sets it at its own size again.
  void fitTo(double room);

 private:
  void place();

  Ref<TextField> caption_;
  Ref<CAssetsTFText> value_;
  double captionWidth_ = 0;
  double captionHeight_ = 0;
  double room_ = 0;
};
