/*
 * Holds the server's answer in one panel record and emits events when an answer arrives or the
 * random, chosen or stored lists change. send asks for the answer; the first one creates the
 * record and later ones update it in place. The queries read that record, and while there is none
 * they give empty, zero, null or false, except isCanSend, which gives true.
 */
#include "view/scene/menpaiJieyi/InfoMPJYManager.h"

#include <algorithm>

#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "model/tb/skill/MenPaiTb.h"
#include "server/PHPServer.h"
#include "view/scene/menpaiJieyi/InfoMPJYPanel.h"

namespace {

const std::vector<InfoMPJYNpc> kNone;

bool contains(const std::vector<int>& list, int id) { return std::ranges::find(list, id) != list.end(); }

// Up to `count` members of `from`, each drawn uniformly from what is left.
std::vector<int> draw(std::vector<int> from, int count) {
  // Works on its own copy and erases each drawn member, so the caller's list stays whole and no
  // position is drawn twice.
  std::vector<int> drawn;
  while (count-- > 0 && !from.empty()) {
    const int index = RTools::random(0, static_cast<int>(from.size()) - 1);
    drawn.push_back(from[index]);
    from.erase(from.begin() + index);
  }
  return drawn;
}

}  // namespace

InfoMPJYManager::InfoMPJYManager() = default;

InfoMPJYManager::~InfoMPJYManager() = default;

void InfoMPJYManager::setMenpaiId(int id) { menpaiTb = getTb<MenPaiTb>(id); }

void InfoMPJYManager::initInfo() { send(true); }

void InfoMPJYManager::reload() { send(false); }

void InfoMPJYManager::send(bool first) {
  PHPServer::getInstance().sendData(
      SERVICE_DIZI_LIST, {playerId(), menpaiTb ? menpaiTb->id : 0},
      {.success = guard([this, first](const Value& content) { takeAnswer(content, first); })});
}

void InfoMPJYManager::takeAnswer(const Value& content, bool first) {
  if (_infoPanel) {
    _infoPanel->update(content);
  } else {
    _infoPanel = make<InfoMPJYPanel>(content);
  }
  emit(first ? EVENT_INIT_INFO_COMPLETE : EVENT_RELOAD_INFO_COMPLETE);
}

// Fills randomList with complete sets first, one id of each kind per set, then with singles in the
// places left. RANDOM_MAX and the smallest group limit the sets: if RANDOM_MAX were 10, three
// kinds with 4, 2 and 5 members would give min(3, 2) = 2 sets, so 6 group ids and up to 4 singles.
void InfoMPJYManager::creatRandom() {
  randomList.clear();
  randomGroupNum = 0;
  if (!_infoPanel) return emit(EVENT_CREAT_RANDOM);
  const auto& kinds = _infoPanel->_groupKeyList;
  int sets = 0;
  // Avoids a division by zero; without kinds sets stays 0 and all places go to singles.
  if (!kinds.empty()) {
    sets = RANDOM_MAX / static_cast<int>(kinds.size());
    for (const int kind : kinds) sets = std::min(sets, static_cast<int>(_infoPanel->_groupList[kind].size()));
  }
  for (const int kind : kinds) {
    for (const int id : draw(_infoPanel->_groupList[kind], sets)) randomList.push_back(id);
  }
  const int singles = RANDOM_MAX - sets * static_cast<int>(kinds.size());
  for (const int id : draw(_infoPanel->_singleList, singles)) randomList.push_back(id);
  randomGroupNum = sets;
  emit(EVENT_CREAT_RANDOM);
}

// Walks the whole list, so among duplicate ids the last one wins. The pointer leads into the
// _houshanDizi vector and must not be kept across delNpc, which erases from it.
const InfoMPJYNpc* InfoMPJYManager::getNpc(int id) const {
  if (!_infoPanel) return nullptr;
  const InfoMPJYNpc* found = nullptr;
  for (const InfoMPJYNpc& npc : _infoPanel->_houshanDizi) {
    if (npc.id == id) found = &npc;
  }
  return found;
}

int InfoMPJYManager::exp() const { return _infoPanel ? _infoPanel->exp : 0; }

int InfoMPJYManager::volume() const { return _infoPanel ? _infoPanel->volume : 0; }

bool InfoMPJYManager::hasDizi() const { return getTotalDiziNum() > 0; }

