/*
 * Runs the scene from the first server answer to leaving it. onShow puts up the frame and opens
 * the picture sheet, whose callback build() registers the listeners and asks for the instance
 * list; the answer picks the first panel. From then on server replies and taps change panels
 * through switchScene, which alone moves currentType_ from one panel to another. A non-null sheet_
 * also marks the scene as live: switchScene, joinFromChat, callBack and dispose test it before
 * doing their work.
 */
#include "view/scene/teamInstance/TeamInstanceScene.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "server/NetSocket.h"
#include "server/PHPServer.h"
#include "ui/alert/HelpAlert.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/teamInstance/ChoseHeroAlert.h"
#include "view/scene/teamInstance/ChoseInstancePanel.h"
#include "view/scene/teamInstance/DetailPanel.h"
#include "view/scene/teamInstance/InputPassWordAlert.h"
#include "view/scene/teamInstance/ItemInstanceChose.h"
#include "view/scene/teamInstance/JoinFromChatManager.h"
#include "view/scene/teamInstance/MainPanel.h"
#include "view/scene/teamInstance/TeamLevelAlert.h"

using namespace teamInstance;

namespace {

constexpr char kSheet[] = "assets/images/ui/teamInstance/1";
constexpr char kBackground[] = "assets/images/ui/teamInstance/bg.png";
constexpr char kHelp[] = "assets/images/ui/teamInstance/help.png";
constexpr int kHelpWidth = 800;
constexpr int kHelpHeight = 530;

constexpr double kCloseFromRight = 100;
constexpr double kHelpFromRight = 180;
constexpr double kHeroFromRight = 330;
constexpr Size kCard{265, 430};
constexpr double kCardBorder = 30;

constexpr int kTextReadyCannotLeave = 2000001;
constexpr int kTextLeaderLeaves = 2000002;
constexpr int kTextMemberLeaves = 2000003;
constexpr int kTextAlreadyInTeam = 2000004;
constexpr int kTextTimeOut = 2000005;
constexpr int kTextDiziChanged = 2000006;

}  // namespace

// Constructor and destructor are defined here because the header just forward-declares the panel
// types held by Ref, while this place includes them in full.
TeamInstanceScene::TeamInstanceScene() = default;

TeamInstanceScene::~TeamInstanceScene() = default;

void TeamInstanceScene::onShow(const Value&) {
  initBg(kBackground, {.stretchHeight = true});
  // The scene is a singleton and dispose() leaves this flag alone, so a closed feature found on an
  // earlier visit has to be forgotten here.
  open_ = true;
  view_ =
      addAt<RSprite>({-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)}, true);
  // The panels' container is added before the buttons, so that the panels lie below them.
  panels_ = view_->add<RSprite>(true);
  const double right = StageArea::shown().width;
  close_ = view_->addAt<PSwfLoaderButton>(
      {right - kCloseFromRight, 0},
      StatePaths{"assets/images/button/btn_close1_up", "assets/images/button/btn_close2_up"},
      [this] { closeTapped(); });
  view_->addAt<PSwfLoaderButton>({right - kHelpFromRight, 0},
                                 StatePaths{"assets/images/button/btn_help_up", "assets/images/button/btn_help_down"},
                                 [this] { showHelp(); });
  sheet_ = CBigImages::open(*this, kSheet, [this] { build(); });
}

void TeamInstanceScene::build() {
  const double right = StageArea::shown().width;
  choseHero_ = view_->addAt<PBmpButton>({right - kHeroFromRight, 4}, sheet_, "main/选择侠客", [this] { choseHero(); });
  const Padding border(kCardBorder);
  itemBMD_ = RTools::getGrid9BitmapData(sheet_->getBitmapData("intro/bg_scale9"), kCard.width, kCard.height, border);
  itemBMD2_ = RTools::getGrid9BitmapData(sheet_->getBitmapData("intro/bg_scale9_black_hover"), kCard.width,
                                         kCard.height, border);
  // Starts with an empty list, before the push listener below can deliver anything.
  observers_.clear();
  // The capture phase lets the container hear the event on its way to a card nested inside a
  // panel.
  listen(panels_, ItemInstanceChose::ENTER_INSTANCE, [this](int group) { enterInstance(group); }, {.capture = true});
  listen(JoinFromChatManager::getInstance(), JoinFromChatManager::JOIN_TEAM_EVENT, [this] { joinFromChat(); });
  NetSocket::onCommand(*this, kPush, [this](const Value& message) { deliver(message); });
  RCircleLoading::send(SERVICE_INSTANCE_LIST, {playerId()},
                       {.success = guard([this](const Value& content) { answerInstanceList(content); })});
}

