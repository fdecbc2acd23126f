// Continuous wandering: several whole cycles of the region in one request, or the way to the counts or the silver
// that it needs.
#pragma once

#include "ui/base/RSprite.h"
#include "view/ui/yunyou/InfoYunyouLevel.h"

class CAssetsTFText;
class PBmpButton;

class YunyouContinuous : public RSprite {
 public:
  static constexpr char kOneKey[] = "YunyouService.oneKeyYunyou";
  static constexpr int kCountsToBuy = 10;

  enum class Offer { BuyCounts, ExchangeSilver, Wander };
  // Which button the panel offers: counts first, then silver; a negative count is never short.
  static Offer offerFor(const InfoYunyouLevel& region, double silver);
  // The region's name: its part of the comma-separated list of names.
  static std::string regionName(int level);

  YunyouContinuous();

  void update(Ref<InfoYunyouLevel> region);

  Ref<InfoYunyouLevel> _infoYunyouLevel;

 private:
  // Sets the cost beneath the description; the foot of its lines.
  double layOutTexts(const std::string& cost);
  void wander();

  Ref<TextField> description_;
  Ref<CAssetsTFText> cost_;
  Ref<CAssetsTFText> costTail_;
  Ref<TextField> notice_;
  Ref<PBmpButton> buy_;
  Ref<PBmpButton> exchange_;
  Ref<PBmpButton> quick_;
  bool figureAdded_ = false;
};
