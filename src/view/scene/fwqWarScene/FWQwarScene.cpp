/*
 * Runs the tournament hub: showing it loads the image sheet, then build starts the GPU background
 * and asks the home gateway where the tournament is. onLocal makes the player's record from that
 * answer, and send drops requests while there is no record. Replies arrive in callBack, which
 * picks a handler by request name, and the handlers open or update screens. What was asked is
 * remembered in roundIndex, myWarInforMationType_ and the two listSeverRound fields, which are set
 * before a request goes out and read when its reply comes.
 */
#include "view/scene/fwqWarScene/FWQwarScene.h"

#include "core/FeatureKeys.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "core/sound/SoundManager.h"
#include "gpu/GpuStageStart.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "server/PHPServer_PK_Server.h"
#include "server/ServerPorts.h"
#include "ui/alert/HelpAlert.h"
#include "ui/alert/RAlert.h"
#include "ui/button/CommonButtons.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/fwqWarScene/FWQ_WAR_My_Match_Information_Scene.h"
#include "view/scene/fwqWarScene/FWQ_War_Finals_Scene.h"
#include "view/scene/fwqWarScene/FWQ_War_Group.h"
#include "view/scene/fwqWarScene/FWQ_War_Match_Audition_Scene.h"
#include "view/scene/fwqWarScene/FWQ_War_Match_List_Scene.h"
#include "view/scene/fwqWarScene/FWQ_War_My_War_Information_Panel.h"
#include "view/scene/fwqWarScene/FWQ_War_Send.h"
#include "view/scene/fwqWarScene/FWQwarScene3D.h"
#include "view/scene/fwqWarScene/FwqWarPorts.h"
#include "view/scene/fwqWarScene/bet/info/InfoFwqWarMy.h"
#include "view/scene/fwqWarScene/canbai/CanBaiScene.h"
#include "view/scene/fwqWarScene/chat/ChatAction.h"
#include "view/scene/fwqWarScene/chat/ServerWarChatUI.h"
#include "view/scene/fwqWarScene/rank/FWQ_War_My_Reward_Scene.h"
#include "view/ui/playerCard/ShowPlayerMsg.h"

namespace {

constexpr int kNoServerGroupText = 41195;
constexpr int kSignedUpText = 41234;
constexpr int kSyncedText = 41215;
constexpr int kInspiredText = 34003;
// The round status that holdBack lets through whatever the clock says.
constexpr int kFinished = 3;
// Seconds between repeated requests, once the first wait of kFirstWait seconds has run out.
constexpr int kLaterWait = 5;
constexpr int kFirstWait = 2;
constexpr Size kHelpSize{910, 610};
constexpr double kHelpTop = 60;

IScene* subScene(int type) {
  switch (type) {
    case FWQwarScene::kRoundList: return &FWQ_War_Match_List_Scene::getInstance();
    case FWQwarScene::kAudition: return &FWQ_War_Match_Audition_Scene::getInstance();
    case FWQwarScene::kFinals: return &FWQ_War_Finals_Scene::getInstance();
    case FWQwarScene::kMyPath: return &FWQ_WAR_My_Match_Information_Scene::getInstance();
    case FWQwarScene::kWorship: return &CanBaiScene::getInstance();
    case FWQwarScene::kGuess: return FwqWarPorts::guessScene();
    case FWQwarScene::kRewards: return &FWQ_War_My_Reward_Scene::getInstance();
    case FWQwarScene::kLevelGroups: return &FWQ_War_Group::getInstance();
    default: return nullptr;
  }
}

}  // namespace

// The opening data is kept because onLocal reads it only after the home gateway has answered. The
// rest of the setup waits in build for the sheet, from which the screens take their pictures.
void FWQwarScene::onShow(const Value& opening) {
  initData_ = opening;
  initBg();
  _bigImages = CBigImages::open(*this, kSheet, [this] { build(); });
}

