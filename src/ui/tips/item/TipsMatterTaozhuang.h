// Base of the item tooltips. For a piece of a suit it adds a second side, to which a button turns the panel.
#pragma once

#include "ui/tips/BasicTips.h"

struct InfoTaozhuang;
struct MatterTb;

class TipsMatterTaozhuang : public BasicTips {
 public:
  static constexpr auto kSuitSideLifetime = 30s;

  void dispose() override;

 protected:
  // An override calls these first, and offers the suit last.
  void prepareShow() override;
  void prepareHide() override;
  void initPosition() override;

  void initTaoZhuang(const Ref<InfoTaozhuang>& suit);
  // The same without worn pieces; nothing unless the item is a piece of a suit.
  void offerSuitOf(Arg<const MatterTb> item);
  // At the point where the tip was opened, within the screen; again as it turns to or from the suit. An override
  // that moves the tip further calls this first.
  virtual void initRotatePosition();

 private:
  class SuitSide;

  void unwrap();
  void freeSuitSide();

  Ref<SuitSide> suitSide_;
  Point openedAt_;
  UniqueHandle pendingFree_;
};