int InfoMPJYManager::getTotalDiziNum() const { return static_cast<int>(getHoushanDiziList().size()); }

const std::vector<InfoMPJYNpc>& InfoMPJYManager::getHoushanDiziList() const {
  return _infoPanel ? _infoPanel->_houshanDizi : kNone;
}

bool InfoMPJYManager::hasRandom() const {
  if (!_infoPanel) return false;
  if (!_infoPanel->_singleList.empty()) return true;
  return std::ranges::all_of(_infoPanel->_groupKeyList,
                             [this](int kind) { return !_infoPanel->_groupList[kind].empty(); });
}

bool InfoMPJYManager::isGroupNpc(int sysId) const { return _infoPanel && contains(_infoPanel->_groupKeyList, sysId); }

int InfoMPJYManager::getGroupAdd() const { return _infoPanel ? _infoPanel->_groupAdd : 0; }

// A set needs an id from each kind, so the scarcest kind decides. With four ids, three of the
// first kind and one of the second, sets goes from 4 to 3 to 1; a kind without any gives 0.
int InfoMPJYManager::getGroupNumFromList(const std::vector<int>& ids) const {
  if (ids.empty() || !_infoPanel || _infoPanel->_groupKeyList.empty()) return 0;
  int sets = static_cast<int>(ids.size());
  for (const int kind : _infoPanel->_groupKeyList) {
    const auto& members = _infoPanel->_groupList[kind];
    sets = std::min(sets, static_cast<int>(std::ranges::count_if(ids, [&](int id) { return contains(members, id); })));
  }
  return sets;
}

// Ids that getNpc does not find add nothing, and an id listed twice counts twice.
int InfoMPJYManager::getNormalYiqiByIdList(const std::vector<int>& ids) const {
  int sum = 0;
  for (const int id : ids) {
    if (const InfoMPJYNpc* npc = getNpc(id)) sum += npc->exp_add;
  }
  return sum;
}

std::vector<std::string> InfoMPJYManager::getGroupNameList(bool autoColor) const {
  std::vector<std::string> names;
  if (!_infoPanel) return names;
  for (const int kind : _infoPanel->_groupKeyList) {
    const auto row = getTb<NPCTb>(kind);
    // A kind without a table row is left out, so there can be fewer names than kinds.
    if (!row) continue;
    names.push_back(autoColor ? RTools::replaceString("<font color = '$1$'>$2$</font>",
                                                      RTools::getTFColorHtml(row->colors), row->name())
                              : row->name());
  }
  return names;
}

// Works by exclusion: an id passes unless _notUseList holds it, even if no list knows it.
bool InfoMPJYManager::isCanSend(int id) const { return !_infoPanel || !contains(_infoPanel->_notUseList, id); }

void InfoMPJYManager::updateExp(int value) {
  if (_infoPanel) _infoPanel->exp = value;
  emit(EVENT_CHANGE_YIQI);
}

// Takes the ids out of the full list, the groups and the singles together, so that a later
// creatRandom cannot draw them. _groupKeyList keeps its kinds: once a group is empty, creatRandom
// forms no sets.
void InfoMPJYManager::delNpc(const std::vector<int>& ids) {
  if (_infoPanel) {
    std::erase_if(_infoPanel->_houshanDizi, [&](const InfoMPJYNpc& npc) { return contains(ids, npc.id); });
    for (auto& [kind, members] : _infoPanel->_groupList) {
      std::erase_if(members, [&](int id) { return contains(ids, id); });
    }
    std::erase_if(_infoPanel->_singleList, [&](int id) { return contains(ids, id); });
  }
  emit(EVENT_CHANGE_LIST);
}

void InfoMPJYManager::initChoseIdList() {
  _choseList.clear();
  emit(EVENT_CHANGE_CHOSE);
}

void InfoMPJYManager::setChoseID(int id, bool select) {
  // Erased in both cases, so an id chosen again is held once and moves to the end.
  std::erase(_choseList, id);
  if (select) _choseList.push_back(id);
  emit(EVENT_CHANGE_CHOSE);
}

bool InfoMPJYManager::getTequan() const { return _infoPanel && _infoPanel->tequan == 1; }

void InfoMPJYManager::setTequan(bool open) {
  if (_infoPanel) _infoPanel->tequan = open ? 1 : 0;
}
