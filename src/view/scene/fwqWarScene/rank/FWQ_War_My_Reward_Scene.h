// The tournament's rankings and their rewards: seven lists on a strip of cards, the player's own line under each, a
// bar with the player's place, reward and claim, and the claims of the player's bets once the tournament is over.
#pragma once

#include "platform/data/Value.h"
#include "view/scene/BasicScene.h"

class CBigImages;
class FWQ_War_My_Reward_Panel;
class PBmpButton;

class FWQ_War_My_Reward_Scene : public BasicScene {
 public:
  static constexpr char kSheet[] = "assets/images/ui/fwqWar/3";

  static FWQ_War_My_Reward_Scene& getInstance() { return singleton<FWQ_War_My_Reward_Scene>(); }
  // The explanation under the bar of a list without reward.
  static std::string explanation(int list, const Value& record);

  void callBack(const std::string& type, const Value& data) override;
  void dispose() override;

  void getRankTop(int group);
  void getFWQtop();
  void getFlowerTop();
  void getEggTop();
  void getWorthTop();
  void getGambilingTop();
  void getReward_backHandler();
  void getReward_Bet(int uid, int round);
  // The bar's reward state; the texts and figure are shown only in it.
  void changeStatus(bool on, const std::string& text);
  void addGift(const Value& record);
  void explainHandler(bool on, const Value& record);

  Ref<CBigImages> _bigImages;
  int giftIndex = 0;
  int groupType = 0;
  int isFlwoers = 0;

  const Ref<PBmpButton>& claimButton() const { return claim_; }

 protected:
  void onShow(const Value& data) override;

 private:
  void build();
  void send(const char* command, Value::List args);
  void onBack();

  Ref<RSprite> view_;
  Ref<FWQ_War_My_Reward_Panel> panel_;
  Ref<RSprite> bar_;
  Ref<Bitmap> rankLabel_;
  Ref<TextField> rank_;
  Ref<TextField> status_;
  Ref<TextField> explain_;
  Ref<RSprite> gifts_;
  Ref<PBmpButton> claim_;
  Ref<Bitmap> claimed_;
};
