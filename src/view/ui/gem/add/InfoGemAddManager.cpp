/*
 * Fetches the tab's data, holds the player's choice and carries out the removal of a gem. The
 * constructor sends two requests whose answers may come in either order; each stores its part, and
 * the second one groups everything and emits EVENT_INIT_INFO. Until then the grouped lists in
 * infoPanel are empty. A removal alters the local data only once the server has confirmed it.
 */
#include "view/ui/gem/add/InfoGemAddManager.h"

#include <algorithm>

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/message/RCircleLoading.h"

namespace {

constexpr uint32_t kTextTakeOutFailed = 23011;
constexpr uint32_t kTextTakenOut = 23012;

}  // namespace

InfoGemAddManager::InfoGemAddManager() : infoPanel(make<InfoGemAddPanel>()) {
  PHPServer& server = PHPServer::getInstance();
  server.sendData(kNpcs, {playerId()}, {.success = guard([this](const Value& content) {
                                          RCircleLoading::close();
                                          infoPanel->setNpcList(content);
                                          answered();
                                        })});
  server.sendData(kPage, {playerId(), 0}, {.success = guard([this](const Value& content) {
                                             RCircleLoading::close();
                                             infoPanel->zhuizhi_num = content["zhuizhi_num"].toInt();
                                             // A list absent from the answer leaves its data as it
                                             // was: no pieces, or every gem kind at a count of 0.
                                             if (content.has("matter")) infoPanel->setEquipList(content["matter"]);
                                             if (content.has("gem")) infoPanel->setGemList(content["gem"]);
                                             answered();
                                           })});
}

void InfoGemAddManager::answered() {
  if (++answers_ != 2) return;
  infoPanel->initInfo();
  emit(EVENT_INIT_INFO);
}

void InfoGemAddManager::setHole(InfoEquip& piece, int from, int to) {
  auto& holes = piece.matterTb->gems;
  // Only the first match changes, so of two equal gems in a piece one stays. Without a match the
  // piece is left as it is.
  const auto hole = std::find(holes.begin(), holes.end(), from);
  if (hole != holes.end()) *hole = to;
}

void InfoGemAddManager::downGem(Ref<InfoGem> gem) {
  if (!gem || !infoSelectEquip) return;
  infoSelectGem = gem;
  // The answer changes the piece and the gem that were sent, whatever is chosen by then.
  const Ref<InfoEquip> piece = infoSelectEquip;
  const auto done = guard([this, piece, gem](const Value& content) {
    if (content["result"].toInt() != 1) return RAlert::floatMsg(Lan::t(kTextTakeOutFailed));
    RAlert::floatMsg(Lan::t(kTextTakenOut));
    // The hole is emptied before updateHasGem, which reads the holes to decide the wearer's mark.
    // EVENT_DOWN_GEM is held back if another piece has been chosen meanwhile, but the gem list
    // event goes out regardless, since the count has changed.
    setHole(*piece, gem->sysMatterId, MatterTb::kEmptyHole);
    infoPanel->addGem(*gem);
    infoSelectGem = gem;
    if (infoSelectEquip == piece) emit(EVENT_DOWN_GEM);
    infoPanel->updateHasGem(*piece);
    emit(EVENT_UPDATE_GEM_LIST);
  });
  RCircleLoading::send(kTakeOut, {playerId(), piece->id, piece->positionId, gem->sysMatterId}, {.success = done});
}
