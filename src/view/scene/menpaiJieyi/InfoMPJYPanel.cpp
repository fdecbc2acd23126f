/*
 * Copies the recommendation's answer into plain fields, with the group held twice: a vector for
 * the answer's order, since the map sorts by template id.
 */
#include "view/scene/menpaiJieyi/InfoMPJYPanel.h"

#include "platform/data/Strings.h"

void InfoMPJYPanel::update(const Value& content) {
  _houshanDizi.clear();
  for (const Value& entry : content["houshan_dizi"]) _houshanDizi.emplace_back(entry);

  _groupKeyList.clear();
  _groupList.clear();
  _groupAdd = 0;
  // When the group is no object, the bonus stays 0 and both containers stay empty.
  if (const Value& group = content["group"]; group.isObject()) {
    _groupAdd = group["add"].toInt();
    for (const auto& [key, ids] : group["list"].entries()) {
      const int kind = Value(key).toInt();
      _groupKeyList.push_back(kind);
      _groupList[kind] = ids.toInts();
    }
  }
  _singleList = content["single"].toInts();
  _notUseList = content["unReceive"].toInts();
  exp = content["exp"].toInt();
  volume = content["volume"].toInt();
  tequan = content["tequan"].toInt();
}
