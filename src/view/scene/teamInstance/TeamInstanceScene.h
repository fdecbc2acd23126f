// The team instances: groups of up to four players, each bringing one disciple, fight one group battle. The scene asks
// whether the feature is open and whether the player is in a team, then shows one of its three panels: the instance
// choice, the team list of one group and the team room. It hands every push of the feature to its observers, chooses
// the player's fighting disciple and takes over a chat invitation while it is the current scene.
#pragma once

#include <string>
#include <vector>

#include "view/scene/BasicScene.h"

class BitmapData;
class CBigImages;
class PBmpButton;
class PSwfLoaderButton;

namespace teamInstance {
class ChoseInstancePanel;
class DetailPanel;
class ITeamInstanceObserver;
class ITeamInstancePanel;
class MainPanel;
}  // namespace teamInstance

class TeamInstanceScene : public BasicScene {
 public:
  static constexpr int kChoice = 0;
  static constexpr int kTeamList = 1;
  static constexpr int kRoom = 2;

  static constexpr char SERVICE_INSTANCE_LIST[] = "TeamInstanceService.instanceList";
  static constexpr char SERVICE_IN_INSTANCE[] = "TeamInstanceService.inInstance";
  static constexpr char SERVICE_LEAVE_INSTANCE[] = "TeamInstanceService.leaveInstance";
  static constexpr char SERVICE_MY_INSTANCE[] = "TeamInstanceService.myInstance";
  static constexpr char SERVICE_CREATE_TEAM[] = "TeamInstanceService.createTeam";
  static constexpr char SERVICE_JOIN_TEAM[] = "TeamInstanceService.joinTeam";
  static constexpr char SERVICE_MATCH_TEAM[] = "TeamInstanceService.matchTeam";
  static constexpr char SERVICE_CHANGE_DIZI[] = "TeamInstanceService.changeDizi";
  static constexpr char SERVICE_GIVE_UP_TEAM[] = "TeamInstanceService.giveUpTeam";
  static constexpr char SERVICE_LEAVE_TEAM[] = "TeamInstanceService.leaveTeam";
  static constexpr char SERVICE_FIGHT_NPC[] = "LianGongService.getFightNpc";
  static constexpr char kPush[] = "team_instance_info";

  static TeamInstanceScene& getInstance() { return singleton<TeamInstanceScene>(); }

  // Gold that one inspire costs, and what it adds, from the scene's first answer; the room offers them.
  static inline int inspire_cost_gold = 0;
  static inline double inspire_add = 0;

  TeamInstanceScene();
  ~TeamInstanceScene() override;

  void callBack(const std::string& command, const Value& content) override;
  void showComplete() override;
  void dispose() override;

  // Hides the current panel and shows that of the type with the data; an unknown type shows the previous one again.
  void switchScene(int type, const Value& data = nullptr);
  // Null is ignored, and so are a second registration and the removal of one not registered.
  void addObserver(teamInstance::ITeamInstanceObserver* observer);
  void removeObserver(teamInstance::ITeamInstanceObserver* observer);
  // The team list's closing time has run out.
  void timeOutHandler();
  // Tells the server, and goes home at once.
  void leaveInstance();
  // A team invitation from the chat, while the scene is current.
  void joinFromChat();
  // Creates a team from the create-team dialog of either panel, and shows its room.
  void openCreateTeam();

  const Ref<CBigImages>& bigImages() const { return sheet_; }
  const Ref<BitmapData>& itemBMD() const { return itemBMD_; }
  const Ref<BitmapData>& itemBMD2() const { return itemBMD2_; }
  bool isShowCom() const { return isShowCom_; }
  // The panel type shown, or -1.
  int currentType() const { return currentType_; }

 private:
  void onShow(const Value& data) override;
  void build();
  void answerInstanceList(const Value& content);
  void showHelp();
  void closeTapped();
  void leaveRoom();
  void enterInstance(int group);
  void choseHero();
  void changeDizi(int diziId);
  void join(int teamId, const std::string& password);
  void deliver(const Value& message);
  teamInstance::ITeamInstancePanel* panelOf(int type);

  Ref<CBigImages> sheet_;
  Ref<BitmapData> itemBMD_;
  Ref<BitmapData> itemBMD2_;
  Ref<RSprite> view_;
  Ref<RSprite> panels_;
  Ref<PSwfLoaderButton> close_;
  Ref<PBmpButton> choseHero_;
  Ref<teamInstance::ChoseInstancePanel> choice_;
  Ref<teamInstance::MainPanel> teamList_;
  Ref<teamInstance::DetailPanel> room_;
  // The panels, which the scene owns; each leaves the list when it is disposed.
  std::vector<teamInstance::ITeamInstanceObserver*> observers_;
  int currentType_ = -1;
  bool open_ = true;
  bool isShowCom_ = false;
};
