// The honour market: a dialog in which a member buys honour for gold, offers his own honour for a while, and collects
// the gold of what was sold; beside it, the market's latest trades.
#pragma once

#include <optional>

#include "ui/base/RSprite.h"
#include "view/ui/allianceActivity/market/InfoAllianceMarket.h"

class PAlertPanel;
class PCountdown;

namespace market {
class MarketPanel;
class TabPanel;
}  // namespace market

class AllianceMarket : public RSprite {
 public:
  static AllianceMarket& getInstance() { return singleton<AllianceMarket>(); }

  AllianceMarket() : RSprite(true) {}

  void show();
  // Stops the own offer's clock and asks for the market again.
  void reUpdate();
  void dispose() override;

  const Ref<CBigImages>& bigImages() const { return sheet_; }
  const std::optional<InfoAllianceMarket>& infoPanel() const { return info_; }

 private:
  void open();
  void take(const Value& answer);

  Ref<CBigImages> sheet_;
  std::optional<InfoAllianceMarket> info_;
  Ref<market::TabPanel> tabs_;
  Ref<market::MarketPanel> trades_;
  Ref<PCountdown> countdown_;
  Weak<PAlertPanel> dialog_;
};
