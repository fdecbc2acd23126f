/*
 * Runs three tabs over two paged lists: one for friends, one shared by candidates and applicants,
 * with listsApplicants_ telling which of them it holds. chooseTab sets the tab and sends its
 * request; the answer fills a list, and showOnly puts that list or an empty view on show. The
 * button beside the search field goes through runAction, which acts by tab, and showAction greys
 * it by matching conditions, so the two have to be changed together. After a deletion or an
 * answered application the list is loaded again from the server, not edited in place.
 */
#include "view/ui/friend/FriendsPage.h"

#include <algorithm>
#include <cmath>

#include "core/ColorManager.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "platform/display/Stage.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/tab/RTabListPanel.h"
#include "view/chat/ChatPorts.h"
#include "view/ui/mail/WriteEmailPanel.h"
#include "view/ui/playerCard/PlayerMenu.h"
#include "view/ui/playerCard/ShowPlayerMsg.h"

namespace {

// In the order of FriendTab.
constexpr std::string_view kTabKeys[] = {"kill", "lv", "battle"};
constexpr double kTabPitch = 154;
constexpr double kTopInset = 8;
constexpr Point kListAt{30, 132};
constexpr Size kListView{904, 464};
constexpr double kCellGap = 8;  // A grid sets its cells 4 pixels closer than their size.
// The page number's place below the list: clear of the frame's lower edge, and hidden by a player card opened over it.
constexpr double kPageTextOffset = -16;

constexpr uint32_t kTextDelete = 41070;
constexpr uint32_t kTextFriendAlready = 41072;
constexpr uint32_t kTextEnterName = 41073;
constexpr uint32_t kTextInvited = 41074;
constexpr uint32_t kTextAgreed = 41075;

PageLayout layoutOf(int columns, int rows, Size row) {
  // The gap makes up for the grid's 4 pixels and leaves 4 between cells: a friend's row of 112
  // becomes a cell of 120, set every 116, and four of them fill the view's 464.
  return {columns, rows, {row.width + kCellGap, row.height + kCellGap}, kListView};
}

void request(const char* name, Value::List arguments, SuccessHandler success) {
  // Each request starts with the player's own id, so callers pass only what follows it.
  arguments.insert(arguments.begin(), playerId());
  RCircleLoading::send(name, arguments, {.success = std::move(success)});
}

void challenge(int uid) {
  request("FriendService.pvpFriend", {uid}, [](const Value& answer) {
    Screens::open(GameManager::PK, Value::object({{"pkID", answer["pk_id"].toInt()}, {"type", "myFriends"}}));
  });
}

}  // namespace

FriendsPage::FriendsPage(Ref<CBigImages> sheet) : RSprite(true), sheet_(std::move(sheet)) {
  // The title, the tabs and the board they stand on keep clear of the screen's top, which the frame reaches on a
  // screen of its own height: they touched it 8 pixels higher.
  addPicture({580, 6 + kTopInset}, sheet_, "title");
  addPicture({14, 70 + kTopInset}, sheet_, "bg");
  addImage({0, 610}, "assets/images/img/mrdown.swf");
  addPicture({34, 86}, sheet_, "txt");
  count_ = addLabel({134, 84}, "", {.color = ColorManager::TXT_COLOR_BLACK});
  searchBar_ = addAt<FriendSearchBar>({510, 80}, sheet_, [this] { runAction(); }, [this] { showAction(); });

  tabs_ = add<RTabListPanel>([this](const std::string& key) {
    // The key's index in kTabKeys is the tab's value: "lv" is at 1, which is Find.
    chooseTab(static_cast<FriendTab>(std::ranges::find(kTabKeys, key) - kTabKeys));
  });
  for (int i = 0; i < std::ssize(kTabKeys); ++i) {
    tabs_->addSheetTab(sheet_, concat("btn_", i + 1, "_"), std::string(kTabKeys[i]), 18 + i * kTabPitch,
                       12 + kTopInset);
  }
  buildLists();
  emptyViews_ = add<NullShowPanel>(sheet_, [this] { chooseTab(FriendTab::Find); });

  listen(Stage::get(), Stage::kPointerPressed, [this] { menuWasOpen_ = menu_ && menu_->isOpen(); });
  // Comes last, since it needs the tabs, the bar and the empty views, and its answer needs the
  // lists. It also loads the friends that invite() checks against.
  chooseTab(FriendTab::Friends);
}

void FriendsPage::dispose() {
  // The menu's entries capture this page, so it must not stay open after the page.
  if (menu_) menu_->close();
  RSprite::dispose();
}