void FWQwarScene::build() {
  GpuStageStart::start<FWQwarScene3D>(guard([this] {
    // A screen may have chosen its background before the GPU box existed; that choice is applied
    // now.
    if (!wantedBg_.empty()) changeBgHandler(wantedBg_);
  }));
  const Size shown = StageArea::shown();
  const auto help = addAt<PSwfLoaderButton>({0, 0}, CommonButtons::named("btn_help"), [] { openHelp(); });
  help->setXY(static_cast<int>(shown.width - 180), 10);
  initSever();
  ServerWarChatUI::getInstance().setUP();
}

void FWQwarScene::openHelp() {
  make<HelpAlert>(kHelp, kHelpSize.width, kHelpSize.height, 0, kHelpTop, nullptr, "img_guid9_2");
}

// Gives 0 while neither a group is chosen nor a record is there.
int FWQwarScene::chosenGroup() const {
  if (panrGroupID > 0) return panrGroupID;
  return infoFwqWarMy ? infoFwqWarMy->my_group : 0;
}

// Needs the player's record. The fallback reads what sendPk put into the battle's openPanleData,
// which comes back inside the opening data; the value is then stored, so the fallback runs once
// for a record.
int FWQwarScene::tournamentGroup() {
  // A record rebuilt on the way back from a battle knows no group yet: the battle kept it.
  if (infoFwqWarMy->server_group == -1) {
    infoFwqWarMy->server_group = initData_["data"]["openPanleData"]["server_group"].toInt();
  }
  return infoFwqWarMy->server_group;
}

void FWQwarScene::failed() {
  RCircleLoading::close();
  // Before the first screen has opened, the hub has no way out of its own.
  if (parent() && !scene_) Screens::goHome();
}

// This goes through PHPServer rather than send, since sid and pt are known only from its reply. It
// raises no busy indicator, which is why callBack leaves the indicator alone for this command.
void FWQwarScene::initSever() {
  PHPServer::getInstance().sendData(
      FWQ_War_Send::SNED_INIT, {playerId()},
      {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); }),
       .noticeError = guard([this] { failed(); }),
       .systemError = guard([this] {
         ServerPorts::showForcedDialog(Lan::t(Lan::kNetworkError), nullptr);
         failed();
       })});
}

// Callers pass only their own arguments: a sign-up for group 2 is given as {2} and leaves as sid,
// pt, 2. Without a record nothing is sent and no indicator appears.
void FWQwarScene::send(const char* command, Value::List args) {
  if (!infoFwqWarMy) return;
  RCircleLoading::showAlpha();
  args.insert(args.begin(), {infoFwqWarMy->sid, infoFwqWarMy->pt});
  const auto failure = guard([this] { failed(); });
  // A bought inspiration is booked even when the tournament has closed in the meantime.
  const bool books = std::string_view(command) == FWQ_War_Send::SEND_INSPIRE;
  PHPServer_PK_Server::getInstance().sendData(
      command, args,
      {.success =
           [books, show = guard([this](const std::string& name, const Value& content) { callBack(name, content); })](
               const std::string& name, const Value& content) {
             if (books) {
               // The booking stands outside the guarded callback, so the indicator is closed here
               // too and does not depend on callBack running.
               RCircleLoading::close();
               // The cost is booked as a negative addition: a cost_gold of 50 is passed as -50.
               UserDataManager::getInstance().updateSingleAdd(UserDataManager::TYPE_GOLD,
                                                              -content["cost_gold"].toNumber());
             }
             show(name, content);
           },
       .noticeError = [failure] { failure(); },
       .systemError =
           [failure] {
             ServerPorts::showForcedDialog(Lan::t(Lan::kNetworkError), nullptr);
             failure();
           }});
}

