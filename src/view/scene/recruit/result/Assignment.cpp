/*
 * Sends the player's choice to the server and routes the answer. The return to the main panel and
 * the handling of a refusal go through the hall's `guard`; `joined` and the credit of tokens stand
 * outside it and run on every success.
 */
#include "view/scene/recruit/result/Assignment.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/recruit/XKLManger.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "view/scene/recruit/NowRecruitScene.h"

namespace {

constexpr int kHillIsFull = 126;
constexpr int kTokensGainedText = 9055;
constexpr int kMakeRoomQuestion = 9063;

// A full hill offers to make room; any other refusal tells its reason, where the hero had waited with nothing said.
void offerRoom(const std::string&, int code, const std::string& message) {
  if (code != kHillIsFull) return PHPServer::getInstance().showMsg(code, message);
  RAlert::confirm(Lan::t(kMakeRoomQuestion), Screens::opener(GameManager::XIAKE_MANAGER));
}

}  // namespace

// The order on success matters to callers: `joined` runs first, while the result is still on
// screen, and `then` runs last, so that whatever it opens comes after the main panel is back.
void assignRecruits(const char* request, const Value& choice, Action then, Action joined) {
  NowRecruitScene& hall = NowRecruitScene::getInstance();
  const auto goBack = hall.guard([&hall, then] {
    hall.showMainPanel();
    if (then) then();
  });
  const auto onAssigned = [goBack, joined](const Value& content) {
    if (joined) joined();
    const int tokens = content["xiakeling"].toInt();
    XKLManger::getInstance().updateAdd(tokens);
    SFloatTextEff::getInstance().addNormalFloat(Lan::t(kTokensGainedText, tokens));
    goBack();
  };
  RCircleLoading::send(request, {playerId(), choice}, {.success = onAssigned, .error = hall.guard(offerRoom)});
}
