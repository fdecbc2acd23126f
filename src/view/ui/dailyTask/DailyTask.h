// The daily tasks panel: the day's task cards, and from there the token exchange and the share list. Its one instance
// holds the state that every view shares, and raises the events by which the views keep each other up to date.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "view/ui/BasicUI.h"
#include "view/ui/dailyTask/InfoDailyTaskChuanyin.h"
#include "view/ui/dailyTask/InfoDailyTaskExchange.h"
#include "view/ui/dailyTask/InfoDailyTaskPanel.h"

class Bitmap;
class BitmapData;
class PAlertPanel;

class DailyTask : public BasicUI {
 public:
  static constexpr char UI_MAIN[] = "ui_main";
  static constexpr char UI_EXCHANGE[] = "ui_exchange";

  static constexpr EventType<> EVENT_REFRESH{"event_refresh"};
  static constexpr EventType<> EVENT_HUOYUELING{"event_huoyueling"};
  static constexpr EventType<> EVENT_CHUANYIN{"event_chuanyin"};

  static constexpr char SERVER_REFRESH[] = "DailyActivityService.refreshTask";
  static constexpr char SERVER_RECEIVE_REWARD[] = "DailyActivityService.ReceiveReward";
  static constexpr char SERVER_DO_EXCHANGE[] = "DailyActivityService.doExchange";
  static constexpr char SERVER_EXCHANGE_LIST[] = "DailyActivityService.activityExchange";
  static constexpr char SERVER_INIT_CHUANYIN[] = "DailyActivityService.shareWeibo";
  static constexpr char SERVER_CHUANYIN_SUCCESS[] = "DailyActivityService.shareSuccess";

  // The guide's steps through the panel.
  static constexpr int kGuide = 1034;
  static constexpr int kOpenedPoint = 103402, kTokenPoint = 103403, kExchangePoint = 103404, kSharePoint = 103405;

  static DailyTask& getInstance() { return singleton<DailyTask>(); }

  void close() override;
  void dispose() override;
  void showComplete() override;
  void callBack(const std::string& type, const Value& content) override;

  void changeUI(const std::string& kind);
  void send(EventType<> event) { emit(event); }
  bool isOpen() const { return infoPanel.has_value(); }

  const Ref<CBigImages>& bigImages() const { return sheet_; }
  // Asks a tall dialog to rest below the window's title, or over it where the screen has no room below: centred, its
  // own title would cut into the bottom of the window's, whose words then read above it.
  void restBelowTitle(const Ref<PAlertPanel>& dialog) const;

  std::optional<InfoDailyTaskPanel> infoPanel;
  std::optional<std::vector<InfoDailyTaskExchange>> exchangeList;
  Ref<BitmapData> dailyTaskBoxBg1;
  Ref<BitmapData> dailyTaskBoxBg2;
  std::optional<InfoDailyTaskChuanyin> chuanyinData;

 protected:
  void onShow(const Value& data) override;

 private:
  void build();
  void drawPlate(const Ref<BitmapData>& picture);

  Ref<Sprite> view_;
  Ref<Bitmap> title_;
  std::string kind_;
};
