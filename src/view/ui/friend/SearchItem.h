// A candidate's row, with the button that invites him.
#pragma once

#include <functional>

#include "view/ui/friend/StrangerRow.h"

class SearchItem : public StrangerRow {
 public:
  using Handler = std::function<void(SearchItem&)>;

  // Without a handler there is no invite button.
  SearchItem(Ref<CBigImages> sheet, Handler invite) : StrangerRow(std::move(sheet)), invite_(std::move(invite)) {}

  // Puts the "invited" mark in place of the button.
  void showImg();

 private:
  void fill(const FriendRecord& player) override;

  Handler invite_;
  Ref<DisplayObject> button_;
};
