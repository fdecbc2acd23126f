// The content of one opening of the friends panel: its three tabs and their requests.
#pragma once

#include <vector>

#include "ui/list/RPageMovePanel.h"
#include "view/ui/friend/ApplyItem.h"
#include "view/ui/friend/FriendItem.h"
#include "view/ui/friend/FriendSearchBar.h"
#include "view/ui/friend/NullShowPanel.h"
#include "view/ui/friend/SearchItem.h"

class PlayerMenu;
class RTabListPanel;

class FriendsPage : public RSprite {
 public:
  explicit FriendsPage(Ref<CBigImages> sheet);
  void dispose() override;

 private:
  void buildLists();
  Ref<PageCell> makeStrangerRow();
  void chooseTab(FriendTab tab);
  void runAction();
  void showAction();
  void showOnly(Arg<DisplayObject> list, NullShowPanel::View emptyView = NullShowPanel::View::None);

  void loadFriends();
  void requestFriends(int page);
  void takeFriends(int page, const Value& answer);
  void filterFriends(const std::string& name);
  void tapFriend(FriendItem& row);
  void openMenu(const FriendRecord& player);
  void askToDelete(const FriendRecord& player);

  void showCandidates(const Value& answer);
  void invite(SearchItem& row);

  void loadApplications();
  void answerApplication(const FriendRecord& applicant, bool agreed);

  Ref<CBigImages> sheet_;
  Ref<RTabListPanel> tabs_;
  Ref<FriendSearchBar> searchBar_;
  Ref<TextField> count_;
  Ref<RPageMovePanel<FriendItem>> friendList_;
  Ref<RPageMovePanel<StrangerRow>> strangerList_;
  Ref<NullShowPanel> emptyViews_;

  FriendTab tab_ = FriendTab::Friends;
  std::vector<FriendRecord> friends_;
  std::string filtered_;  // The name whose friends the list shows; empty while it shows them all.
  bool listsApplicants_ = false;
  bool isGroom_ = false;  // A recommendation has arrived, so candidates can be invited.
  Weak<PlayerMenu> menu_;
  int menuFriend_ = 0;
  bool menuWasOpen_ = false;  // At the last press, which closes it.
};
