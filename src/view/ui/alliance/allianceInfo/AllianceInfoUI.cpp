/*
 * Each opening runs one chain: onShow picks the first tab, the server confirms the membership, the
 * two sheets load, and build makes the tab bar and shows that tab. From then on tabChangeHandler
 * swaps the view, sendTabRequest asks for its data and callBack hands the answer to the tab on
 * show. tabType_ ties both ends together, as an answer is compared with it on arrival. One
 * instance serves all openings, so onShow and dispose between them must reset what the last one
 * left.
 */
#include "view/ui/alliance/allianceInfo/AllianceInfoUI.h"

#include <functional>

#include "core/GameManager.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/rtools/Lookups.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/icon/TequanIcon.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/BigImagesManager.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tab/RTabBox.h"
#include "ui/tab/RTabListPanel.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/ui/alliance/allianceInfo/AllianceTabs.h"
#include "view/ui/alliance/allianceInfo/IAllianceTab.h"
#include "view/ui/allianceActivity/AllianceActivities.h"

namespace {

constexpr char kSheet1[] = "assets/images/ui/allianceInfo/1";
constexpr char kSheet2[] = "assets/images/ui/allianceInfo/2";
constexpr char kGetAllianceId[] = "AllianceService.getAllianceId";
constexpr char kMemberList[] = "AllianceService.memberList";
constexpr int kPrivilege = 1011;
constexpr int kPrivilegeFeature = 1800;
constexpr Point kPrivilegeAt{770, 22};
constexpr Point kHolderAt{10, 96};

struct TabPlace {
  const char* type;
  const char* picture;  // + "2" while not selected, + "1" while selected.
  double x;
};

constexpr TabPlace kTabs[] = {
    {AllianceInfoUI::kInfoTab, "tab_info", 40},
    {AllianceInfoUI::kShopTab, "tab_shop", 210},
    {AllianceInfoUI::kActivityTab, "tab_activety", 380},
    {AllianceInfoUI::kManagerTab, "tab_manager", 550},
};

// The first tab that a jump key asks for.
std::string tabOfJump(const std::string& key) {
  // Several keys may share a tab, and a key that is not listed falls through to the information
  // tab.
  if (key == AllianceInfoUI::kTaskJump || key == "tongmeng_yuchang") return AllianceInfoUI::kActivityTab;
  if (key == "tongmeng_shangdian") return AllianceInfoUI::kShopTab;
  return AllianceInfoUI::kInfoTab;
}

// Refuses a type outside the table, so that firstTab_ always names a tab the bar holds.
bool isTab(const std::string& type) {
  return std::ranges::any_of(kTabs, [&](const TabPlace& tab) { return type == tab.type; });
}

}  // namespace

void AllianceInfoUI::onShow(const Value& data) {
  // dispose leaves these two fields alone, so the choice of the previous opening has to be cleared
  // here.
  firstTab_ = kInfoTab;
  jumpKey_.clear();
  // A jump takes precedence over a plain `type` in the data.
  if (const auto jump = InfoSystemJump::fromData(data)) {
    jumpKey_ = jump->key;
    firstTab_ = tabOfJump(jump->key);
  } else if (data.isObject() && isTab(data["type"].toString())) {
    firstTab_ = data["type"].toString();
  }
  PHPServer::getInstance().sendData(kGetAllianceId, {playerId()},
                                    {.success = guard([this](const Value& content) { takeAllianceId(content); })});
}

void AllianceInfoUI::dispose() {
  BasicUI::dispose();
  myinfo_ = data_ = {};
  markDue_ = false;
  tabType_.clear();
  tabView_ = nullptr;
  // A bare pointer into the object that tabView_ holds, so the two are cleared together.
  tab_ = nullptr;
  holder_ = nullptr;
  tabs_ = nullptr;
  mark_ = nullptr;
  privilege_ = nullptr;
  sheets_ = nullptr;
  bigImages_ = bigImages2_ = nullptr;
}

void AllianceInfoUI::takeAllianceId(const Value& content) {
  myinfo_ = content["my"];
  UserDataManager::getInstance().alliance = content["alliance_id"].toInt();
  // Below 1 the player has no alliance: another screen opens instead, and neither sheets nor tabs
  // are made.
  if (UserDataManager::getInstance().alliance < 1) return Screens::open(GameManager::ALLIANCEUI);
  markDue_ = content["is_activity"].toInt() == 1;
  initUI();
  sheets_ = BigImagesManager::open(*this, {kSheet1, kSheet2}, [this] {
    bigImages_ = sheets_->getBigImages(kSheet1);
    bigImages2_ = sheets_->getBigImages(kSheet2);
    build();
  });
}

