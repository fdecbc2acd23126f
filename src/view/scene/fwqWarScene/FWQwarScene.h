// The cross-server tournament: one scene that holds one of its screens at a time, and owns what they share: who the
// player is there, the tournament gateway's address, the image sheet, the background on the GPU layer, the requests
// that several screens send, and the polling of a round that has not moved on when its clock ran out.
//
// Its first request asks the home server where the tournament server is; every later one goes there.
#pragma once

#include <string>

#include "platform/data/Value.h"
#include "view/scene/BasicScene.h"

class CBigImages;
class FWQwarScene3D;
class PHPServer_PK_Server;
struct InfoFwqWarMy;

class FWQwarScene : public BasicScene {
 public:
  // The screens, by the number that changeTitle takes.
  enum Title {
    kRoundList = 1,
    kAudition = 2,
    kFinals = 3,
    kWorship = 4,
    kGuess = 5,
    kMyPath = 6,
    kRewards = 7,
    kLevelGroups = 8,
  };
  static constexpr char kSheet[] = "assets/images/ui/fwqWar/1";
  static constexpr char kHelp[] = "assets/images/ui/fwqWar/help.jpg";
  static constexpr EventType<> INSPITE_OVER{"INSPITE_OVER"};

  static FWQwarScene& getInstance() { return singleton<FWQwarScene>(); }

  void dispose() override;
  void callBack(const std::string& type, const Value& data) override;

  // Closes the open screen and opens screen `type` with `data`; a number outside 1 to 8 leaves none open.
  void changeTitle(int type, const Value& data = nullptr);
  void onBackHandler() { changeTitle(kLevelGroups); }
  IScene* scene() const { return scene_; }

  void initSever();
  // Asks for the round list; a round other than -1 is polled until it has moved on.
  void initWarLsitSever(int round = -1);
  void registrationSever(int index);
  // Asks for one round; a `listSeverRound` other than -1 polls it.
  void lookMatch(int round, int roundCount = 0, int listSeverRound = -1);
  void finalsSever(int round);
  // Asks for one turn of the preliminary round, for the turn cache.
  void lookMatchMoreList(int round);
  // Opens the replay of a fight: "Audition" or "Finals"; `data` comes back with the way back.
  void sendPk(int pkId, const std::string& type, Value data);
  // 0: the player's path; 1: the player's fights of the preliminary round, in a window.
  void sendMyWarInforMation(int type = 0);
  void sendUpdateWarInformation();
  void sendGoldInspire();
  void openCheckPlayer(int uid);
  // Shows the fights' background for FWQwarScene3D::kFightsBg, the rounds' for anything else. A choice made while
  // the GPU layer is starting is applied once its box is there.
  void changeBgHandler(const std::string& url);
  FWQwarScene3D* getscene3D();
  // The tournament's help, which every screen of it offers.
  static void openHelp();

  // The level group that "inServer", "apply" and "inRound" carry: the chosen one, else the player's.
  int chosenGroup() const;
  // The tournament group that "inRound" carries.
  int tournamentGroup();

  Ref<CBigImages> _bigImages;
  Ref<InfoFwqWarMy> infoFwqWarMy;
  Value data;           // The latest round reply handed to a screen.
  int roundIndex = 0;   // The round last asked for; -1 for a turn of the preliminary round.
  int panrGroupID = 0;  // The level group shown: 0 none, 1 earth, 2 sky.

  // The polling state, for tests.
  int deayTime = 2;
  bool pollPending() const { return poll_.active(); }

 protected:
  void onShow(const Value& data) override;

 private:
  void build();
  void onLocal(const Value& reply);
  void onRoundList(const Value& reply);
  void onRound(const Value& reply);
  void onInspired(const Value& reply);
  // Sends on the tournament gateway with sid and pt first, under the busy indicator.
  void send(const char* command, Value::List args);
  // Holds a reply back and asks again later; gives whether it did.
  bool holdBack(const Value& status, const Value& cdTime, std::function<void()> again);
  void closeScene();
  void failed();

  Value initData_;
  int myWarInforMationType_ = 0;
  std::string sendUrl_;
  IScene* scene_ = nullptr;
  int listSeverRound_ = -1;
  int listSeverRound_1_ = -1;
  UniqueHandle poll_;
  Weak<FWQwarScene3D> scene3D_;
  std::string wantedBg_;
};
