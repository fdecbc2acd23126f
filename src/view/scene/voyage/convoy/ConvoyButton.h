// The convoy button of the sea map: while the ship has no escort protection it offers the purchase, otherwise it bobs,
// counts the protection down and opens the protection log. Before the first answer it does nothing.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBigImages;
class ConvoyBuyPanel;
class PBmpButton;
class PCountdown;

class ConvoyButton : public RSprite {
 public:
  static constexpr char SHOW_STATION[] = "ShippingService.showStation";

  explicit ConvoyButton(const Ref<CBigImages>& sheet);

  void callBack(const std::string& command, const Value& content);
  void timeOutHandler();
  void dispose() override;

 private:
  void ask();
  void tap();

  Ref<CBigImages> sheet_;
  Value answer_;
  Ref<Bitmap> background_;
  Ref<PBmpButton> buyFace_;
  Ref<Bitmap> logFace_;
  Ref<TextField> time_;
  Ref<PCountdown> countdown_;
  Ref<ConvoyBuyPanel> buyPanel_;
  UniqueHandle bob_;
  bool listening_ = false;
};
