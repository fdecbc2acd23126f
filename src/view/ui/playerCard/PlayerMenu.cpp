/*
 * Collects buttons in a column, then hands itself to a pop-up sized to fit them. Entries therefore
 * have to be added before opening, since the height is worked out at that moment.
 */
#include "view/ui/playerCard/PlayerMenu.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PSwfButClass.h"
#include "ui/message/RCircleLoading.h"
#include "ui/tips/PTips.h"
#include "view/ui/playerCard/ShowPlayerMsg.h"

namespace {

constexpr int kWidth = 140;
constexpr int kPitch = 55;
constexpr int kMargin = 10;
constexpr int kShortestHeight = 130;
constexpr uint32_t kTextRequestSent = 41113;

}  // namespace

void PlayerMenu::addButton(const Ref<DisplayObject>& button) {
  // The row follows from the children already present: the third button goes to y 10 + 2 * 55 =
  // 120.
  addChild(button, {kMargin, kMargin + numChildren() * kPitch});
}

void PlayerMenu::addEntry(const std::string& stem, Action action) {
  addButton(make<PSwfButClass>("assets/images/button/" + stem, std::move(action)));
}

void PlayerMenu::addClosingEntry(const std::string& stem, Action action) {
  addEntry(stem, [this, action] {
    action();
    close();
  });
}

void PlayerMenu::addCardEntry(int uid) {
  addEntry("player_info_", [uid] {
    if (uid > 0) ShowPlayerMsg::open(uid);
  });
}

void PlayerMenu::addFriendEntry(int uid) {
  addEntry("friendBtn_", [this, uid] {
    // The reply can arrive after the menu has gone, so the closing is guarded. It runs on success
    // and on error alike.
    const auto closeMenu = guard([this] { close(); });
    const auto sent = [closeMenu] {
      RAlert::floatMsg(Lan::t(kTextRequestSent));
      closeMenu();
    };
    RCircleLoading::send("FriendService.apply", {playerId(), uid}, {.success = sent, .noticeError = closeMenu});
  });
}

// Two buttons need 125 and get the minimum of 130; three get 180.
void PlayerMenu::open() { popUp_ = make<PTips>(this, kWidth, std::max(kShortestHeight, numChildren() * kPitch + 15)); }

void PlayerMenu::close() {
  // The pop-up is held weakly, so closing before opening does nothing.
  if (popUp_) popUp_->close();
}
