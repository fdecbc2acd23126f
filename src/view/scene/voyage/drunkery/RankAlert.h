// The tavern's share ranking: today's and yesterday's, and the award that yesterday's place earned, taken once.
#pragma once

#include <vector>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class Bitmap;
class ItemRank;
class PAlertPanel;
class PBmpButton;
class RTabListPanel;
class Sprite;

class RankAlert : public RSprite {
 public:
  static constexpr char GET_SHARE_TOP_AWARD[] = "ShippingService.getShareTopAward";
  static constexpr char kQueue[] = "voyage_sharerank_alert";
  static constexpr char kToday[] = "tab1";
  static constexpr char kYesterday[] = "tab2";

  explicit RankAlert(const Value& content);

  const Ref<PBmpButton>& collectButton() const { return collect_; }
  const std::vector<Ref<ItemRank>>& rows() const { return rows_; }
  int getReward() const { return getReward_; }
  // Rebuilds the rows for one tab. Any text other than kToday is treated as yesterday.
  void fill(const std::string& tab);

 private:
  void collect();

  // The whole answer, since fill reads its today or yesterday list again at each tab change.
  Value content_;
  // -1 without an award, 0 while it can be collected, 1 once it has been.
  int getReward_ = -1;
  std::string tab_;
  Ref<RTabListPanel> tabs_;
  Ref<Bitmap> hint_;
  Ref<PBmpButton> collect_;
  Ref<Sprite> holder_;
  // The rows now in holder_, in list order; fill empties both together.
  std::vector<Ref<ItemRank>> rows_;
};
