// The firecracker event's bottom row: light one or ten, the price or the free lightings left, the fuse and the launch.
#pragma once

#include <functional>
#include <optional>

#include "model/Wallet.h"
#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBmpNumEasy;
class PBmpButton;

class BangerBottom : public RSprite {
 public:
  static constexpr int kOne = 0, kTen = 1;
  using Lit = std::function<void(const Value& reply)>;

  explicit BangerBottom(Lit lit);
  void dispose() override;

  void updataData(int freeNum);
  void setBtnEnable(bool enabled);
  int freeNum() const { return freeNum_; }

 private:
  void light(int kind);
  void start(int kind);
  void lit(const Value& reply);
  void launch();
  void drawPrice();

  Lit lit_;
  int freeNum_ = 0;
  int kind_ = kOne;
  Value reply_;
  // From a lighting's answer until its awards have all flown in and been credited: the heartbeat's balances, which
  // hold them already, would have them credited twice.
  std::optional<Wallet::CreditHold> crediting_;
  Ref<PBmpButton> ten_;
  Ref<PBmpButton> one_;
  Ref<RSprite> price_;
};
