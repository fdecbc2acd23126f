// An applicant's row, with the buttons to agree and to refuse.
#pragma once

#include <functional>

#include "view/ui/friend/StrangerRow.h"

class ApplyItem : public StrangerRow {
 public:
  using Handler = std::function<void(const FriendRecord& applicant, bool agreed)>;

  ApplyItem(Ref<CBigImages> sheet, Handler answer) : StrangerRow(std::move(sheet)), answer_(std::move(answer)) {}

 private:
  void fill(const FriendRecord& player) override;

  Handler answer_;
};