void TeamInstanceScene::answerInstanceList(const Value& content) {
  // A closed feature shows the help instead of a panel; open_ = false makes the help's callback go
  // home.
  if (content["is_open"].toInt() <= 0) {
    open_ = false;
    return showHelp();
  }
  // Stored before a panel is shown, since the room reads both values.
  inspire_cost_gold = content["support_need_gold"].toInt();
  inspire_add = content["support_add_value"].toNumber();
  // A player already in a team goes straight to the room. No data is passed, as this answer
  // describes the instance list and not a room.
  if (content["team_id"].toInt() > 0) return switchScene(kRoom);
  switchScene(kChoice, content);
}

void TeamInstanceScene::callBack(const std::string& command, const Value& content) {
  if (command == SERVICE_INSTANCE_LIST && sheet_) answerInstanceList(content);
}

void TeamInstanceScene::showComplete() {
  isShowCom_ = true;
  // If the choice panel is not up yet, the flag alone records that the scene has finished
  // appearing.
  if (currentType_ == kChoice && choice_) choice_->slip();
}

// Makes a panel the first time it is asked for and keeps it until dispose(), so switching back
// reuses the same object. Any other type, the initial -1 included, gives null.
ITeamInstancePanel* TeamInstanceScene::panelOf(int type) {
  switch (type) {
    case kChoice:
      if (!choice_) choice_ = make<ChoseInstancePanel>();
      return choice_.get();
    case kTeamList:
      if (!teamList_) teamList_ = make<MainPanel>();
      return teamList_.get();
    case kRoom:
      if (!room_) room_ = make<DetailPanel>();
      return room_.get();
    default: return nullptr;
  }
}

// Hides the current panel before showing the next, even when both are the same. A call with kRoom
// while in the room therefore refreshes it with new data, which changeDizi relies on. Does nothing
// without a sheet.
void TeamInstanceScene::switchScene(int type, const Value& data) {
  if (!sheet_) return;
  ITeamInstancePanel* const previous = panelOf(currentType_);
  if (previous) previous->hide();
  if (topStrip_) topStrip_->setVisible(false);
  ITeamInstancePanel* shown = panelOf(type);
  if (shown) {
    // Changed just for a known type, so the visibility of the top strip and close button below
    // still matches the panel that is really shown.
    currentType_ = type;
  } else {
    shown = previous;
  }
  // Reached with null when the type is unknown and no panel has been shown before.
  if (!shown) return;
  if (topStrip_) topStrip_->setVisible(currentType_ == kChoice);
  // The team list has a back button of its own where the close button stands.
  close_->setVisible(currentType_ != kTeamList);
  shown->show(*panels_, data);
}

void TeamInstanceScene::addObserver(ITeamInstanceObserver* observer) {
  if (observer && std::ranges::find(observers_, observer) == observers_.end()) observers_.push_back(observer);
}

void TeamInstanceScene::removeObserver(ITeamInstanceObserver* observer) { std::erase(observers_, observer); }

void TeamInstanceScene::deliver(const Value& message) {
  const Value& content = message["content"];
  // A copy, as an observer may register or leave while the push goes round.
  const auto observers = observers_;
  for (ITeamInstanceObserver* observer : observers) {
    // The copy holds raw pointers, and an earlier observer's handler may have removed a later one,
    // so the live list is checked again before each call. An observer added during the round gets
    // its first push next time.
    if (std::ranges::find(observers_, observer) != observers_.end()) observer->recevieNotice(content);
  }
}

void TeamInstanceScene::closeTapped() {
  // Outside the room the close button leaves the feature; inside, it leaves the team.
  if (currentType_ != kRoom || !room_) return leaveInstance();
  // A ready member is held back with a notice, but a leader may go on to the confirmation whether
  // ready or not.
  if (!room_->isLeader() && room_->isReady()) return RAlert::floatMsg(Lan::t(kTextReadyCannotLeave));
  RAlert::confirm(Lan::t(room_->isLeader() ? kTextLeaderLeaves : kTextMemberLeaves), guard([this] { leaveRoom(); }));
}

void TeamInstanceScene::leaveRoom() {
  // Asked again here rather than taken from closeTapped, since the leader may have changed while
  // the confirmation was open. A leader gives up the team, a member leaves it.
  const bool leader = room_ && room_->isLeader();
  RCircleLoading::send(leader ? SERVICE_GIVE_UP_TEAM : SERVICE_LEAVE_TEAM, {playerId()},
                       {.success = guard([this] { switchScene(kChoice); })});
}

void TeamInstanceScene::leaveInstance() {
  // The reply is ignored and the scene does not wait for it.
  PHPServer::getInstance().sendData(SERVICE_LEAVE_INSTANCE, {playerId()}, {.success = [](const Value&) {}});
  Screens::open(GameManager::MAIN);
}

