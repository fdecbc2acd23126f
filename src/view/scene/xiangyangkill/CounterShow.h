// A picture of the defence's sheet with a number right of it: the tokens and the merit of the defence.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

class TextField;

namespace xiangyangkill {

class CounterShow : public RSprite {
 public:
  static constexpr uint32_t kColor = 0x10FEC4;
  static constexpr double kSize = 36;

  // The first update adds the picture and the number; later ones only set the number.
  void update(int value);

 protected:
  CounterShow(Ref<CBigImages> sheet, std::string picture) : sheet_(std::move(sheet)), picture_(std::move(picture)) {}

 private:
  Ref<CBigImages> sheet_;
  std::string picture_;
  Ref<TextField> number_;
};

// The tokens, one of which each fight spends; never the token items.
class TokenShow : public CounterShow {
 public:
  explicit TokenShow(Ref<CBigImages> sheet) : CounterShow(std::move(sheet), "令牌") {}
};

// The merit the player has earned in the defence.
class ExploitShow : public CounterShow {
 public:
  explicit ExploitShow(Ref<CBigImages> sheet) : CounterShow(std::move(sheet), "功") {}
};

}  // namespace xiangyangkill
