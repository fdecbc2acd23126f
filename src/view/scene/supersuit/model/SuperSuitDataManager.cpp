/*
 * Sends the furnace's requests, turns the answers into typed lists and announces them. sendEvents
 * pairs each request with a reader and an event; the reader stores its result before the event
 * goes out, so a listener can use the getters at once. An empty optional means that no answer has
 * come, which differs from an answer without entries. dispose empties everything, and that is what
 * makes the next visit ask again.
 */
#include "view/scene/supersuit/model/SuperSuitDataManager.h"

#include "model/tb/TbResourceManager.h"
#include "server/PHPServer.h"
#include "ui/message/RCircleLoading.h"
#include "view/scene/supersuit/model/StoneDataManger.h"

namespace {

// Far more than any bag holds: an absurd count of units from a server stops here rather than filling the memory.
constexpr int kMostEntries = 10'000;

}  // namespace

void SuperSuitDataManager::sendEvents(const std::string& request, const Value::List& params) {
  const auto ask = [&](EventType<> event, void (SuperSuitDataManager::*read)(const Value&), bool busy) {
    const auto onAnswer = guard([this, event, read](const Value& content) {
      (this->*read)(content);
      emit(event);
    });
    if (busy) return RCircleLoading::send(request, params, {.success = onAnswer});
    PHPServer::getInstance().sendData(request, params, {.success = onAnswer});
  };
  if (request == FURNACESERVICE_GETINFO) {
    if (initInfo_) return emit(kInfoLoaded);
    ask(kInfoLoaded, &SuperSuitDataManager::readInfo, false);
  } else if (request == FURNACESERVICE_MELTINIT) {
    if (rlUpdateDic_) return emit(kMeltListLoaded);
    ask(kMeltListLoaded, &SuperSuitDataManager::readMeltList, true);
  } else if (request == FURNACESERVICE_SUITINIT) {
    ask(kSuitListLoaded, &SuperSuitDataManager::readSuitList, true);
  } else if (request == FURNACESERVICE_REDUCEINIT) {
    ask(kRestoreListLoaded, &SuperSuitDataManager::readRestoreList, true);
  }
}

void SuperSuitDataManager::readInfo(const Value& content) {
  // A second reading refills the same object, so a Ref taken from initInfo() stays current, while
  // the HuoluData inside it are replaced.
  if (!initInfo_) initInfo_ = make<SuitInitInfoData>(Value());
  initInfo_->update(content);
  get_blood_cost_ = content["get_blood_cost"];
  StoneDataManger& stones = StoneDataManger::getInstance();
  stones.updateXuePo(content["blood_resource"]);
  stones.updateYuanshi(content["furnstone"]);
  stones.updateJingShi(content["matterstone"]);
  stones.updateShenfu(content["shenfu"]);
}

void SuperSuitDataManager::readMeltList(const Value& content) {
  // An answer without entries still leaves a list here, so it counts as loaded and is not asked
  // for again.
  if (!rlUpdateDic_) rlUpdateDic_.emplace();
  rlUpdateDic_->clear();
  // One counter runs through both lists, which keeps index_id unique: after 2 pieces, a stack of 3
  // units takes 3, 4 and 5.
  int next = 0;
  for (const Value& entry : content["zhuangbei"]) {
    auto piece = make<InfoMatterFDZS>(entry);
    piece->updateTb(piece->sys_matter_id);
    piece->index_id = ++next;
    piece->color_sort = InfoMatterFDZS::kEquipment;
    rlUpdateDic_->add(piece->index_id, piece);
  }
  for (const Value& stack : content["matter"]) {
    if (stack.empty()) continue;
    // One row for all the units of a stack.
    const auto row = getTb<MatterTb>(stack["sys_matter_id"].toInt());
    const int units = stack.has("own_num") ? stack["own_num"].toInt() : 1;
    // The limit applies to next, which already counts the pieces. A count of 0 or less adds
    // nothing.
    for (int unit = 0; unit < units && next < kMostEntries; ++unit) {
      auto copy = make<InfoMatterFDZS>(stack);
      copy->setTb(row);
      // The copy has just read the count of the whole stack, but it stands for a single unit.
      copy->own_num = 1;
      copy->color_sort = InfoMatterFDZS::kMaterial;
      copy->index_id = ++next;
      rlUpdateDic_->add(copy->index_id, copy);
    }
  }
}

void SuperSuitDataManager::readSuitList(const Value& content) {
  if (!zhuangbeiList_) zhuangbeiList_.emplace();
  zhuangbeiList_->clear();
  for (const Value& group : content["matter"]) {
    // A group that is not a list still takes its place, empty, so the groups after it keep their
    // positions.
    PieceList& pieces = zhuangbeiList_->emplace_back();
    if (!group.isList()) continue;
    for (const Value& entry : group) pieces.push_back(make<InfoForgeMatter>(entry));
  }
}

void SuperSuitDataManager::readRestoreList(const Value& content) {
  if (!restoreList_) restoreList_.emplace();
  restoreList_->clear();
  for (const Value& entry : content["matter_info"]) {
    auto piece = make<InfoForgeMatter>(entry);
    restoreList_->add(piece->id, piece);
  }
}

void SuperSuitDataManager::removeEquip(int pieceId) {
  if (!zhuangbeiList_) return;
  for (PieceList& group : *zhuangbeiList_) {
    const auto found = std::ranges::find(group, pieceId, [](const Ref<InfoForgeMatter>& piece) { return piece->id; });
    if (found == group.end()) continue;
    group.erase(found);
    return;
  }
}

void SuperSuitDataManager::removeMelted(int indexId) {
  // The remaining entries are not renumbered, so an index_id taken before a melt still finds its
  // entry.
  if (rlUpdateDic_) rlUpdateDic_->remove(indexId);
}

void SuperSuitDataManager::dispose() {
  Object::dispose();
  initInfo_.reset();
  rlUpdateDic_.reset();
  zhuangbeiList_.reset();
  restoreList_.reset();
  get_blood_cost_ = Value();
}
