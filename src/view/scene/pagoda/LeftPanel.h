// The pagoda's left panel: the lives in floors mode, the cool-down of taking rooms in secret-room mode, and in both the
// two token balances.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

class CBigImages;
class LifePanel;
class PCountdown;
class RButton;

namespace pagoda {

class LeftPanel : public RSprite {
 public:
  static constexpr char SERVICE_CLEAR_COST[] = "TowerService.clearCdCost";
  static constexpr char SERVICE_CLEAR[] = "TowerService.clearCd";

  explicit LeftPanel(bool isMouseEvent = false);

  void initPanel(Arg<CBigImages> sheet);
  void changeLeftPanelStatus(const std::string& mode);
  // Writes both balances, as whole numbers, to the player model; the displays follow it.
  void updateTxt(double prestige, double score);
  int leftCount() const { return leftCount_; }
  void setLeftCount(int count);
  void updateLeftCount();
  // Starts the cool-down clock from one second less.
  void updateTime(int seconds);
  void timeOutHandler();
  void dispose() override;

  int timeCount() const { return timeCount_; }
  LifePanel& lifePanel() const { return *life_; }

 private:
  void clearCoolDown();

  int leftCount_ = 0;
  int timeCount_ = 0;
  Ref<RSprite> floorsGroup_;
  Ref<RSprite> roomsGroup_;
  Ref<LifePanel> life_;
  Ref<TextField> clock_;
  Ref<RButton> clearButton_;
  Ref<PCountdown> countdown_;
};

}  // namespace pagoda
