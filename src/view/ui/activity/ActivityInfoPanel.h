// The details of one operations event: its periods, description and condition, its rewards with a button for each
// reward's state, and a go-to button. It claims rewards and exchanges, and follows the claim reply's states.
#pragma once

#include <functional>
#include <memory>

#include "ui/base/RSprite.h"
#include "view/ui/activity/ActivityRecords.h"

class ActivityAwardListBar;
class PBmpButton;

class ActivityInfoPanel : public RSprite {
 public:
  static constexpr char SERVICE_GET_INFO[] = "ActivityYunYingService.getInfo";
  static constexpr char SERVICE_GET_REWARD[] = "ActivityYunYingService.getReward";
  static constexpr double kViewHeight = 380;

  using NameStep = std::function<void(const InfoActivity*)>;

  ActivityInfoPanel();
  void dispose() override;

  void changeInfo(int serialNum, NameStep nameStep, int hot);
  void callBack(const std::string& command, const Value& content);
  void updateBarListBtn(const Value& rewardInfo);

  // A claim of a reward of an event, with its question first for an exchange; `onClaimed` redraws the button.
  static void claim(const InfoActivityReward& reward, int serialNum, std::function<void(const Value&)> onClaimed);
  // A state button for a reward, or none: the claimed mark, view, claim (or, with `exchangeLook`, the exchange images).
  static Ref<RSprite> stateButton(InfoActivityReward& reward, int serialNum, bool exchangeLook,
                                  std::function<void()> redraw);

 private:
  void show(const Value& content);
  void clearView();
  void layOutSingle();
  void layOutRows();
  void layOutLink();
  void redrawSingle();

  std::unique_ptr<InfoActivity> shown_;
  NameStep nameStep_;
  int hot_ = 0;
  Ref<TextField> period_, claiming_, desc_;
  Ref<Bitmap> awardHeader_;
  Ref<RSprite> rewards_;
  Ref<RSprite> singleButton_;
  Ref<RSprite> link_;
  std::vector<Ref<ActivityAwardListBar>> rows_;
  UniqueHandle scroll_;
};

// One reward of the row layout: its name and its state button.
class ActivityAwardListBar : public RSprite {
 public:
  ActivityAwardListBar(const InfoActivityReward& reward, int serialNum);

  InfoActivityReward& data() { return reward_; }
  void updateBtn();

 private:
  InfoActivityReward reward_;
  int serialNum_;
  Ref<RSprite> button_;
};

// Up to five reward icons of the single-reward layout.
class ActivityAwardHotBar : public RSprite {
 public:
  explicit ActivityAwardHotBar(const DropList& drops);
};
