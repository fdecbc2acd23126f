/*
 * Follows a chat invitation along one of two ways. In the team instance scene it raises an event
 * and sends nothing itself; elsewhere it asks for a password if needed, sends the join and opens
 * that scene on success.
 */
#include "view/scene/teamInstance/JoinFromChatManager.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "view/GameScene.h"
#include "view/scene/teamInstance/InputPassWordAlert.h"
#include "view/scene/teamInstance/TeamInstanceScene.h"

namespace {

constexpr int kTextLevelTooLow = 2000020;

}  // namespace

void JoinFromChatManager::join(int teamID, int hasPw, int group) {
  // Stored before anything else, because the event carries no data and its receiver has to find
  // the invitation here. A player refused for the level leaves it stored too.
  info = Value::object({{"teamID", teamID}, {"group", group}, {"hasPw", hasPw}});
  // Level 79 is refused, 80 may join.
  if (UserDataManager::getInstance().level < kLevel) {
    return SFloatTextEff::getInstance().addHtmlFloat(Lan::t(kTextLevelTooLow));
  }
  const auto frame = GameScene::current();
  if (frame && frame->sceneType() == GameManager::SCENE_TEAMINSTANCE) return emit(JOIN_TEAM_EVENT);
  if (hasPw != 0) {
    make<teamInstance::InputPassWordAlert>([this, teamID](const std::string& password) { send(teamID, password); });
  } else {
    send(teamID, {});
  }
}

void JoinFromChatManager::send(int teamID, const std::string& password) {
  // The password is a third argument that is left out when empty, so an open team is joined with
  // two.
  Value::List args{playerId(), teamID};
  if (!password.empty()) args.emplace_back(password);
  RCircleLoading::send(TeamInstanceScene::SERVICE_JOIN_TEAM, args,
                       {.success = [](const Value&) { Screens::open(GameManager::SCENE_TEAMINSTANCE); }});
}
