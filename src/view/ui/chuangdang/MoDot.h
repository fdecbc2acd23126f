// A label followed by a value in which resource tokens stand as icons.
#pragma once

#include "ui/base/RSprite.h"

class CAssetsTFText;

class MoDot : public RSprite {
 public:
  static constexpr uint32_t kColor = 0x530E06;

  explicit MoDot(const std::string& label, const std::string& value = {});

  void updateCon(const std::string& html, uint32_t color = kColor);

 private:
  Ref<CAssetsTFText> value_;
};
