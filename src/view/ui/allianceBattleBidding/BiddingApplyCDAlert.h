// The alert that a bid during the cooldown opens: the cooldown's length, and what is left of it, counting down.
#pragma once

#include "ui/base/RSprite.h"

class InfoABBManager;
class TextField;

class BiddingApplyCDAlert : public RSprite {
 public:
  static constexpr char kDialogKind[] = "BiddingApplyCDAlert";

  static void open(InfoABBManager& manager);
  explicit BiddingApplyCDAlert(InfoABBManager& manager);

 private:
  void redraw();

  Weak<InfoABBManager> manager_;
  Ref<TextField> left_;
};
