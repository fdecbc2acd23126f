// The one-key challenge: a player with the privilege replays a quest won with a star without the dice board. The
// server runs it for a time; the panel counts it down, finishes it for gold on request and collects its awards.
#pragma once

#include <string>

#include "model/drop/DropRecord.h"
#include "view/ui/BasicUI.h"

class CBmpNumEasy;
class RButton;
class ItemMatterIDBox;
class Shape;

namespace feeder {
class SZhiXianMovePanel;
struct BranchQuest;
}  // namespace feeder

class OneKeyBranchUI : public BasicUI {
 public:
  static constexpr EventType<> ONEKEY_START{"onekey_start_zhixian", true};
  static constexpr EventType<> ONEKEY_KILL_CD{"onekey_kill_cd", true};
  static constexpr EventType<> ONEKEY_GET_AWARDS{"onekey_get_awards", true};
  static constexpr char SERVICE_START[] = "ZhixianService.autoZhixianStart";
  static constexpr char SERVICE_CONFIRM_CD[] = "ZhixianService.confirmCancelCD";
  static constexpr char SERVICE_CANCEL_CD[] = "ZhixianService.cancelCD";
  static constexpr char SERVICE_AWARD[] = "ZhixianService.getZhixianAward";
  enum View { kStart = 0, kProgress = 1, kAward = 2 };

  static OneKeyBranchUI& getInstance() { return singleton<OneKeyBranchUI>(); }

  OneKeyBranchUI();
  ~OneKeyBranchUI() override;

  const Ref<CBigImages>& bigImages() const { return sheet_; }
  void callBack(const std::string& command, const Value& content) override;
  void dispose() override;

  void fun_buy_ok();
  void ProgressFinishCall();
  static void updateAwardNotice(int n);
  void changeStarLevel(int stars);
  void changePanelAt(int view, const DropList& data = {});

  // The award and drop rates of a rating.
  static std::pair<int, int> ratesOf(int stars);

 private:
  void onShow(const Value& data) override;
  void build();
  void buildCosts();
  void buildRating();
  void selectQuest();
  void send(const std::string& command);
  void refresh();
  void startRun();
  void killCD();
  void collect();
  void buy();
  void settle(const std::string& command, const Value& content);

  int zid_ = 0;
  bool isLegend_ = false;
  DropList drops_;
  int view_ = kStart;
  Ref<feeder::SZhiXianMovePanel> carousel_;
  Ref<RSprite> area_;
  Ref<RSprite> current_;
  Ref<CBmpNumEasy> tries_, awardRate_, dropRate_;
  Ref<TextField> stamina_;
  Ref<RSprite> costItem_;
  Ref<ItemMatterIDBox> costIcon_;
  Ref<TextField> costNeed_;
  Ref<Shape> starWindow_;
  Ref<RButton> buyTries_;
  bool built_ = false;
};
