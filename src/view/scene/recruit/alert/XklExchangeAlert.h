// Exchanges hero tokens for purple, orange and red souls. Making it opens its dialog.
#pragma once

#include "model/recruit/NowRecruitBasicInfo.h"
#include "ui/base/RSprite.h"

class ItemXklDh;
class PAlertPanel;

class XklExchangeAlert : public RSprite {
 public:
  // The prices are tokens for one soul.
  explicit XklExchangeAlert(const NowRecruitBasicInfo::ByGrade<int>& prices);

 private:
  double totalPrice() const;
  void showTotals();
  void confirm();

  Weak<PAlertPanel> dialog_;
  std::vector<Ref<ItemXklDh>> cards_;
  Ref<TextField> chosen_;
  Ref<TextField> total_;
};
