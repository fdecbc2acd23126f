// The construction wing's reward dialog: the achievement's rewards, whether it has a rank, the claim and the share.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class PAlertPanel;

namespace tiangongfang {

class RewardPanel : public RSprite {
 public:
  // Builds and shows itself once its frame has loaded.
  RewardPanel(Ref<Bitmap> title, const Value& entry);

  // What the claim button shows, for an entry: claimable now.
  static bool claimable(const Value& entry);

 private:
  void build(const Ref<BitmapData>& frame);

  Ref<Bitmap> title_;
  Value entry_;
  Ref<TextField> headline_;
  Weak<PAlertPanel> dialog_;
};

}  // namespace tiangongfang
