// The icon of an arena token grade, and how many of them there are.
#pragma once

#include "ui/base/RSprite.h"

class PUserTokenTF : public RSprite {
 public:
  static constexpr char TYPE_BRONZE[] = "type_bronze";
  static constexpr char TYPE_SILVER[] = "type_silver";
  static constexpr char TYPE_GOLD[] = "type_gold";
  static constexpr char TYPE_PLATINA[] = "type_platina";
  static constexpr char TYPE_DIAMOND[] = "type_diamond";

  // Another grade has no icon.
  explicit PUserTokenTF(std::string_view grade, uint32_t color = 0x530E06, double x = 0, double y = 0);

  void update(int amount) { amount_->setText(std::to_string(amount)); }

 private:
  Ref<TextField> amount_;
};
