// The content of a dialog in which the player chooses a count: chooser, cost, OK and Cancel. It queues its own dialog.
#pragma once

#include "ui/base/RSprite.h"

class LfRtSeletPanel;
class PAlertPanel;

class CountDialog : public RSprite {
 public:
  static constexpr char kUseItemsTitle[] = "assets/images/img/youhua/title_xts.png";

  void close();

 protected:
  static constexpr int kWidth = 680;

  CountDialog(const std::string& titlePath, int height);

  // The count starts at its lowest.
  void addChooser(double y, int lowest, int highest);
  // Below the chooser: the cost of the count, and what would be left of `held`.
  void addFooter(int resource, double unitPrice, double held);
  virtual void confirm(int count) = 0;
  void forceClose();

 private:
  Weak<PAlertPanel> dialog_;
  Ref<LfRtSeletPanel> chooser_;
};
