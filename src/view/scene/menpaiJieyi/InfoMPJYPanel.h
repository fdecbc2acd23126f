// The brotherhood's recommendation for one sect: the back hill, the group with its bonus for each complete set, the
// disciples recommended outside it, and those the sect refuses.
#pragma once

#include <map>
#include <vector>

#include "platform/base/Ref.h"
#include "view/scene/menpaiJieyi/InfoMPJYNpc.h"

struct InfoMPJYPanel : RefCounted {
  explicit InfoMPJYPanel(const Value& content) { update(content); }

  // Every list is emptied and filled again from the answer.
  void update(const Value& content);

  int exp = 0;
  int volume = 0;
  int tequan = 0;
  std::vector<InfoMPJYNpc> _houshanDizi;
  std::vector<int> _groupKeyList;              // Template ids, in the answer's order.
  std::map<int, std::vector<int>> _groupList;  // Disciple ids by template id.
  int _groupAdd = 0;
  std::vector<int> _singleList;
  std::vector<int> _notUseList;
};
