// The three buff cards, green, purple and red, each usable while the player holds one; the bonus they give is the
// server's, and a count falls only when the server has answered.
#pragma once

#include <array>

#include "ui/base/RSprite.h"

class CBmpNumEasy;
class PBmpButton;
class Value;

namespace xiangyangkill {

class CardShow : public RSprite {
 public:
  static constexpr char SERVICE_USE_CARD[] = "XiangyangService.useCard";
  static constexpr int kCards = 3;

  CardShow();

  // From "card_1", "card_2" and "card_3".
  void update(const Value& counts);
  // One card of that index, 0 to 2, fewer.
  void reduce(int index, int count = 1);

 private:
  void redraw();

  std::array<int, kCards> counts_{};
  std::array<Ref<PBmpButton>, kCards> buttons_;
  std::array<Ref<CBmpNumEasy>, kCards> numbers_;
};

}  // namespace xiangyangkill
