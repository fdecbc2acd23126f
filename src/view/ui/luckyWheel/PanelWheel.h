// The ten-slot wheel of the lucky wheel's first tab: it asks before a spin, offers gold for missing tickets, turns the
// pointer onto the slot won while bulbs twinkle and sectors light, and flies the slots won to the bag button.
#pragma once

#include <vector>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

namespace luckyWheel {
class ItemAward;
class ItemAngleImg;
}  // namespace luckyWheel
class PBmpButton;

class PanelWheel : public RSprite {
 public:
  static constexpr char ROULETTESERVICE_CHOUJIANG[] = "RouletteService.choujiang";
  static constexpr int numDiv = 10;
  static constexpr double r = 210;
  static constexpr double runTime = 3.5;

  PanelWheel(double x, double y, Action onCallBack);
  void dispose() override;

  void updateAwardsData(const Value& list);
  void udpateLuckyTicketData(int price, int count);
  void startLucky(int count = 1);
  // The start button takes taps only while the wheel is still.
  void setStartEnabled(bool enabled) { startOn_ = enabled; }
  const Ref<DisplayObject>& pointer() const { return _sp_point; }

 private:
  void build();
  void send(int count, bool useGold, int gold);
  void onRefused(int count, int code);
  void onSpin(const Value& content, bool useGold, int gold);
  void frameStep();
  void turnEnded();
  void flyAwards();
  void launchNext();
  void setStatus(int status);

  std::vector<Ref<luckyWheel::ItemAward>> _awardList;
  std::vector<Ref<luckyWheel::ItemAngleImg>> _imgAngleArr;
  std::vector<Ref<Bitmap>> _lightsArr;
  std::vector<Ref<BitmapData>> dotBmdArr;
  std::vector<Ref<Bitmap>> _arr_imgAnimate;
  Ref<DisplayObject> _sp_point;
  Ref<PBmpButton> _btn_start;
  Value _win_awardList, _arr_dropRank, _arr_dropNum;
  struct Flight {
    Ref<BitmapData> bmd;
    Point corner;
    int index;
  };
  std::vector<Flight> _animateIconList;
  UniqueHandle _animateTick;
  UniqueHandle turn_;
  Action _onCallBack;
  int _tempIndex = -1;
  int num = 0;
  int _num_price_ticket = 1;
  int _num_curr_tickets = 0;
  bool startOn_ = true;
};
