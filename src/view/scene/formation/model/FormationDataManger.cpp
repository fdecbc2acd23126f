/*
 * Asks the server for formations, disciples and candidates, and keeps the answers for the panels
 * to share. Every loader goes through `load`, which stores an answer before it raises the event,
 * so a listener can read the new data at once. Formation records are held by id, and `markInUse`
 * keeps their flags in step with `nowID`.
 */
#include "view/scene/formation/model/FormationDataManger.h"

#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "platform/data/Strings.h"
#include "ui/message/RCircleLoading.h"

void FormationDataManger::dispose() {
  Object::dispose();
  // Back to the defaults, `isDiziDirty` among them, so the next visit asks for the disciples
  // again.
  static_cast<FormationData&>(*this) = {};
}

void FormationDataManger::load(EventType<> event, const Value::List& params, std::function<void(const Value&)> read) {
  const auto onAnswer = guard([=, this](const Value& content) {
    read(content);
    emit(event);
  });
  RCircleLoading::send(std::string(event.name), params, {.success = onAnswer});
}

void FormationDataManger::loadFormations() {
  load(kFormationsLoaded, {playerId()}, [this](const Value& content) { readFormations(content); });
}

void FormationDataManger::loadDisciples() {
  if (!isDiziDirty) return emit(kDisciplesLoaded);
  load(kDisciplesLoaded, {playerId()}, [this](const Value& content) {
    diziList = toRecords<DiziData>(content["list"]);
    isDiziDirty = false;
  });
}

void FormationDataManger::loadCandidates(int formationId, int position) {
  load(kCandidatesLoaded, {playerId(), formationId, position},
       [this](const Value& content) { mathDiziList = toRecords<MatchDiziData>(content["list"]); });
}

void FormationDataManger::readFormations(const Value& content) {
  fuzhu_percent = content["fuzhu_percent"].toNumber();
  serach_need_wuhun = content["serach_need_wuhun"].toInt();
  addExp = splitInts(content["dizi_add_exp"].toString(), "|");
  // An empty list keeps the formations already held, and on the first answer still leaves a map,
  // which tells "none opened" from "not loaded". A list with entries replaces them all.
  if (!openFormationDic || !content["all_formation"].empty()) openFormationDic.emplace();
  for (const Value& entry : content["all_formation"]) store(make<OpenFormation>(entry));
  // Last, because it walks the records stored just above.
  markInUse(content["now_id"].toInt());
}

FormationList FormationDataManger::formations() const {
  return openFormationDic ? openFormationDic->valueList() : FormationList();
}

void FormationDataManger::store(const Ref<OpenFormation>& formation) {
  if (!openFormationDic) openFormationDic.emplace();
  openFormationDic->add(formation->id, formation);
}

void FormationDataManger::markInUse(int formationId) {
  nowID = formationId;
  for (const auto& formation : formations()) formation->is_open = formation->id == nowID;
}

int FormationDataManger::studyExpOf(int quality) const {
  // Quality counts from 1: with `addExp` {10, 20}, quality 2 gives 20, while 0 and 3 give 0.
  return quality >= 1 && quality <= std::ssize(addExp) ? addExp[quality - 1] : 0;
}
