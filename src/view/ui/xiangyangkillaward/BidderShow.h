// The bid dialog of one spoil: how many hundreds of merit to bid or to add, within the merit the player has.
#pragma once

#include <functional>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class LfRtBotPanel;
class LfRtSeletPanel;
class PAlertPanel;

namespace xiangyangkillaward {

class BidderShow : public RSprite {
 public:
  static constexpr int kFirstBid = 1;
  static constexpr int kRaise = 2;
  static constexpr int kStep = 100;
  using ConfirmHandler = std::function<void(int amount)>;

  explicit BidderShow(int type);

  // Opens the dialog for the item `id` of `item`; the merit is the panel's at this moment.
  void setData(const Value& item, ConfirmHandler onConfirm);

 private:
  void changed(double count);

  const int type_;
  int merit_ = 0;
  int highest_ = 1;
  ConfirmHandler onConfirm_;
  Ref<LfRtSeletPanel> chooser_;
  Ref<LfRtBotPanel> footer_;
  Weak<PAlertPanel> dialog_;
};

}  // namespace xiangyangkillaward
