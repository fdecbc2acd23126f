// Asks how many fragments to feed at once, and shows the progress before and after. It queues its own dialog.
#pragma once

#include "model/item/InfoSynthesisItem.h"
#include "ui/base/RSprite.h"

class PAlertPanel;

class ContinueForgingAlert : public RSprite {
 public:
  ContinueForgingAlert(const InfoSynthesisItem& blueprint, const InfoSynthesisFragments& stack,
                       std::function<void(int count)> onSure);
  void dispose() override;

 private:
  Weak<PAlertPanel> dialog_;
};