// The round is remembered for onRoundList, which checks that round's clock; -1 takes the reply as
// it comes.
void FWQwarScene::initWarLsitSever(int round) {
  listSeverRound_ = round;
  send(FWQ_War_Send::SEND_WAR_LIST, {UserDataManager::getInstance().level, chosenGroup()});
}

void FWQwarScene::registrationSever(int index) {
  roundIndex = index;
  send(FWQ_War_Send::SEND_WAR_REGISTRATION, {chosenGroup()});
}

// The fields are set before sending because onRound reads them: round 1 leads to the preliminary
// screen, -1 to the turn cache, any other number to the finals.
void FWQwarScene::lookMatch(int round, int roundCount, int listSeverRound) {
  listSeverRound_1_ = listSeverRound;
  roundIndex = round;
  send(FWQ_War_Send::SEND_WAR_LOOKMATCH, {tournamentGroup(), round, roundCount, chosenGroup()});
}

void FWQwarScene::finalsSever(int round) {
  roundIndex = round;
  send(FWQ_War_Send::SEND_WAR_LOOKMATCH, {tournamentGroup(), round, 0, chosenGroup()});
}

// The -1 marks the reply as one for the turn cache. The request itself asks for round 1, and
// `round` goes out in the place of the turn.
void FWQwarScene::lookMatchMoreList(int round) {
  roundIndex = -1;
  send(FWQ_War_Send::SEND_WAR_LOOKMATCH, {tournamentGroup(), 1, round, chosenGroup()});
}

void FWQwarScene::sendMyWarInforMation(int type) {
  myWarInforMationType_ = type;
  send(FWQ_War_Send::SEND_MY_WAR_INFORMATION, {type});
}

void FWQwarScene::sendUpdateWarInformation() { send(FWQ_War_Send::SEND_UPDATE_WAR_INFORMATION, {}); }

void FWQwarScene::sendGoldInspire() {
  // The record is checked here as well, since the argument is read from it before send makes its
  // own check.
  if (infoFwqWarMy) send(FWQ_War_Send::SEND_INSPIRE, {infoFwqWarMy->sever_Uid});
}

// Battle data that is no object is replaced by an empty one, so that the server group can be set
// on it. The group and panrGroupID travel with the battle because dispose and a new record would
// lose them; tournamentGroup and onLocal read them back.
void FWQwarScene::sendPk(int pkId, const std::string& type, Value battleData) {
  if (!battleData.isObject()) battleData = Value::object();
  battleData.set("server_group", infoFwqWarMy ? infoFwqWarMy->server_group : -1);
  Screens::open(GameManager::PK, Value::object({{"phptype", 2},
                                                {"pkID", pkId},
                                                {"type", type},
                                                {"openPanleData", battleData},
                                                {"panrGroupID", panrGroupID}}));
}

void FWQwarScene::openCheckPlayer(int uid) { ShowPlayerMsg::open(uid, true); }

void FWQwarScene::callBack(const std::string& type, const Value& reply) {
  if (type != FWQ_War_Send::SNED_INIT) RCircleLoading::close();
  // This branch has to come before the check for a record, because onLocal is what creates it.
  if (type == FWQ_War_Send::SNED_INIT) return onLocal(reply);
  if (!infoFwqWarMy) return;
  if (type == FWQ_War_Send::SEND_WAR_LIST) return onRoundList(reply);
  if (type == FWQ_War_Send::SEND_WAR_LOOKMATCH) return onRound(reply);
  if (type == FWQ_War_Send::SEND_WAR_REGISTRATION) {
    if (reply["sucess"].toInt() <= 0) return;
    RAlert::floatMsg(Lan::t(kSignedUpText));
    // After a sign-up the round list is asked for again, so the screen is filled from the server's
    // new state.
    return initWarLsitSever();
  }
  if (type == FWQ_War_Send::SEND_MY_WAR_INFORMATION) {
    if (myWarInforMationType_ == 0) return changeTitle(kMyPath, reply);
    if (myWarInforMationType_ == 1) make<FWQ_War_My_War_Information_Panel>(reply);
    return;
  }
  if (type == FWQ_War_Send::SEND_UPDATE_WAR_INFORMATION) {
    if (reply["sucess"].toInt() != 1) return;
    RAlert::show(Lan::t(kSyncedText));
    return FWQ_War_Match_List_Scene::getInstance().updateCD(reply["cd_time"].toInt());
  }
  if (type == FWQ_War_Send::SEND_INSPIRE) return onInspired(reply);
}

