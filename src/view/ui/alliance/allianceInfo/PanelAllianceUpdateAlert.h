// The upgrade of the alliance, its fish pond and its shop, one tab each, paid from the alliance's silver. It reports
// every change of that silver it learns of, with the alliance's level, to the information tab.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class IAllianceTab;

class PanelAllianceUpdateAlert : public RSprite {
 public:
  static constexpr char SERVER_ALLIANCE_SHOWUPLEVEL[] = "AllianceService.showUpLevel";
  static constexpr char SERVER_ALLIANCE_UPLEVEL[] = "AllianceService.upLevel";
  enum Kind { kAlliance = 1, kFish, kShop };

  // Empty without the my-alliance panel's second sheet.
  explicit PanelAllianceUpdateAlert(const Value& data = {});
  void dispose() override;

 private:
  void take(int kind);
  void showLevel(int kind, const Value& content);
  void upgrade();

  int kind_ = kAlliance;
  bool shownOnce_ = false;
  Ref<TextField> silver_;
  Ref<Sprite> holder_;
  Ref<RSprite> tabView_;
  IAllianceTab* tab_ = nullptr;  // The same object as tabView_.
};
