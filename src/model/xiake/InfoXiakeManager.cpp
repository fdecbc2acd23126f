/*
 * Fetches the disciple roster from the server, keeps it, and tells listeners by event when it
 * arrives or when the chosen hill changes. freePlaces answers for the chosen hill.
 */
#include "model/xiake/InfoXiakeManager.h"

#include "model/UserDataManager.h"
#include "server/PHPServer.h"

namespace {
constexpr char SERVICE_PANEL[] = "RecruitService.diZiManage";
}

void InfoXiakeManager::initInfo() {
  const auto take = [this](const Value& content) {
    // Stored before the event goes out, so that listeners can already read the new roster.
    infoPanel_.emplace(content);
    emit(EVENT_INFO_INIT);
  };
  PHPServer::getInstance().sendData(SERVICE_PANEL, {playerId()}, {.success = guard(take)});
}

void InfoXiakeManager::setCurStatus(Hill hill) {
  curStatus_ = hill;
  emit(EVENT_CHANGE_STATUS);
}

// Needs a roster, so call it only after EVENT_INFO_INIT.
int InfoXiakeManager::freePlaces() const {
  const InfoXiakePanel& roster = infoPanel_.value();
  // A total of 10 with 7 used leaves 3; a full or overfull hill, or a negative used count, gives
  // 0.
  const auto room = [](int total, int used) { return used >= 0 && total > used ? total - used : 0; };
  return curStatus_ == Hill::Front ? room(roster.hs_total_num, roster.hs_cur_num)
                                   : room(roster.qs_total_num, roster.qs_cur_num);
}
