// What the sale and the bargain-sale dialogs share: the head of the goods, a count from 1 to all that is held, and
// the summary of what that count brings and frees. Each adds its own confirmation.
#pragma once

#include "ui/base/RSprite.h"

class LfRtSeletPanel;
class PAlertPanel;
class TextField;
struct MyGoodData;

class SaleDialog : public RSprite {
 public:
  static constexpr char kQueue[] = "voyage_jiaoyi_sell_alert";
  static constexpr int kWidth = 725, kHeight = 490;

  const Ref<LfRtSeletPanel>& chooser() const { return chooser_; }
  const Weak<PAlertPanel>& dialog() const { return dialog_; }
  // The summary of a count: units, what they bring, and the room they free.
  static std::string summary(const MyGoodData& goods, int count);

 protected:
  explicit SaleDialog(Ref<MyGoodData> goods);
  // Queues the dialog once the subclass has added its buttons.
  void open();
  int count() const;

  Ref<MyGoodData> goods_;
  Weak<PAlertPanel> dialog_;

 private:
  void showSummary(int count);

  Ref<LfRtSeletPanel> chooser_;
  Ref<TextField> summary_;
};
