/*
 * Holds the disciple screen's data and loads it list by list. startInitData asks the server unless
 * loaded_ has the list, parse files the answer into the maps, and an event then tells the views to
 * read them. DiziList::Base fills the maps of the line-up and of the disciples' skills and
 * equipment, so the bonus checks and moveDizi need it loaded first. DicZhenwei maps a position to
 * an npc id and must agree with the position field of the disciples; moveDizi changes both
 * together.
 */
#include "view/ui/dizi/data/DiziDataManager.h"

#include <algorithm>

#include "core/rtools/Values.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/message/RCircleLoading.h"
#include "view/ui/dizi/data/LineupPositions.h"

namespace {

constexpr size_t kStarRiseSlots = 4;

struct Source {
  const char* request;
  EventType<> event;
};

// In the order of DiziList.
constexpr Source kSources[] = {
    {"DiziService.getInfo", DiziEvents::DATA_INZHENWEI_DIZILIST_LOADED},
    {"DiziService.getUnfightDizi", DiziEvents::DATA_OUTZHENWEI_DIZILIST_LOADED},
    {"DiziService.getUnusedSkill", DiziEvents::DATA_SKILLLIST_LOADED},
    {"DiziService.getUnusedZhuangbei", DiziEvents::DATA_EQUIPLIST_LOADED},
    {"DiziService.getUnusedXinfa", DiziEvents::DATA_XINFALIST_LOADED},
    {"DiziService.getFormationDizi", DiziEvents::DIZISERVICE_GETFORMATIONDIZI},
};

// The enum's value is the index, so a new list needs its row at the same place in kSources.
const Source& sourceOf(DiziList list) { return kSources[static_cast<int>(list)]; }

// Files a record of each object under one of the object's keys. False when there was none.
template <class T>
bool file(HashMap<int, Ref<T>>& map, const Value& objects, const char* key) {
  bool any = false;
  for (const Value& object : objects) {
    if (!RTools::IsNotNull(object)) continue;
    map.add(object[key].toInt(), make<T>(object));
    any = true;
  }
  return any;
}

int firstOf(const std::vector<int>& numbers) { return numbers.empty() ? 0 : numbers.front(); }

template <class Test>
bool holds(const InfoDiziMatch& match, Test passes) {
  // Without ids kAll passes and kAny fails, as all_of is true and any_of false for an empty range.
  // A type that is neither fails.
  if (match.type == InfoDiziMatch::kAll) return std::ranges::all_of(match.idList, passes);
  return match.type == InfoDiziMatch::kAny && std::ranges::any_of(match.idList, passes);
}

}  // namespace

void DiziDataManager::dispose() {
  Object::dispose();
  // A fresh DiziCache overwrites the base part, so a field added there is reset too. loaded_ has
  // to be cleared with it, or load would announce emptied maps as ready.
  static_cast<DiziCache&>(*this) = {};
  loaded_.clear();
  shownPosition_ = 1;
}

void DiziDataManager::startInitData(DiziList list) { load(list, sourceOf(list).event); }

// Loads the same list as DiziList::Others does, but under another event, so listeners to that
// list's usual event aren't called.
void DiziDataManager::getUnFightDizi() { load(DiziList::Others, DiziEvents::DATA_GOLD_QIXIA_LOADED); }

void DiziDataManager::load(DiziList list, EventType<> announcement) {
  // A loaded list is announced from within this call, so callers must listen before they ask.
  if (loaded_.contains(list)) return emit(announcement);
  const auto onAnswer = guard([=, this](const Value& content) {
    // Two requests for one list can be under way together. The second answer isn't filed once the
    // first has been, which keeps it from undoing changes made in between, such as a move. The
    // event follows either way, even when nothing was filed.
    if (!loaded_.contains(list) && parse(list, content)) loaded_.insert(list);
    emit(announcement);
  });
  if (list == DiziList::Base) {
    PHPServer::getInstance().sendData(sourceOf(list).request, {playerId()}, {.success = onAnswer});
  } else {
    RCircleLoading::send(sourceOf(list).request, {playerId()}, {.success = onAnswer});
  }
}

