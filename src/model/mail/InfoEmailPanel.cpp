/*
 * Splits a mail answer into player mail and announcements, removes rows from the former, and
 * checks the latter against the read marks.
 */
#include "model/mail/InfoEmailPanel.h"

#include <algorithm>

#include "model/mail/InfoEmailManager.h"

InfoEmailPanel::InfoEmailPanel(const Value& answer) {
  for (const Value& entry : answer["user"]) userList.push_back(make<InfoEmailListSingle>(entry, false));
  for (const Value& entry : answer["sys"]) sysList.push_back(make<InfoEmailListSingle>(entry, true));
  // Stable, so both groups keep the order of the answer. Rows are arranged only here; a later
  // change of can_receive does not move them.
  std::ranges::stable_partition(userList,
                                [](const auto& row) { return row->can_receive == InfoEmailListSingle::kWaiting; });
}

void InfoEmailPanel::delUserId(int id) {
  const auto found = std::ranges::find_if(userList, [id](const auto& row) { return row->id == id; });
  if (found != userList.end()) userList.erase(found);
}

InfoEmailPanel::Rows InfoEmailPanel::delUserList(int start, int count) {
  // Both ends are clamped: with 10 rows, start 8 and count 5 take rows 8 and 9, and a start past
  // the end takes none.
  const auto at = [this](int index) { return userList.begin() + std::clamp<int>(index, 0, userList.size()); };
  Rows removed(at(start), at(start + count));
  userList.erase(at(start), at(start + count));
  return removed;
}

bool InfoEmailPanel::hasNewSys(const InfoEmailManager& file) const {
  // An announcement never opened has mark 0, and one sent again with a later time counts as new.
  return std::ranges::any_of(sysList, [&](const auto& row) { return row->time > file.getSys(row->id); });
}
