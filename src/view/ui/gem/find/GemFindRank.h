// The mining ranking: the five who mined most today and yesterday, and yesterday's reward for a placed player.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class RButton;
class TextField;
class GemFindRankBar;
class RTabListPanel;

class GemFindRank : public RSprite {
 public:
  static constexpr char kToday[] = "today";
  static constexpr char kYesterday[] = "yesterday";
  static constexpr int kRows = 5;

  // Opens the dialog and asks for both lists.
  GemFindRank();

  void changeTabFun(const std::string& type);
  // Whether the reward of yesterday can be taken: -1 is taken, 0 is none.
  static bool rewardWaiting(int state) { return state != -1 && state != 0; }

 private:
  void onRanking(const Value& content);
  void takeReward();

  Value today_, yesterday_;
  bool loaded_ = false;
  bool inToday_ = false;
  int reward_ = 0;
  std::string type_;
  Ref<RTabListPanel> tabs_;
  Ref<DisplayObject> tipPicture_;
  Ref<TextField> tipText_;
  Ref<RButton> rewardButton_;
  std::vector<Ref<GemFindRankBar>> rows_;
};