void FriendsPage::buildLists() {
  friendList_ = addAt<RPageMovePanel<FriendItem>>(kListAt, layoutOf(1, 4, FriendItem::kSize),
                                                  [this] { return make<FriendItem>(sheet_); });
  friendList_->openPageText(true, kPageTextOffset);
  friendList_->onTap = [this](FriendItem& row) { tapFriend(row); };

  strangerList_ = addAt<RPageMovePanel<StrangerRow>>(kListAt, layoutOf(2, 3, StrangerRow::kSize),
                                                     [this] { return makeStrangerRow(); });
  strangerList_->openPageText(true, kPageTextOffset);
  strangerList_->setVisible(false);
}

Ref<PageCell> FriendsPage::makeStrangerRow() {
  // Decided when a row is made, so listsApplicants_ and isGroom_ have to be set before the list
  // gets its data.
  if (listsApplicants_) return make<ApplyItem>(sheet_, std::bind_front(&FriendsPage::answerApplication, this));
  // An empty handler gives a row without the invite button.
  return make<SearchItem>(sheet_, isGroom_ ? std::bind_front(&FriendsPage::invite, this) : SearchItem::Handler());
}

void FriendsPage::chooseTab(FriendTab tab) {
  tab_ = tab;
  tabs_->selectTabType(std::string(kTabKeys[static_cast<int>(tab)]));
  searchBar_->showTab(tab);
  showAction();
  emptyViews_->select(NullShowPanel::View::None);
  if (tab == FriendTab::Friends) return loadFriends();
  if (tab == FriendTab::Applications) return loadApplications();
  request("FriendService.recommendFriend", {}, guard([this](const Value& answer) {
            isGroom_ = true;
            showCandidates(answer);
          }));
}

void FriendsPage::runAction() {
  const std::string name = searchBar_->text();
  switch (tab_) {
    case FriendTab::Friends:
      if (!name.empty()) filterFriends(name);
      return;
    case FriendTab::Find:
      if (name.empty()) return RAlert::floatMsg(Lan::t(kTextEnterName));
      return request("FriendService.searchFriend", {name},
                     guard([this](const Value& answer) { showCandidates(answer); }));
    case FriendTab::Applications:
      // Until the applicants have arrived the list may still hold candidates, who cannot be
      // refused.
      if (!listsApplicants_ || strangerList_->data().empty()) return;
      return request("FriendService.refuseAll", {}, guard([this] { loadApplications(); }));
  }
}

// The filter greys while the field is empty or names the friends shown already, and refusing all while there is
// nobody to refuse; a search always answers, if only to ask for a name.
void FriendsPage::showAction() {
  const std::string name = searchBar_->text();
  switch (tab_) {
    case FriendTab::Friends: return searchBar_->setActionEnabled(!name.empty() && name != filtered_);
    case FriendTab::Find: return searchBar_->setActionEnabled(true);
    case FriendTab::Applications:
      return searchBar_->setActionEnabled(listsApplicants_ && !strangerList_->data().empty());
  }
}

// With no list given both are hidden, as neither member is null after buildLists.
void FriendsPage::showOnly(Arg<DisplayObject> list, NullShowPanel::View emptyView) {
  friendList_->setVisible(list.get() == friendList_.get());
  strangerList_->setVisible(list.get() == strangerList_.get());
  emptyViews_->select(emptyView);
}

void FriendsPage::loadFriends() {
  // Pages are appended as they come, so the old ones go first.
  friends_.clear();
  requestFriends(1);
}

void FriendsPage::requestFriends(int page) {
  request("FriendService.myFriend", {page}, guard([this, page](const Value& answer) { takeFriends(page, answer); }));
}

// The list is whole once the page after the last has been answered.
void FriendsPage::takeFriends(int page, const Value& answer) {
  const int total = answer["friend_count"].toInt();
  // With 45 friends and 20 a page, pages 1 to 3 are taken, and the answer for page 4 ends the
  // chain. An empty page ends it sooner.
  if (page <= std::ceil(safeRatio(total, answer["per_page_num"].toInt())) && !answer["list"].empty()) {
    std::ranges::move(FriendRecord::listOf(answer["list"]), std::back_inserter(friends_));
    return requestFriends(page + 1);
  }
  count_->setHtml(RTools::countAgainstLimit(total, answer["max_count"].toInt(), ColorManager::HTML_COLOR_RED));
  if (total == 0) return showOnly(nullptr, NullShowPanel::View::NoFriends);
  friendList_->setData(friends_);
  // The whole list is on show again, so any name may be filtered; showAction reads filtered_ and
  // has to follow.
  filtered_.clear();
  showAction();
  showOnly(friendList_);
}

