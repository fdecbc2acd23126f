// The bracket of one sword-trial group: 32 seat plates down both edges and the 30 matches of the first four stages,
// in a list that is dragged up and down.
#pragma once

#include <array>
#include <vector>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class RVScrollBar;

namespace huashanlj {

class BattleItem;
class PlayerItem;

class PlayerList : public RSprite {
 public:
  static constexpr int kSeats = 32;
  static constexpr std::array<int, 4> kMatches = {16, 8, 4, 2};
  static constexpr double kContentHeight = 1130;
  static constexpr double kTop = 90;

  PlayerList();

  void initItem();
  void update(const Value& record);
  void setRVY(double y);
  double getRVY() const;
  Ref<PlayerItem> getPlayerItem(int uid) const;
  Ref<BattleItem> getBattleItem(int i, int j) const;
  void setChampion(int uid);
  void setOP_uid(int uid, int group);

  // The place of a seat or a match, in the list's content.
  static Point seatPlace(int n, double width, double plateWidth);
  static Point matchPlace(int i, int j, double width);

  int group = 0;
  const std::vector<Ref<PlayerItem>>& seats() const { return seats_; }

 private:
  Ref<RSprite> content_;
  Ref<RVScrollBar> scroller_;
  std::vector<Ref<PlayerItem>> seats_;
  std::array<std::vector<Ref<BattleItem>>, 4> matches_;
};

}  // namespace huashanlj