bool DiziDataManager::parse(DiziList list, const Value& content) {
  switch (list) {
    // Others and Cheering count as loaded only if at least one disciple came, so an empty answer
    // is asked for again next time. For the other lists an answer that isn't null is enough.
    case DiziList::Others: return file(DicDizis, content["dizi"], "id");
    case DiziList::Cheering: return file(DicFormationDizi, content["dizi"], "id");
    case DiziList::Base:
      if (!content.isNull()) parseBase(content);
      break;
    case DiziList::Skills: file(DicSkills, content, "system_skill_id"); break;
    case DiziList::Equips: file(DicEquips, content, "id"); break;
    case DiziList::Xinfas:
      for (const int id : content.toInts()) DicXinfas.add(id, InfoDiziXinfa::fromId(id));
      break;
  }
  return !content.isNull();
}

void DiziDataManager::parseBase(const Value& content) {
  copyColumns(content, CopyRule::Direct,
              {{"alliance_level", alliance_level},
               {"zm_id", zm_id},
               {"dizi_count", numDizi},
               {"houshan_dizi_count", houshan_numDizi},
               {"xinjing", xinjing},
               {"xinjing_gold", xinjing_gold},
               {"gold_dizi_rate", gold_need_num}});
  tequan_level = content["tequan_level"].toInt() > 0;

  UserDataManager& player = UserDataManager::getInstance();
  // These figures go into the player's own data and not into this cache, so dispose leaves them
  // alone.
  copyColumns(content["recruit_resource"], CopyRule::Present,
              {{"resource1", player.xiahunGreen},
               {"resource2", player.xiahunBlue},
               {"resource3", player.xiahunPurple},
               {"resource4", player.xiahunOrange},
               {"resource5", player.xiahunRed}});

  file(DicDizis, content["dizi"], "id");
  // Builds the index from position to id, which needs DicDizis filled first. Position 0 means
  // outside the line-up and gets no entry.
  for (const auto& [id, disciple] : DicDizis.dic()) {
    if (disciple->position > 0) DicZhenwei.add(disciple->position, id);
  }
  file(DicPet, content["pet"], "pet_position");
  file(DicDiziPlugin, content["dizi_info"], "user_npc_id");
}

void DiziDataManager::dropFreeLists() {
  // Both halves are needed: with the maps cleared but the lists still marked as loaded, load would
  // announce them empty instead of asking the server.
  for (const DiziList list : {DiziList::Skills, DiziList::Equips, DiziList::Xinfas}) loaded_.erase(list);
  DicSkills.clear();
  DicEquips.clear();
  DicXinfas.clear();
}

void DiziDataManager::refineGoldGrowRate(SuccessHandler callback) {
  Value::List params{playerId(), currNpcID};
  // The request carries four slots whatever costDizi holds: two ids are followed by 0 and 0, and a
  // fifth would be left out.
  for (size_t i = 0; i < kStarRiseSlots; ++i) params.emplace_back(i < costDizi.size() ? costDizi[i] : 0);
  RCircleLoading::send(DIZISERVICE_REFINEGOLDGROWRATE, params, {.success = std::move(callback)});
}

Ref<InfoDiziNpc> DiziDataManager::findDizi(int npcID) const {
  // An id present in both maps gives the record from DicDizis.
  return DicDizis.contain(npcID) ? DicDizis.getValue(npcID) : DicFormationDizi.getValue(npcID);
}

void DiziDataManager::showDizi(const DiziEvents::Shown& shown) {
  // Set before the event, so that listeners can already read the new id here.
  currNpcID = shown.npcID;
  emit(DiziEvents::CHANGE_SHOW_DIZI, shown);
}

void DiziDataManager::moveDizi(int npcID, int position) {
  const Ref<InfoDiziNpc> mover = DicDizis.getValue(npcID);
  if (!mover) return;
  const auto place = [this](InfoDiziNpc& disciple, int at) {
    disciple.position = at;
    if (at > 0) DicZhenwei.add(at, disciple.npcID);
  };
  // The occupant is looked up before anything changes, then trades places with the mover. If A
  // goes from 1 to 2, where B stands, position 1 is freed, B is entered there and A at 2. If A
  // comes from outside, his old position is 0: B gets 0 and loses his entry, as A's replaces it.
  const Ref<InfoDiziNpc> displaced = DicDizis.getValue(DicZhenwei.getValue(position));
  DicZhenwei.remove(mover->position);
  if (displaced) place(*displaced, mover->position);
  place(*mover, position);
}

