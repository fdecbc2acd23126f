// The exploration of one pet hill: the player walks on a turning ground, meets the hill's events, chooses what to
// do, fights its figures and its boss in the quick battle, and ends the exploration or leaves it for later. Every
// outcome is the server's; the client only rolls whether a walk within an exploration finds anything.
#pragma once

#include <optional>

#include "core/scene/IScene.h"
#include "model/Wallet.h"
#include "model/drop/DropRecord.h"
#include "view/scene/BasicScene.h"
#include "view/scene/discovery/PetScenePostData.h"

class BottomButtonList;
class PBmpButton;
class PanelEventAlert;
class ProgressBarRed;
class PSwfLoaderButton;
struct PetEventsTb;

class DiscoveryScene : public BasicScene {
 public:
  static constexpr char SERVICE_FIND[] = "PetService.find";
  static constexpr char SERVICE_FINISH[] = "PetService.finishFind";
  static constexpr char kBattleType[] = "PetDiscoveryPK";
  static constexpr int kGuide = 2071, kSearchPoint = 207104, kClosePoint = 207106, kPanelPoint = 207105;
  static constexpr int kFights = 10;
  static constexpr int kRefused = 106;

  static DiscoveryScene& getInstance() { return singleton<DiscoveryScene>(); }

  // The hill's number on the ground and sky pictures: 1001 gives 1.
  static int hillNumber(int hillId);
  static std::string hillNamePicture(int hillId);
  // Whether a walk sends a find: always for a new exploration and after an empty walk, else unless the roll (1 to 10)
  // is 1 or 2.
  static bool walkFinds(int inFind, bool unlucky, int roll);
  // The talk played before the outcome of a choice; empty for none.
  static std::string talkBefore(const PetEventsTb& event, int choice);
  // The figure of the event, speaking on the left, in front of a line of the talk player.
  static std::string refusalSpeaker(const PetEventsTb& event);

  void dispose() override;
  std::vector<int> uiTypeList() const override { return {}; }
  void callBack(const std::string& command, const Value& content) override;

  bool isShown() const { return parent() != nullptr; }
  const Ref<CBigImages>& bigImages() const { return bigImages_; }
  const PetScenePostData& postData() const { return post_; }

 protected:
  void onShow(const Value& data) override;

 private:
  void build();
  void onSearchHandler();
  void stopAnimation();
  void sendPhpFind(int choice);
  void found(const Value& content);
  void openPanel();
  void onMakeChoice(int choice);
  void choiceAnswered();
  void onCloseFinish();
  void talkOverCallFunc();
  void startBattle(int fightId);
  void minipkCallBack(const Value& data);
  void updateProgressBar(int eventType, bool passed);
  void showEventTalk(int type, std::function<void()> then, const std::string& speaker = {});
  void noticeErrorFun(const std::string& command, int code);
  void refused();
  void restoreInput();
  void askToEnd();
  void ended(const Value& content);
  // The three ends of an exploration, each an alert whose OK returns to the valley.
  void PkLoseFunc();
  void PkWinBossAlert();
  void PkLoseBossAlert();
  void endAlert(uint32_t text, bool bossWon);
  void leave();
  // The pop-up of a quick fight's award, which credits it; then the heartbeat may bring the balances again.
  void showBattleAward(const DropList& award, Action then);

  PetScenePostData post_;
  bool hasRecord_ = false;
  int currEvent_ = 0;
  int currChoice_ = 0;
  Value choiceData_;
  Ref<PetEventsTb> eventTb_;
  bool isRun_ = false;
  bool isUnLucky = false;
  bool backFromBattle_ = false;
  bool isNpcEvent_ = false;
  bool isBattleCallBackWin_ = false;
  DropList battleAward_;
  // From a quick fight's start until its award pop-up has credited what the server booked with the report: a
  // heartbeat in between, while a talk plays, would bring the award already and the pop-up add it again.
  std::optional<Wallet::CreditHold> awardHold_;
  int refusals_ = 0;  // Other choices sent after a refusal of this event.

  Ref<CBigImages> bigImages_;
  Ref<RSprite> layer_;
  Ref<PSwfLoaderButton> close_;
  Ref<PBmpButton> end_, search_;
  Ref<ProgressBarRed> progress_;
  Ref<TextField> points_;
  Ref<BottomButtonList> bottom_;
  Weak<PanelEventAlert> panelAlert_;
};
