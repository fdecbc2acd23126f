// The my-alliance panel: four tabs (information, shop, activities, management) over one content area. It checks the
// player's alliance on every opening, loads the two sheets that every alliance tab and dialog draws from, keeps the
// player's member record, and hands every answer to the current tab.
#pragma once

#include <string>

#include "view/ui/BasicUI.h"

class BigImagesManager;
class IAllianceTab;
class RTabListPanel;
class TequanIcon;

class AllianceInfoUI : public BasicUI {
 public:
  static constexpr char kInfoTab[] = "tab_info";
  static constexpr char kShopTab[] = "tab_shop";
  static constexpr char kActivityTab[] = "tab_activity";
  static constexpr char kManagerTab[] = "tab_manager";
  // The jump back into the activities with the task dialog open, which the task's own jumps name as their return.
  static constexpr char kTaskJump[] = "tongmeng_renwu";

  static AllianceInfoUI& getInstance() { return singleton<AllianceInfoUI>(); }

  void callBack(const std::string& command, const Value& content) override;
  void dispose() override;
  void tabChangeHandler(const std::string& type);

  const Ref<CBigImages>& bigImages() const { return bigImages_; }
  const Ref<CBigImages>& bigImages2() const { return bigImages2_; }
  // The player's member record: `job_id` (1 leader, 2 deputy, 10 member) and `can_email`.
  const Value& myinfo() const { return myinfo_; }
  // The latest member list.
  const Value& data() const { return data_; }
  const std::string& currentTab() const { return tabType_; }

 protected:
  void onShow(const Value& data) override;

 private:
  void takeAllianceId(const Value& content);
  void build();
  void sendTabRequest(const std::string& type);
  void showPrivilege();

  Value myinfo_;
  Value data_;
  std::string firstTab_ = kInfoTab;
  std::string jumpKey_;
  bool markDue_ = false;
  std::string tabType_;
  Ref<RSprite> tabView_;
  IAllianceTab* tab_ = nullptr;  // The same object as tabView_.
  Ref<Sprite> holder_;
  Ref<RTabListPanel> tabs_;
  Ref<DisplayObject> mark_;
  Ref<TequanIcon> privilege_;
  Ref<BigImagesManager> sheets_;
  Ref<CBigImages> bigImages_;
  Ref<CBigImages> bigImages2_;
};
