// The left of the clinic: needles and elixir units held, buying needles, the timed pill with its countdown, the
// elixir panel, and the switches of the automatic and quick modes. It also keeps watch over the automatic mode.
#pragma once

#include <functional>

#include "ui/base/RSprite.h"

class PBmpButton;
class PCountdown;
class PMovieClip;
class RButton;

namespace hospital {

class DrinkTheMedicinePanel;

class PayPanel : public RSprite {
 public:
  // Kind 1 needles, 2 pills paid in gold, 3 pills from stock.
  using PayHandler = std::function<void(int kind, int number)>;

  PayPanel() : RSprite(true) {}
  void dispose() override;

  void initPanel(Arg<CBigImages> sheet, PayHandler onPay);
  // Redraws the counts, and the open elixir panel.
  void update();
  void rearBtnType(double energy);
  void showAreaLight(bool on);
  // 0 does nothing, -1 ends the countdown.
  void addTips(int seconds);
  void chaangeBtn(bool unlocked);

  void onaddHandler();
  void onBackHandler();
  void heartStart();
  void heartStop();

  const Ref<RButton>& autoBtn() const { return autoBtn_; }
  const Ref<RButton>& quickBtn() const { return quickBtn_; }
  const Ref<RButton>& cancelAutoBtn() const { return cancelAutoBtn_; }
  int heartCount() const { return heartCount_; }
  // The hint beneath the mode buttons, how to give a needle.
  const Ref<DisplayObject>& hint() const { return hint_; }

 private:
  void onPill();
  void onAuto();
  void onCancelAuto();
  void onQuick();
  void onCancelQuick();
  void setQuick(bool on);
  void heartTick();
  void endCountdown();

  Ref<CBigImages> sheet_;
  PayHandler onPay_;
  Ref<DisplayObject> hint_;
  Ref<RSprite> area_;
  Ref<TextField> needles_;
  Ref<TextField> elixirs_;
  Ref<RButton> pillBtn_;
  Ref<PMovieClip> glow_;
  Ref<TextField> clock_;
  Ref<RButton> pillPlus_;
  Ref<RButton> autoBtn_;
  Ref<RButton> cancelAutoBtn_;
  Ref<RButton> quickBtn_;
  Ref<RButton> cancelQuickBtn_;
  Ref<PCountdown> countdown_;
  Ref<DrinkTheMedicinePanel> elixirPanel_;
  UniqueHandle heart_;
  int heartCount_ = 0;
};

}  // namespace hospital
