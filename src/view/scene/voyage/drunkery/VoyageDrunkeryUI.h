// The tavern of the city where the ship lies: its goods, whose prices a tap shares with other traders for a reward,
// the prices that others shared from other cities, the cargo, the sea map and the share ranking.
#pragma once

#include "view/ui/BasicUI.h"

class BitmapData;
class CMovieBigImagesTexiao;
class DrunkeryLfPanel;
class DrunkeryRtPanel;
class ItemDrunkery1;
struct DrunkeryData;

class VoyageDrunkeryUI : public BasicUI {
 public:
  static constexpr char SHOW_DRUNKERY[] = "ShippingService.showDrunkery";
  static constexpr char SHARE_GOODS[] = "ShippingService.shareGoods";
  static constexpr char SHARE_TOP[] = "ShippingService.shareTop";

  static VoyageDrunkeryUI& getInstance() { return singleton<VoyageDrunkeryUI>(); }

  const Ref<CBigImages>& bigImages() const { return sheet_; }
  const Ref<BitmapData>& itemBMD1() const { return itemBMD_[0]; }
  const Ref<BitmapData>& itemBMD2() const { return itemBMD_[1]; }
  const Ref<BitmapData>& itemBMD3() const { return itemBMD_[2]; }
  const Ref<BitmapData>& itemBMD4() const { return itemBMD_[3]; }
  const Ref<BitmapData>& itemBMD5() const { return itemBMD_[4]; }
  const Ref<DrunkeryData>& data() const { return data_; }
  const Ref<DrunkeryLfPanel>& lfPanel() const { return lf_; }
  const Ref<DrunkeryRtPanel>& rtPanel() const { return rt_; }
  const Ref<CMovieBigImagesTexiao>& btnMovieEffect() const { return effect_; }

  void showRankEffect(bool show);
  // Lays the cargo over the left side; nothing before the first answer.
  void showCargo();
  void showComplete() override;
  void dispose() override;

 protected:
  void onShow(const Value& data) override;

 private:
  void build();
  void requestData();
  void onData(const Value& content);
  void share(ItemDrunkery1* card);
  void showRanking();

  Ref<BitmapData> itemBMD_[5];
  Ref<DrunkeryLfPanel> lf_;
  Ref<DrunkeryRtPanel> rt_;
  Ref<DrunkeryData> data_;
  Ref<CMovieBigImagesTexiao> effect_;
};