// The gateway address must be set before any of the requests below. An in_apply of 1 opens the
// level groups first, even on the way back from a battle. Otherwise "Audition" asks for round 1 at
// its latest turn, "Finals" for the round kept in the battle data, and any other opening for the
// round list.
void FWQwarScene::onLocal(const Value& reply) {
  infoFwqWarMy = make<InfoFwqWarMy>(reply);
  sendUrl_ = "http://" + infoFwqWarMy->pk_server_url + "/amf/gateway.php";
  PHPServer_PK_Server::getInstance().init(sendUrl_);
  const Value& battle = initData_["data"];
  if (battle["panrGroupID"].toInt() > 0) panrGroupID = battle["panrGroupID"].toInt();
  const std::string from = initData_["type"].toString();
  if (infoFwqWarMy->in_apply == 1) return changeTitle(kLevelGroups, reply);
  if (from == "Audition") return lookMatch(1);
  if (from == "Finals") return lookMatch(battle["openPanleData"]["round"].toInt());
  initWarLsitSever();
}

// With status 1 and a clock of 0 the reply is held and asked for again after 2 seconds, and after
// 5 seconds from then on. A clock of 12 lets it through at once. The callers put deayTime back to
// the first wait once a reply passes.
bool FWQwarScene::holdBack(const Value& status, const Value& cdTime, std::function<void()> again) {
  // A clock at 0 or below on a round that is not finished: the server has not moved it on yet.
  if (status.toInt() == kFinished || cdTime.toInt() > 0) return false;
  poll_ = after(std::chrono::seconds(deayTime), [this, again = std::move(again)] {
    deayTime = kLaterWait;
    again();
  });
  return true;
}

void FWQwarScene::onRoundList(const Value& reply) {
  // The chat is connected before the polling check, so a reply that is held back still brings it
  // up.
  ChatAction::getInstance().connect(reply["socket_ip"].toString(), reply["socket_port"].toInt(),
                                    reply["server_uid"].toInt(), reply["server_chat_uid"].toInt(),
                                    reply["server_group"].toInt());
  if (listSeverRound_ != -1) {
    // Rounds count from 1 and the array from 0: round 3 is read from entry 2.
    const Value& entry = reply["round_info"][listSeverRound_ - 1];
    if (holdBack(entry["status"], entry["cd_time"], [this] { initWarLsitSever(listSeverRound_); })) return;
    listSeverRound_ = -1;
    deayTime = kFirstWait;
  }
  InfoFwqWarMy& me = *infoFwqWarMy;
  me.readRoundList(reply);
  FWQ_War_Match_List_Scene::getInstance().visibleBtn(me.sever_Uid != 0);
  me.my_group = reply["level_group"].toInt();
  me.my_level_group = reply["my_level_group"].toInt();
  // Only an unset group is filled in, so a group chosen by the player or restored from a battle
  // stays.
  if (panrGroupID == 0) panrGroupID = me.my_group;
  if (reply["server_group"].toInt() == 0) {
    onBackHandler();
    return RAlert::floatMsg(Lan::t(kNoServerGroupText));
  }
  // The worship screen opens only while no screen is open; later round lists go on to the list
  // itself.
  if (me.isVisit && me.isVisitPanel && !scene_) {
    return changeTitle(kWorship, Value::list({me.pt, me.sid, me.pk_server_url}));
  }
  me.server_group = reply["server_group"].toInt();
  data = reply;
  // An open list is updated in place, since changeTitle would close it and show it anew.
  if (scene_ == &FWQ_War_Match_List_Scene::getInstance()) return FWQ_War_Match_List_Scene::getInstance().updata(reply);
  changeTitle(kRoundList, reply);
}

