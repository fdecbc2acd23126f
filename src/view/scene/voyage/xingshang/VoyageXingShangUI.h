// The wealth ranking of the sea's merchants: today's, this week's and past rankings, and the daily and weekly
// rewards, whose dialog the window opens by itself while one waits.
#pragma once

#include <string>

#include "view/ui/BasicUI.h"

class Bitmap;
class PBmpButton;
class RTabListPanel;
class RVScrollBar;
class Sprite;
struct MoneyTopRecord;

class VoyageXingShangUI : public BasicUI {
 public:
  static constexpr char MONEY_TOP[] = "ShippingService.moneyTop";
  static constexpr char kToday[] = "tab1";
  static constexpr char kWeek[] = "tab2";
  static constexpr char kHistory[] = "tab3";

  static VoyageXingShangUI& getInstance() { return singleton<VoyageXingShangUI>(); }

  const Ref<CBigImages>& bigImages() const { return sheet_; }
  const Ref<MoneyTopRecord>& record() const { return record_; }
  const Ref<Sprite>& rows() const { return holder_; }
  void changeTab(const std::string& tab);
  void dispose() override;

 protected:
  void onShow(const Value& data) override;

 private:
  void build();
  void onRanking(const Value& content);
  void showTab(const std::string& tab);

  Ref<MoneyTopRecord> record_;
  Ref<RTabListPanel> tabs_;
  Ref<Bitmap> nav_;
  Ref<PBmpButton> reward_;
  Ref<RVScrollBar> scroller_;
  Ref<Sprite> holder_;
  std::string tab_ = kToday;
};
