// The slash game's settlement: the points of the game, its first two awards, and a share to the world chat.
#pragma once

#include "ui/base/RSprite.h"

class Value;

namespace assassination {

class ResultPanel : public RSprite {
 public:
  ResultPanel(const Value& drop, int points, Action onClose);

  static bool canShare(int points);
  // Whether the drops leave nothing to show: fewer than two, or the first two without a count.
  static bool showsNone(const Value& drop);

 private:
  void close();
  void share();

  int points_;
  Action onClose_;
};

}  // namespace assassination
