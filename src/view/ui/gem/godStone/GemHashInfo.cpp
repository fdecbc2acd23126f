/*
 * Both tables point at the same gem records, so a count set by type in setGemList or changed by id
 * in addCount shows in either.
 */
#include "view/ui/gem/godStone/GemHashInfo.h"

void GemHashInfo::init() {
  dispose();
  gemTypeList = GemKinds::read();
  for (const auto& [type, kinds] : gemTypeList) {
    for (const auto& gem : kinds) gemList[gem->sysMatterId] = gem;
  }
}

void GemHashInfo::setGemList(const Value& rows) { GemKinds::setOwned(gemTypeList, rows); }

void GemHashInfo::addCount(int id, int change) {
  if (const auto found = gemList.find(id); found != gemList.end()) found->second->ownNum += change;
}

void GemHashInfo::dispose() {
  gemTypeList.clear();
  gemList.clear();
}
