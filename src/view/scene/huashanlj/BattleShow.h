// The report of one sword-trial match: the two players with the winner marked, the score in fights, and a row per
// fight with its grade and a replay.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

namespace huashanlj {

class BattleShow : public RSprite {
 public:
  static constexpr char kDialogType[] = "default";

  // Builds the content and shows it in a dialog.
  static void open(const Value& match);

  explicit BattleShow(const Value& match);

  // The picture of a fight's grade, from the left player's side; empty for none.
  static std::string gradePicture(int battleResult);
  // The score's two figures: the left player's won fights and 3 less that.
  static std::pair<int, int> score(const Value& match);

 private:
  void addHead(int uid, double middleX, bool winner);
  void addFightRows();
  void replay(const Value& fight);

  Value match_;
};

}  // namespace huashanlj
