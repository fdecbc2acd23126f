/*
 * Keeps two maps for each of four kinds of record: a plain one filled by a list answer, and a pool
 * that addStageOthers can seed and list answers add to. reqData either announces a list already
 * held or sends for it, then parses the answer and announces it. Whether a map exists, not whether
 * it has entries, tells if its list has arrived.
 */
#include "view/scene/rescuegirls/model/ChangeDataManager.h"

#include "ui/message/RCircleLoading.h"

namespace rescuegirls {
namespace {

Ref<ChangeDataManager>& current() {
  static Ref<ChangeDataManager> instance;
  return instance;
}

template <class Record, class KeyOf>
void fill(RecordMap<Record>& plain, RecordMap<Record>& pool, const Value& list, KeyOf keyOf) {
  // Made even for an empty list, so an empty answer counts as arrived and is not asked for again.
  // The pool keeps its entries: with 3 and 5 in it, a list of 5 and 8 leaves 3, 5 and 8, with 5
  // replaced. Each map gets its own record, so a change to one does not show in the other.
  plain.emplace();
  if (!pool) pool.emplace();
  for (const Value& element : list) {
    const auto record = make<Record>(element);
    (*plain)[keyOf(*record)] = record;
    (*pool)[keyOf(*record)] = make<Record>(element);
  }
}

template <class Record, class KeyOf>
void seed(RecordMap<Record>& pool, const Value& list, KeyOf keyOf) {
  // Unlike fill, this drops whatever the pool held before.
  pool.emplace();
  for (const Value& element : list) {
    const auto record = make<Record>(element);
    (*pool)[keyOf(*record)] = record;
  }
}

int npcKey(const VoNpc& record) { return record.user_npc_id; }
int skillKey(const VoSkill& record) { return record.systemSkillID; }
int petKey(const VoPetInfo& record) { return record.id; }

}  // namespace

ChangeDataManager& ChangeDataManager::getInstance() {
  Ref<ChangeDataManager>& instance = current();
  if (!instance) instance = make<ChangeDataManager>();
  return *instance;
}

void ChangeDataManager::dispose() {
  // Clearing current() may drop the last other reference, and members are still written after
  // that, so this one keeps the object alive to the end.
  const Ref<ChangeDataManager> self = this;
  Object::dispose();
  if (current() == self) current() = nullptr;
  diziHash = diziPqHash = std::nullopt;
  skillHash = skillPqHash = std::nullopt;
  xinfaHash = xinfaPqHash = std::nullopt;
  petHash = petPqHash = std::nullopt;
  isOnPk = false;
  forbition_wugong = 0;
}

bool ChangeDataManager::hasList(const std::string& type) const {
  // The plain maps are tested, not the pools, so seeding the pools does not stop a list from being
  // fetched.
  if (type == GIRLSERVICE_SETDIZIINIT) return diziHash.has_value();
  if (type == GIRLSERVICE_SETSKILLINIT) return skillHash.has_value();
  if (type == GIRLSERVICE_SETXINFAINIT) return xinfaHash.has_value();
  return petHash.has_value();
}

void ChangeDataManager::announce(const std::string& type) {
  if (type == GIRLSERVICE_SETDIZIINIT) return emit(DIZI_INIT);
  if (type == GIRLSERVICE_SETSKILLINIT) return emit(SKILL_INIT);
  if (type == GIRLSERVICE_SETXINFAINIT) return emit(XINFA_INIT);
  emit(PET_INIT);
}

void ChangeDataManager::reqData(const std::string& type, const Value::List& params) {
  if (type != GIRLSERVICE_SETDIZIINIT && type != GIRLSERVICE_SETPETINIT && type != GIRLSERVICE_SETSKILLINIT &&
      type != GIRLSERVICE_SETXINFAINIT)
    return;
  if (hasList(type)) return announce(type);
  RCircleLoading::send(type, params, {.success = guard([this, type](const Value& content) {
                                        // Parsing comes first so that listeners find the maps
                                        // filled.
                                        parse(type, content);
                                        announce(type);
                                      })});
}

void ChangeDataManager::parse(const std::string& type, const Value& content) {
  if (type == GIRLSERVICE_SETDIZIINIT) return fill(diziHash, diziPqHash, content["user_npc_info"], npcKey);
  if (type == GIRLSERVICE_SETSKILLINIT) return fill(skillHash, skillPqHash, content["skill"], skillKey);
  if (type == GIRLSERVICE_SETPETINIT) return fill(petHash, petPqHash, content["pet"], petKey);
  if (type != GIRLSERVICE_SETXINFAINIT) return;
  // Inner arts arrive as bare ids rather than records, so fill's steps are repeated here with the
  // id as key.
  xinfaHash.emplace();
  if (!xinfaPqHash) xinfaPqHash.emplace();
  for (const Value& id : content["xinfa"]) {
    (*xinfaHash)[id.toInt()] = make<VoXinfa>(id.toInt());
    (*xinfaPqHash)[id.toInt()] = make<VoXinfa>(id.toInt());
  }
}

void ChangeDataManager::addStageOthers(const Value& dizi, const Value& xinfa, const Value& skill, const Value& pet) {
  // The skill pool stands for all four: once it exists, none is seeded again.
  if (skillPqHash) return;
  seed(diziPqHash, dizi, npcKey);
  seed(skillPqHash, skill, skillKey);
  seed(petPqHash, pet, petKey);
  xinfaPqHash.emplace();
  for (const Value& id : xinfa) (*xinfaPqHash)[id.toInt()] = make<VoXinfa>(id.toInt());
}

}  // namespace rescuegirls