// While a round is polled, a held reply touches neither `data` nor the open screen. Once it
// passes, polling is switched off and roundIndex decides where the reply goes.
void FWQwarScene::onRound(const Value& reply) {
  if (listSeverRound_1_ != -1) {
    if (holdBack(reply["status"], reply["cd_time"], [this] { lookMatch(roundIndex, 0, listSeverRound_1_); })) return;
    listSeverRound_1_ = -1;
    deayTime = kFirstWait;
  }
  data = reply;
  if (roundIndex == 1) {
    FWQ_War_Match_Audition_Scene& audition = FWQ_War_Match_Audition_Scene::getInstance();
    if (scene_ == &audition) return audition.update(reply);
    return changeTitle(kAudition, reply);
  }
  if (roundIndex == -1) {
    // The reply goes into the turn cache and the open screen is not changed.
    FWQ_War_Match_Audition_Scene::getInstance().updataMore(reply);
    return;
  }
  // Every finals reply builds that screen anew.
  changeTitle(kFinals, reply);
}

void FWQwarScene::onInspired(const Value& reply) {
  RAlert::show(Lan::t(kInspiredText));
  // Only the count of gold inspirations is replaced in an existing entry; its other fields stay.
  // The event follows last, so listeners find the new count.
  if (infoFwqWarMy->this_user.isObject()) {
    infoFwqWarMy->this_user.set("golds", reply["golds"].toInt());
  } else {
    infoFwqWarMy->this_user = Value::object({{"golds", reply["golds"].toInt()}});
  }
  emit(INSPITE_OVER);
}

// scene_ is emptied before close runs, so code called from there finds no open screen. A waiting
// poll is cancelled too, or it would send a request for a screen that is gone.
void FWQwarScene::closeScene() {
  if (IScene* const open = std::exchange(scene_, nullptr)) {
    open->close();
    if (auto* basic = dynamic_cast<BasicScene*>(open); basic && basic->parent()) basic->removeFromParent();
  }
  poll_.cancel();
}

// The old screen is closed before the new one is looked up and shown. Both polling rounds are
// reset, so the next reply is not measured against the clock of a round the old screen waited for.
void FWQwarScene::changeTitle(int type, const Value& sceneData) {
  listSeverRound_ = -1;
  listSeverRound_1_ = -1;
  closeScene();
  scene_ = subScene(type);
  if (scene_) scene_->show(*this, sceneData);
}

void FWQwarScene::changeBgHandler(const std::string& url) {
  wantedBg_ = url;
  if (FWQwarScene3D* box = getscene3D()) box->changeBg(url);
}

// The box is held weakly and looked up again once it is gone. The result is null while the GPU
// layer has none; changeBgHandler then just keeps the wish.
FWQwarScene3D* FWQwarScene::getscene3D() {
  if (const auto kept = scene3D_.lock()) return kept.get();
  const auto found = GpuStageStart::getChild<FWQwarScene3D>();
  scene3D_ = found;
  return found.get();
}

// The open screen is closed before the sheet it draws from is disposed. Clearing the group and the
// wanted background lets the next opening start from its own data.
void FWQwarScene::dispose() {
  panrGroupID = 0;
  ChatAction::getInstance().dispose();
  ServerWarChatUI::getInstance().close();
  poll_.cancel();
  closeScene();
  GpuStageStart::stop();
  scene3D_ = nullptr;
  wantedBg_.clear();
  if (_bigImages) _bigImages->dispose();
  _bigImages = nullptr;
  BasicScene::dispose();
  SoundManager::getInstance().setDefaultBackSound();
}