void AllianceInfoUI::build() {
  holder_ = addAt<Sprite>(kHolderAt);
  tabs_ = add<RTabListPanel>([this](const std::string& type) { tabChangeHandler(type); });
  for (const TabPlace& tab : kTabs) {
    tabs_->addTabBitmapData(bigImages_->getBitmapData(concat(tab.picture, 2)),
                            bigImages_->getBitmapData(concat(tab.picture, 1)), tab.type, tab.x, 24);
  }
  tabs_->selectTabType(firstTab_);
  // Should selecting the tab already have called the handler, this second call returns at its
  // first check, so the tab is not built twice.
  tabChangeHandler(firstTab_);
  if (jumpKey_ == kTaskJump) {
    // Cleared before the dialog opens, so that one jump opens it once.
    jumpKey_.clear();
    AllianceActivities::openTask();
  }
  // The mark points to the activities, so it is not made when the panel opens on them. For a tab
  // at 380, 24 it would stand at 510, 18.
  if (markDue_ && firstTab_ != kActivityTab) {
    const Ref<RTabBox> tab = tabs_->getTab(kActivityTab);
    mark_ = tabs_->addBadge(kActivityTab, bigImages_->getBitmap("biaoshi"), tab->position() + Point{130, -6});
  }
  raiseButtons();
}

void AllianceInfoUI::tabChangeHandler(const std::string& type) {
  // Pressing the current tab again does nothing, but a tab whose view could not be made is tried
  // again, because tabView_ is then still null.
  if (type == tabType_ && tabView_) return;
  if (tabView_) tabView_->dispose();
  tabView_ = nullptr;
  tab_ = nullptr;
  // Set before the request goes out, since the answer is checked against it.
  tabType_ = type;
  if (type == kActivityTab && mark_) {
    mark_->removeFromParent();
    mark_ = nullptr;
    markDue_ = false;
  }
  sendTabRequest(type);
  auto [view, tab] = AllianceTabs::make(type, bigImages_, bigImages2_);
  if (!view) return;
  holder_->addChild(view);
  tabView_ = view;
  tab_ = tab;
}

void AllianceInfoUI::sendTabRequest(const std::string& type) {
  // An answer that meets another tab than the one it was asked for is dropped.
  const auto forward = [this, type](const char* command) {
    return guard([this, command, type](const Value& content) {
      // For example, a shop answer that arrives after a change to the information tab only closes
      // the loading ring; its content reaches no tab.
      if (type != tabType_) return RCircleLoading::close();
      callBack(command, content);
    });
  };
  PHPServer& server = PHPServer::getInstance();
  if (type == kInfoTab) return server.sendData(kMemberList, {playerId()}, {.success = forward(kMemberList)});
  const int alliance = UserDataManager::getInstance().alliance;
  if (type == kShopTab) {
    RCircleLoading::showAlpha();
    return server.sendData("AllianceService.store", {playerId(), alliance},
                           {.success = forward("AllianceService.store")});
  }
  // The management tab matches none of these branches and sends no request.
  if (type == kActivityTab) {
    RCircleLoading::showAlpha();
    server.sendData("AllianceService.activityList", {playerId()}, {.success = forward("AllianceService.activityList")});
  }
}

void AllianceInfoUI::callBack(const std::string& command, const Value& content) {
  if (!parent()) return;
  RCircleLoading::close();
  // Only the member list is kept, for data() and the privilege icon; the other answers just pass
  // through to the tab.
  if (command == kMemberList) data_ = content;
  if (tab_) tab_->BindData(content);
  showPrivilege();
}

void AllianceInfoUI::showPrivilege() {
  // The icon waits for a first member list, so a panel opened on the shop shows it only after the
  // information tab's answer has come.
  if (!RTools::systemModeIsOpen(kPrivilegeFeature) || !data_.isObject()) return;
  const bool grey = !data_["tequan"].toBool();
  if (!privilege_) {
    privilege_ = addAt<TequanIcon>(kPrivilegeAt, kPrivilege, grey);
    privilege_->setScale(0.7);
    // The icon has just been added on top, so the buttons are raised above it again.
    raiseButtons();
  }
  privilege_->update(kPrivilege, grey);
}