void FriendsPage::filterFriends(const std::string& name) {
  // The filter compares whole names, case included, and works on a copy, so friends_ stays whole
  // for the next one. A name that matches nobody leaves all friends on show, yet is kept in
  // filtered_, which greys the button until the field changes.
  std::vector<FriendRecord> named = friends_;
  std::erase_if(named, [&](const FriendRecord& player) { return player.name != name; });
  friendList_->setData(named.empty() ? friends_ : named);
  filtered_ = name;
  showAction();
}

void FriendsPage::tapFriend(FriendItem& row) {
  for (const auto& each : friendList_->getAllItem()) each->select(each == &row);
  if (menu_) menu_->close();
  // The press has closed the menu by the time of the tap, so menuWasOpen_ tells how it was before.
  // The exchange stands first in the condition, so that menuFriend_ is updated in any case. With
  // the menu open for uid 7, a tap on 7 only closes it, while a tap on 9 opens one for 9; with no
  // menu open, a tap on 7 opens it again.
  const bool togglesOff = std::exchange(menuFriend_, row.data().uid) == row.data().uid && menuWasOpen_;
  if (!togglesOff) openMenu(row.data());
}

void FriendsPage::openMenu(const FriendRecord& player) {
  const auto menu = make<PlayerMenu>();
  // Every entry closes the menu before it acts, and the actions hold copies of what they need,
  // since the row may show someone else by then.
  const auto addEntry = [&](const char* name, Action action) {
    menu->addButton(make<PBmpButton>(sheet_, name, [this, action] {
      menu_->close();
      action();
    }));
  };
  addEntry("playerBtn_", [uid = player.uid] { ShowPlayerMsg::open(uid); });
  addEntry("wordBtn_", [name = player.name] { WriteEmailPanel::open(name); });
  addEntry("deleteBtn_", [this, player] { askToDelete(player); });
  addEntry("pkBtn_", [uid = player.uid] { challenge(uid); });
  if (UserDataManager::getInstance().infoTips.is_give_flower != 0) {
    addEntry("sendBtn_", [name = player.name] { ChatPorts::giveFlowers(name); });
  }
  menu->open();
  menu_ = menu;
}

void FriendsPage::askToDelete(const FriendRecord& player) {
  RAlert::confirm(Lan::t(kTextDelete, escapeHtml(player.name)),
                  [uid = player.uid, reload = guard([this] { loadFriends(); })] {
                    request("FriendService.delFriend", {uid}, reload);
                  });
}

void FriendsPage::showCandidates(const Value& answer) {
  listsApplicants_ = false;
  showAction();
  strangerList_->setData(FriendRecord::listOf(answer["new_friend"]));
  showOnly(strangerList_);
}

void FriendsPage::invite(SearchItem& row) {
  const int uid = row.data().uid;
  // friends_ is the unfiltered list, so a friend whom the filter hides is found too.
  if (std::ranges::find(friends_, uid, &FriendRecord::uid) != friends_.end()) {
    return RAlert::floatMsg(Lan::t(kTextFriendAlready));
  }
  // The guard covers only the mark on the row, not the message.
  request("FriendService.apply", {uid}, [mark = row.guard([&row] { row.showImg(); })] {
    RAlert::floatMsg(Lan::t(kTextInvited));
    mark();
  });
}

void FriendsPage::loadApplications() {
  request("FriendService.getApplyList", {}, guard([this](const Value& answer) {
            // Set before setData, for makeStrangerRow; showAction comes after both, as it looks
            // whether there are applicants.
            listsApplicants_ = true;
            strangerList_->setData(FriendRecord::listOf(answer["list"], "uid"));
            showAction();
            if (strangerList_->data().empty()) return showOnly(nullptr, NullShowPanel::View::NoApplications);
            showOnly(strangerList_);
          }));
}

void FriendsPage::answerApplication(const FriendRecord& applicant, bool agreed) {
  const auto reload = guard([this] { loadApplications(); });
  if (!agreed) return request("FriendService.refuseApply", {applicant.uid}, reload);
  const std::string name = RTools::plainInColor(applicant.name, RTools::getHTMLColor_2(applicant.colors));
  request("FriendService.agreeApply", {applicant.uid}, [name, reload] {
    RAlert::floatMsg(Lan::t(kTextAgreed, name));
    reload();
  });
}