void TeamInstanceScene::showHelp() {
  make<HelpAlert>(kHelp, kHelpWidth, kHelpHeight, 0, 80, guard([this] {
                    // Goes home just when the feature is closed; with an open one the player stays
                    // in the scene.
                    if (!open_) Screens::open(GameManager::MAIN);
                  }));
}

void TeamInstanceScene::enterInstance(int group) {
  RCircleLoading::send(SERVICE_IN_INSTANCE, {playerId(), group},
                       {.success = guard([this](const Value& content) { switchScene(kTeamList, content); })});
}

void TeamInstanceScene::timeOutHandler() {
  // A player who has already reached a room is not sent away by the list's closing time.
  if (currentType_ == kRoom) return;
  RAlert::show(Lan::t(kTextTimeOut), {.onOk = guard([this] { leaveInstance(); })});
}

void TeamInstanceScene::openCreateTeam() {
  RCircleLoading::send(SERVICE_MY_INSTANCE, {playerId()},
                       {.success = guard([this](const Value& offer) {
                          // Two requests are chained: the offer fills the dialog, and the dialog's
                          // choice creates the team. The room's record from the second answer goes
                          // directly to the room panel.
                          make<TeamLevelAlert>(
                              offer, guard([this](int instanceId, const std::string& password) {
                                Value::List args{playerId(), instanceId};
                                // The password is a third argument that is left out when empty: a
                                // team without one sends the player id and instance id alone.
                                if (!password.empty()) args.emplace_back(password);
                                RCircleLoading::send(
                                    SERVICE_CREATE_TEAM, args,
                                    {.success = guard([this](const Value& room) { switchScene(kRoom, room); })});
                              }));
                        })});
}

void TeamInstanceScene::joinFromChat() {
  // The invitation needs the sheet loaded, as the panels draw from it.
  if (!sheet_ || !sheet_->isOK()) return;
  if (currentType_ == kRoom) return RAlert::floatMsg(Lan::t(kTextAlreadyInTeam));
  const Value& info = JoinFromChatManager::getInstance().info;
  // Copied out now, because the shared info may hold another invitation by the time the password
  // is entered.
  const int teamId = info["teamID"].toInt();
  if (info["hasPw"].toInt() > 0) {
    make<InputPassWordAlert>(guard([this, teamId](const std::string& password) { join(teamId, password); }));
  } else {
    join(teamId, {});
  }
}

// Used with an empty password for an open team, in which case the argument is omitted as in
// openCreateTeam. Success shows the room; an error notice returns the player to the instance
// choice.
void TeamInstanceScene::join(int teamId, const std::string& password) {
  Value::List args{playerId(), teamId};
  if (!password.empty()) args.emplace_back(password);
  RCircleLoading::send(SERVICE_JOIN_TEAM, args,
                       {.success = guard([this](const Value& room) { switchScene(kRoom, room); }),
                        .noticeError = guard([this] { switchScene(kChoice); })});
}

void TeamInstanceScene::choseHero() {
  RCircleLoading::send(SERVICE_FIGHT_NPC, {playerId()},
                       {.success = guard([this](const Value& content) {
                          make<ChoseHeroAlert>(content["info"], guard([this](int diziId) { changeDizi(diziId); }));
                        })});
}

void TeamInstanceScene::changeDizi(int diziId) {
  RCircleLoading::send(SERVICE_CHANGE_DIZI, {playerId(), diziId}, {.success = guard([this](const Value& room) {
                                                                     // In the room the reply carries the new room record
                                                                     // and redraws the panel. In the other panels the
                                                                     // change needs just the notice.
                                                                     if (currentType_ == kRoom)
                                                                       switchScene(kRoom, room);
                                                                     RAlert::floatMsg(Lan::t(kTextDiziChanged));
                                                                   })});
}

void TeamInstanceScene::dispose() {
  // Without a sheet the scene has not been shown or is already disposed, so only the base has work
  // to do.
  if (!sheet_) return BasicScene::dispose();
  // Dialogs opened from here take pictures from the sheet, so they go before it is released.
  PAlertObject::manager().clearAll();
  BasicScene::dispose();
  sheet_ = nullptr;
  itemBMD_ = nullptr;
  itemBMD2_ = nullptr;
  view_ = nullptr;
  panels_ = nullptr;
  close_ = nullptr;
  choseHero_ = nullptr;
  choice_ = nullptr;
  teamList_ = nullptr;
  room_ = nullptr;
  observers_.clear();
  // The singleton is shown again later. A stale type would make the next switchScene build that
  // panel merely to hide it.
  currentType_ = -1;
  isShowCom_ = false;
}
