// The mail list of one opening of the mail box.
#pragma once

#include <vector>

#include "model/mail/InfoEmailListSingle.h"

class InfoEmailManager;

struct InfoEmailPanel : RefCounted {
  using Rows = std::vector<Ref<InfoEmailListSingle>>;

  explicit InfoEmailPanel(const Value& answer);

  void delUserId(int id);
  // Removes at most `count` rows from index `start` on, and gives them.
  Rows delUserList(int start, int count);
  bool hasNewSys(const InfoEmailManager& file) const;

  Rows userList;  // Mail with attachments waiting comes first.
  Rows sysList;
};
