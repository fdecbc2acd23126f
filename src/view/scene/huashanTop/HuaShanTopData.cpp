/*
 * Turns the ladder's login reply into plain records and passes them to the attached observers.
 * changeData() is the way in: it rewrites the whole state first and then tells the observers, so
 * each of them sees one complete answer.
 */
#include "view/scene/huashanTop/HuaShanTopData.h"

#include <algorithm>

#include "view/scene/huashanTop/HuashanSubject.h"

// Keeps the order and drops null rows: a, null, b gives a, b. A value that is not a list gives an
// empty result.
std::vector<Value> presentRows(const Value& rows) {
  std::vector<Value> present;
  if (!rows.isList()) return present;
  for (const Value& row : rows) {
    if (!row.isNull()) present.push_back(row);
  }
  return present;
}

void LfData::update(const Value& reply) {
  pk_num = reply["pk_num"].toInt();
  cd_time = reply["cd_time"].toInt();
  last_rank = reply["last_rank"].toInt();
  is_receive = reply["is_receive"].toInt();
  power = reply["power"].toInt();
  is_cd = reply["is_cd"].toInt();
}

void BotData::update(const Value& reply) {
  rank = reply["rank"].toInt();
  getaward_time_left = reply["getaward_time_left"].toInt();
  drop = reply["drop"];
  cur_box = reply["cur_box"].toInt();
  // The lists are emptied before refilling, so nothing of the previous answer stays when the new
  // one brings fewer rows or none.
  award_range.clear();
  if (reply.has("award_range")) award_range = reply["award_range"].toList();
  report.clear();
  for (const Value& row : reply["report"]) report.emplace_back(row);
}

InfoHuashanTopRank::InfoHuashanTopRank(const Value& row)
    : fromRank(row["from_rank"].toInt()), toRank(row["to_rank"].toInt()), boxType(row["box_type"].toInt()) {
  for (const Value& entry : row["award"]) awardList.emplace_back(entry);
}

void HuaShanTopData::update(const Value& reply) {
  lf_data.update(reply);
  bot_data.update(reply);
  npc_data.clear();
  for (const Value& row : reply["top10"]) npc_data.emplace_back(row);
  if (reply["opponent"].isContainer() && !reply["opponent"].empty()) {
    // Two bare pieces between the best ranks and the opponents.
    npc_data.resize(npc_data.size() + 2);
    for (const Value& row : reply["opponent"]) npc_data.emplace_back(row);
  }
  // At least one blank piece closes the cliff unless the list already has six or more entries,
  // when one is added: ten best and three opponents give 10 + 2 + 3 + 1 = 16, while two best and
  // no opponents are padded to 6.
  if (npc_data.size() < kLeastEntries) {
    npc_data.resize(kLeastEntries);
  } else {
    npc_data.emplace_back();
  }
}

// Takes out the first match and ignores an observer that is not attached.
void HuashanSubject::remove(IObserver& observer) {
  const auto found = std::find(observers_.begin(), observers_.end(), &observer);
  if (found != observers_.end()) observers_.erase(found);
}

void HuashanSubject::notice() {
  // A copy: an observer may attach another while it is told.
  const std::vector<IObserver*> observers = observers_;
  // An observer removed during this round is still told in it, so it must stay alive until the
  // round ends.
  for (IObserver* observer : observers) observer->update(data_);
}

void HuashanSubject::changeData(const Value& reply) {
  data_.update(reply);
  notice();
}

// The observers are not owned, so this just forgets them; views must be attached again for the
// next visit.
void HuashanSubject::dispose() {
  observers_.clear();
  data_ = HuaShanTopData();
}
