// The commendation wing: the player's commendations by category, the conditions and progress of the one chosen, its
// reward claimed, a completed one worn as the player's title, and the player's portrait changed.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/data/Value.h"
#include "view/scene/BasicScene.h"
#include "view/scene/achievement/Commendations.h"

class CBigImages;
class RButton;

namespace biaozhangtang {
class BtnList;
class RewardPanel;
class BiaoZhangPanel;
}  // namespace biaozhangtang

class AchievementScene_Biaozhangtang : public BasicScene {
 public:
  static constexpr char SERVICE_GET_INFO[] = "AchieveService.getInfo";
  static constexpr char SERVICE_BUILD[] = "AchieveService.build";
  static constexpr char SERVICE_RECEIVE[] = "AchieveService.receive";

  static AchievementScene_Biaozhangtang& getInstance() { return singleton<AchievementScene_Biaozhangtang>(); }

  void callBack(const std::string& command, const Value& content) override;
  void dispose() override;

  void sendGetReward(const biaozhangtang::Entry& entry);
  void sendUseIcon(const biaozhangtang::Entry& entry);
  void sendUsePlayer(int portraitId, int achieveId);
  void addreward(const biaozhangtang::Entry& entry);
  void changePage(int node);
  void checkXY(double width, double y);
  void showIcon(int achieveId);

  const Ref<CBigImages>& bigImages() const { return _bigImages; }
  const std::vector<biaozhangtang::Category>& categories() const { return categories_; }
  // The reward panel and its two buttons.
  void hideReward();
  const Ref<RButton>& getRewardBtn() const { return getRewardBtn_; }
  const Ref<RButton>& rewardLookBtn() const { return rewardLookBtn_; }
  // Whether a portrait change is on its way, and which.
  bool changingPortrait() const { return portraitMark_; }

  // The clock of the last portrait change: it outlives the opening.
  int64_t changePlayerTime = 0;
  int _node = -1;

 protected:
  void onShow(const Value& data) override;

 private:
  void build();
  void showList(const Value& content);
  void received(const Value& content, const biaozhangtang::Entry& entry);
  void titleBuilt(const biaozhangtang::Entry& entry);
  void portraitBuilt(int portraitId);
  void portraitRefused();
  void refresh(const biaozhangtang::Entry& entry);

  std::vector<biaozhangtang::Category> categories_;
  int autoId_ = -1;
  biaozhangtang::Entry rewardData, selectData;
  bool portraitMark_ = false;
  int portraitId_ = -1;
  Ref<CBigImages> _bigImages;
  Ref<biaozhangtang::BtnList> list_;
  Ref<biaozhangtang::BiaoZhangPanel> boards_;
  Ref<biaozhangtang::RewardPanel> rewardPanel_;
  Ref<RButton> getRewardBtn_, rewardLookBtn_;
  UniqueHandle autoShow_;
};
