// The firecracker event's bottom row: light one or ten, the price or the free lightings left, the fuse and the launch.
#pragma once

#include <functional>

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
  Ref<PBmpButton> ten_;
  Ref<PBmpButton> one_;
  Ref<RSprite> price_;
};
