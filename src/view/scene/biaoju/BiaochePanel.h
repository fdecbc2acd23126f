// The agency's first view: the row of its carts with the one on offer marked, what that cart brings, and the three
// steps from left to right: refresh the cart, hire a guard, set out. Its two countdowns ask the agency for the state
// again when they end; each is made once in the panel's life.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"

struct InfoBiaoju;
class CBmpNumEasy;
class Value;
class PBmpButton;
class PCountdown;

namespace biaoju {

class Biaoche;

class BiaochePanel : public RSprite {
 public:
  static constexpr char SERVICE_BIAOJU_REFRESH_CAR[] = "BiaojuService.refreshCar";
  static constexpr char SERVICE_BIAOJU_SUBMIT[] = "BiaojuService.submitBiaoju";
  static constexpr char kRefreshKey[] = "car_refresh";

  BiaochePanel();

  void show();
  void hide() { setVisible(false); }
  void callBack(const std::string& command, const Value& content);
  void dispose() override;

  // The card that is marked for the grade on offer: the first of that grade, else the last; none for an empty row.
  static int markedIndex(const std::vector<int>& grades, int offered);

 private:
  void build();
  void redraw();
  void applyStatus();
  void refresh();
  void sendRefresh();
  void setOut();
  void centreCost();
  Ref<PCountdown> startClock(Arg<CBmpNumEasy> digits);

  Ref<CBigImages> sheet_;
  Ref<InfoBiaoju> info_;
  std::vector<Ref<Biaoche>> cards_;
  Ref<CBmpNumEasy> silver_;
  Ref<CBmpNumEasy> credit_;
  Ref<PBmpButton> refreshBtn_;
  Ref<PBmpButton> guardBtn_;
  Ref<PBmpButton> startBtn_;
  Ref<TextField> cost_;
  Ref<TextField> guardLine_;
  Ref<CBmpNumEasy> startClock_;
  Ref<RSprite> waiting_;
  Ref<CBmpNumEasy> waitClock_;
  Ref<PCountdown> startCountdown_;
  Ref<PCountdown> waitCountdown_;
};

}  // namespace biaoju
