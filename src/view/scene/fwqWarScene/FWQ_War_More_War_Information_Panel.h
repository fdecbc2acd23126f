// All fights of one turn of the preliminary round, five a page, with a chooser of the turn. Turns seen once come from
// the preliminary round screen's cache.
#pragma once

#include <functional>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class FWQ_War_More_War_Information_Item;
class LeftAndRightPanel;
class PAlertPanel;
template <class Cell>
class RPageMovePanel;

class FWQ_War_More_War_Information_Panel : public RSprite {
 public:
  static constexpr char kType[] = "FWQ_War_More_War_Information_Panel";

  // The chooser's bounds for a number of turns fought: from 1 (0 when none) to that number.
  static std::pair<int, int> turnBounds(int maxTurns) { return {maxTurns > 0 ? 1 : 0, maxTurns}; }
  // The turn asked for when the chooser moves to `turn`: the last one is asked as 0, the current turn.
  static int turnToAsk(int turn, int maxTurns) { return turn == maxTurns ? 0 : turn; }

  FWQ_War_More_War_Information_Panel(const Value& reply, std::function<void()> onDispose);
  void dispose() override;

  void setRows(const Value& fights);
  void closeWindow();

  Ref<RPageMovePanel<FWQ_War_More_War_Information_Item>> _movePage;

 private:
  void load(int turn);

  std::function<void()> onDispose_;
  Ref<LeftAndRightPanel> chooser_;
  Weak<PAlertPanel> dialog_;
};
