// The wheel's tab: tickets with their plus button, the wheel, the 10 and 100 spin buttons, the win log, the bag button
// with its glow and the sale button.
#pragma once

#include "ui/base/RSprite.h"
#include "view/ui/luckyWheel/ITab.h"

class CMovieBigImagesTexiao;
class PanelInfo;
class PanelWheel;
class PBmpButton;
class PSwfLoaderButton;

class TabWheel : public RSprite, public ITab {
 public:
  static constexpr char ROULETTESERVICE_SHOP[] = "RouletteService.shop";

  TabWheel();
  void bindData(const Value& content) override;
  // Above 0, the new count; otherwise added to it.
  void updateTicketsNum(int num);
  void dispose() override;

  int tickets() const { return _num_currTicketsNum; }

 private:
  void initUI();
  void onStatus(int status);
  void showBagGlow(bool show);
  void armBagGlow();
  void openBuy();
  void openSale();
  void blink(const Ref<DisplayObject>& target, bool endShown, int leg = 0);

  Ref<PanelWheel> _panelWheel;
  Ref<PanelInfo> _rtInfo;
  Ref<Bitmap> _img_ticket;
  Ref<TextField> _txt_tickets;
  Ref<PSwfLoaderButton> _btn_buyTicket;
  Ref<PBmpButton> _btn_pack;
  Ref<CMovieBigImagesTexiao> _circleEffect;
  Ref<PBmpButton> _btn_10, _btn_100, _btn_sell;
  Ref<Bitmap> _img_kapai;
  bool _isInitAward = false;
  int _ticketPrice = 1;
  int _num_currTicketsNum = 0;
  bool spinsOn_ = true;
  UniqueHandle _delayCall;
};
