// The wheel's ranking: today's list, yesterday's under "history", the tickets used today, and the claim of
// yesterday's reward.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"
#include "view/ui/luckyWheel/ITab.h"

class PBmpButton;
class RTabListPanel;
class RVScrollBar;
namespace luckyWheel {
class PanelLuckyRank;
}

class TabRank : public RSprite, public ITab {
 public:
  static constexpr char kClaim[] = "RouletteService.getTopGift";
  static constexpr char kToday[] = "today";
  static constexpr char kHistory[] = "history";

  TabRank();
  void bindData(const Value& content) override;

 private:
  void initUI();
  void showList(const std::string& type);
  void claim();

  Value content_;
  Ref<TextField> usedText_;
  Ref<RTabListPanel> tabs_;
  Ref<luckyWheel::PanelLuckyRank> list_;
  Ref<RVScrollBar> scroller_;
  Ref<PBmpButton> claim_;
};
