// The tavern's right side: the price news of other cities, refreshed for free once its wait has run out, or at once
// for gold.
#pragma once

#include "ui/base/RSprite.h"

class DrunkeryRtList;
class PCountdown;
struct DrunkeryData;

class DrunkeryRtPanel : public RSprite {
 public:
  static constexpr char REFRESH_SHARE_INFO[] = "ShippingService.refreshShareInfo";
  static constexpr char kGoldKey[] = "voyage_refresh_aboardInfo";
  static constexpr int kFree = 1, kGold = 2;

  DrunkeryRtPanel();

  const Ref<DrunkeryData>& data() const { return data_; }
  void setData(Ref<DrunkeryData> record);
  const Ref<DrunkeryRtList>& list() const { return list_; }
  void dispose() override;

 private:
  void refreshFree();
  void refreshGold();
  void refresh(int kind);
  void restartCountdown(int seconds);

  Ref<DrunkeryData> data_;
  Ref<DrunkeryRtList> list_;
  Ref<TextField> countdownText_;
  Ref<TextField> price_;
  Ref<PCountdown> countdown_;
};
