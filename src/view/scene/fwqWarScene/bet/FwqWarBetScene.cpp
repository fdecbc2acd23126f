/*
 * Runs the guessing screen as a chain of two requests. Once the sheet is open the buttons are
 * built and the guessing information is asked for; its reply creates infoBet and asks for the
 * round, and the round's reply fills the pairs and creates the top bar and the centre. A round
 * that is not open for guessing, or whose time runs out, is handed to the hub instead.
 */
#include "view/scene/fwqWarScene/bet/FwqWarBetScene.h"

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "server/PHPServer_PK_Server.h"
#include "ui/alert/PAlertManager.h"
#include "ui/alert/PAlertObject.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/fwqWarScene/FWQwarScene.h"
#include "view/scene/fwqWarScene/bet/BetCenter.h"
#include "view/scene/fwqWarScene/bet/BetTop.h"
#include "view/scene/fwqWarScene/bet/info/InfoFwqWarBet.h"
#include "view/scene/fwqWarScene/bet/info/InfoFwqWarMy.h"
#include "view/scene/fwqWarScene/chat/ServerWarChatUI.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/fwqWar/bet";
constexpr char kBackground[] = "assets/images/ui/fwqWar/bg.swf";
constexpr double kButtonsUp = 84;

FWQwarScene& hub() { return FWQwarScene::getInstance(); }

}  // namespace

void FwqWarBetScene::onShow(const Value&) {
  initBg(kBackground);
  view_ =
      addAt<RSprite>({-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)}, true);
  RCircleLoading::showAlpha();
  bigImages = CBigImages::open(*this, kSheet, [this] { build(); });
}

void FwqWarBetScene::build() {
  const Size shown = StageArea::shown();
  view_->addAt<PSwfLoaderButton>(
      {shown.width - 180, 10},
      StatePaths{"assets/images/button/btn_help_up.swf", "assets/images/button/btn_help_down.swf", ""},
      [] { FWQwarScene::openHelp(); });
  view_->addAt<PSwfLoaderButton>(
      {shown.width - 110, 10},
      StatePaths{"assets/images/button/button_back_up.swf", "assets/images/button/button_back_down.swf", ""},
      [] { hub().initWarLsitSever(); });
  view_->addAt<PBmpButton>({16, shown.height - kButtonsUp}, bigImages, "chatBtn_",
                           [] { ServerWarChatUI::getInstance().show(); });
  send(kGuessInfo, {});
}

// Puts the player's sid and pt in front of the arguments, so callers pass only what follows them:
// kRound goes out as sid, pt, server group, 0, 0, level group. Without the player's record nothing
// is sent, and the loading ring shown earlier is closed.
void FwqWarBetScene::send(const char* command, Value::List args) {
  const auto& me = hub().infoFwqWarMy;
  if (!me) return RCircleLoading::close();
  Value::List all{me->sid, me->pt};
  for (Value& each : args) all.push_back(std::move(each));
  PHPServer_PK_Server::getInstance().sendData(
      command, all,
      {.success = guard([this](const std::string& type, const Value& content) { callBack(type, content); }),
       .noticeError = [] { RCircleLoading::close(); }});
}

void FwqWarBetScene::callBack(const std::string& command, const Value& content) {
  RCircleLoading::close();
  // A reply that comes after dispose() has cleared the view must not build anything.
  if (!view_) return;
  if (command == kGuessInfo) {
    infoBet = make<InfoFwqWarBet>(content);
    // The ring was closed at the top of this method, so the second request has to show it again.
    RCircleLoading::showAlpha();
    return send(kRound, {infoBet->server_group, 0, 0, hub().infoFwqWarMy->level_group});
  }
  if (command != kRound || !infoBet) return;
  infoBet->updateList(content);
  // Guessing needs both status 1 and time left. Status 1 with a cdTime of 0 goes straight to the
  // hub, and neither view is created.
  if (infoBet->status != 1 || infoBet->cdTime <= 0) return guessingOver(infoBet->round);
  top_ = view_->addAt<BetTop>({}, *this, [this] { guessingOver(infoBet->round); });
  center_ = view_->add<BetCenter>(*this);
}

void FwqWarBetScene::guessingOver(int round) { hub().finalsSever(round); }

void FwqWarBetScene::sendEvent(EventType<> event, Ref<InfoFwqWarBetNpc> data) {
  dataEvent = std::move(data);
  emit(event);
}

void FwqWarBetScene::close() {
  for (const char* type : kDialogTypes) PAlertObject::manager().clearAlertListByType(type);
  BasicScene::close();
}

void FwqWarBetScene::dispose() {
  // The sheet is released while the scene still refers to it. The references are dropped after the
  // base class is done, and a null view_ then makes callBack() ignore later replies.
  if (bigImages) bigImages->dispose();
  BasicScene::dispose();
  bigImages = nullptr;
  infoBet = nullptr;
  dataEvent = nullptr;
  view_ = nullptr;
  top_ = nullptr;
  center_ = nullptr;
}
