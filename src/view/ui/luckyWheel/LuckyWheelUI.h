// The lucky wheel: a tab bar over the wheel, the ticket shop, the ranking and the prize bag, one tab shown at a time.
// After the event the wheel's tab is gone and the panel opens on the ranking.
#pragma once

#include <string>

#include "view/ui/BasicUI.h"

class ITab;
class RTabListPanel;

class LuckyWheelUI : public BasicUI {
 public:
  static constexpr char ROULETTESERVICE_XYROULETTE[] = "RouletteService.xyRoulette";
  static constexpr char ROULETTESERVICE_TOPPAGE[] = "RouletteService.topPage";
  static constexpr char GOODSSERVICE_ROULETTESHOP[] = "GoodsService.rouletteShop";
  static constexpr char ROULETTESERVICE_BAG[] = "RouletteService.bag";

  static constexpr char kTabLucky[] = "tab_lucky";
  static constexpr char kTabShop[] = "tab_shop";
  static constexpr char kTabRank[] = "tab_rank";
  static constexpr char kTabPacket[] = "tab_packet";

  static LuckyWheelUI& getInstance() { return singleton<LuckyWheelUI>(); }

  // Shows the tab of that type, built anew, and asks for its content.
  void onTabChange(const std::string& type);
  void callBack(const std::string& command, const Value& content) override;
  void dispose() override;

  ITab* currTab() const { return currTab_; }
  const Ref<CBigImages>& bigImages() const { return sheet_; }
  bool isAllFeatures() const { return _isAllFeatures; }

 protected:
  void onShow(const Value& data) override;

 private:
  void build();

  Ref<RTabListPanel> _tabList;
  Ref<RSprite> _tabHolder;
  Ref<RSprite> currTabView_;
  ITab* currTab_ = nullptr;
  std::string currType_;
  bool _isAllFeatures = false;
};