int DiziDataManager::diziZhenwei() {
  // A recorded 0, for a disciple outside the line-up, is kept. A recorded position that nobody
  // holds gives way to the lowest occupied one, which is recorded in turn: with 1 recorded and
  // only 2 and 3 held, the result is 2. With an empty line-up the old number comes back, so a
  // result above 0 doesn't prove that somebody stands there.
  if (shownPosition_ == 0 || DicZhenwei.contain(shownPosition_)) return shownPosition_;
  for (int position = 1; position <= kLineupSize; ++position) {
    if (DicZhenwei.contain(position)) return shownPosition_ = position;
  }
  return shownPosition_;
}

std::vector<Ref<InfoDiziNpc>> DiziDataManager::getNoLineupList() const {
  auto list = DicDizis.valueList();
  std::erase_if(list, [](const auto& disciple) { return disciple->position >= 1; });
  // Descending by pairs puts gold quality first and zhanli second: a gold disciple with 100
  // precedes another with 900. Equal ones keep the order of the map's list.
  std::ranges::stable_sort(list, std::greater{}, [](const auto& disciple) {
    return std::pair(disciple->colors == InfoDiziNpc::kGoldQuality, disciple->zhanli());
  });
  return list;
}

std::vector<Ref<InfoDiziEquip>> DiziDataManager::getEquipListArray(int type) const {
  auto list = DicEquips.valueList();
  // Type 0 keeps all the equipment.
  std::erase_if(list, [&](const auto& item) { return type != 0 && item->matterType != type; });
  return list;
}

std::map<int, bool> DiziDataManager::parseBuffByDiziID(int npcID) const {
  std::map<int, bool> inForce;
  const Ref<InfoDiziNpc> disciple = findDizi(npcID);
  if (!disciple) return inForce;
  // For these conditions the reply brings the verdict itself, the first number of is_matchList; an
  // empty list counts as not in force.
  const auto trustServer = [&](const InfoDiziNpc::Matches& matches) {
    for (const auto& match : matches) inForce[match.buff_id] = firstOf(match.is_matchList) > 0;
  };

  // The order matters: of several conditions on one bonus, the last decides.
  const bool fights = validateMyselfOnZhenwei(npcID);
  for (const auto& match : disciple->match_dizi) {
    // Companions count only while the disciple himself is in the line-up; outside it, each id
    // tested fails.
    inForce[match.buff_id] = holds(match, [&](int id) { return fights && validateSysNPCIDInZhenwei(id); });
  }
  for (const auto& match : disciple->match_skill) {
    inForce[match.buff_id] = validateNpcPluginSkill(firstOf(match.idList), npcID);
  }
  trustServer(disciple->match_attr);
  for (const auto& match : disciple->match_equip) {
    // Skipped without a verdict, so one reached above for the same bonus stands; holds would pass
    // an empty kAll.
    if (match.idList.empty()) continue;
    inForce[match.buff_id] = holds(match, [&](int id) { return validateEquipInNpc(id, npcID); });
  }
  trustServer(disciple->match_pet);
  // The first id serves as the least rate needed: with 3, a rate of 3 or 4 meets it and 2 doesn't.
  for (const auto& match : disciple->match_rate) inForce[match.buff_id] = firstOf(match.idList) <= disciple->rate;
  trustServer(disciple->match_xilian_1);
  trustServer(disciple->match_xilian_2);
  trustServer(disciple->match_pet_2);
  return inForce;
}

bool DiziDataManager::validateMyselfOnZhenwei(int npcID) const {
  return std::ranges::any_of(DicZhenwei.dic(), [&](const auto& place) { return place.second == npcID; });
}

bool DiziDataManager::validateSysNPCIDInZhenwei(int systemNpcID) const {
  // DicZhenwei stores npcIDs, while the condition names a systemNpcID, hence the way through
  // DicDizis for each place.
  return std::ranges::any_of(DicZhenwei.dic(), [&](const auto& place) {
    const auto disciple = DicDizis.getValue(place.second);
    return disciple && disciple->systemNpcID == systemNpcID;
  });
}

bool DiziDataManager::validateNpcPluginSkill(int skillNode, int npcID) const {
  // Looks among the skills on this one disciple; without a record of them the answer is no.
  const auto body = DicDiziPlugin.getValue(npcID);
  return body &&
         std::ranges::any_of(body->skillList, [&](const auto& skill) { return skill->systemSkillNode == skillNode; });
}

bool DiziDataManager::validateEquipInNpc(int sysMatterID, int npcID) const {
  const auto body = DicDiziPlugin.getValue(npcID);
  return body &&
         std::ranges::any_of(body->equipList, [&](const auto& item) { return item->sysMatterID == sysMatterID; });
}
