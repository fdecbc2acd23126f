// The sword trial's champion guess: the group's 32 seats to pick from, the picked player's attributes, and the
// buttons that place the guess, show the player's card or go back to the bracket.
#pragma once

#include <vector>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBmpNumEasy;
class CNPCHead2;

namespace huashanlj {

class PlayerItem;

class Guess : public RSprite {
 public:
  static constexpr char kInfo[] = "LianGongService.showZminfo";
  static constexpr char kGuess[] = "HuashanService.guess";
  static constexpr double kTop = 108;

  Guess();

  void initItem();
  void update(const Value& record);

  const Ref<PlayerItem>& selected() const { return selected_; }
  const std::vector<Ref<PlayerItem>>& seats() const { return seats_; }

 private:
  void choose(const Ref<PlayerItem>& seat);
  void showInfo(const Value& info);
  void guess();
  void details();

  std::vector<Ref<PlayerItem>> seats_;
  Ref<PlayerItem> selected_;
  Ref<CNPCHead2> head_;
  Ref<TextField> name_;
  Ref<CBmpNumEasy> level_;
  std::vector<Ref<TextField>> values_;
};

}  // namespace huashanlj
