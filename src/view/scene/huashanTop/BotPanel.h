// The player's own recent ladder fights, in a strip at the bottom that its arrow raises and lowers.
#pragma once

#include <optional>
#include <vector>

#include "ui/base/RSprite.h"
#include "view/scene/huashanTop/HuashanSubject.h"

class ItemBotReport;
class PBmpButton;
class RVScrollBar;

class BotPanel : public RSprite, public IObserver {
 public:
  // How much of it shows above the screen's foot at rest; raised, it shows more by `kRaise`.
  static constexpr double kRest = 80, kRaise = 50, kRowPitch = 30;
  static constexpr double kFrameWidth = 564, kRowsX = 12;
  // What a report's line may take: the strip within its frame's border, as far from the right edge as the rows stand
  // from the left. The list's window reaches nearly to the frame's edge, and would cut a last letter there.
  static constexpr double kRowRoom = kFrameWidth - 2 * kRowsX;

  BotPanel();

  void update(const HuaShanTopData& data) override;
  int rowCount() const { return static_cast<int>(rows_.size()); }

 private:
  void toggle();

  Ref<PBmpButton> arrow_;
  Ref<RSprite> rowsBox_;
  Ref<RVScrollBar> scroller_;
  std::vector<Ref<ItemBotReport>> rows_;
  std::optional<double> restY_;
  bool raised_ = false;
};
