// The history of past draws: each draw's date, its winning number and the player's number with the shared digits
// marked.
#pragma once

#include "ui/base/RSprite.h"

class CBigImages;

class ScratchAndWinTickets_History_Panel : public RSprite {
 public:
  static constexpr char SNED_LIST[] = "LuckyService.history";

  // Opens a new window, resting below the plate where the screen has room.
  static void initPanel(const Ref<CBigImages>& sheet, DisplayObject* plate = nullptr);

  // The player's number as html, shared digits in red; the grey "did not take part" for the single "0".
  static std::string playerNumber(const std::string& user, const std::string& winning);

  ScratchAndWinTickets_History_Panel() : RSprite(true) {}

 private:
  void build(const Ref<CBigImages>& sheet, const Ref<BitmapData>& frame);
};
