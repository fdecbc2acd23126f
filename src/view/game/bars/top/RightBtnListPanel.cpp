/*
 * Keeps a grid of icons three wide, together with a toggle that swaps the icons for the box of
 * events. Changes in the gifts, the user data or the tips, as well as reminders from the server,
 * lead to updateRightBtnList(), which creates or discards icons, restores their order and lays
 * them out. entries_ holds that order and also contains the toggle, which is not a child of icons_
 * and so stays when they fade. The gift button is a shared instance that is only borrowed.
 */
#include "view/game/bars/top/RightBtnListPanel.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "server/NetSocket.h"
#include "view/game/bars/BarPorts.h"
#include "view/game/bars/gift/MainSceneAwardBtn.h"
#include "view/game/bars/top/CitySlide.h"
#include "view/game/bars/top/SmallIconAlert.h"
#include "view/game/bars/top/SmallIconBtn.h"
#include "view/game/bars/top/UserTopInfoPanel.h"

namespace {

constexpr double kRestY = 10;
constexpr size_t kColumns = 3;
constexpr Size kCell{90, 70};
constexpr Point kEventBoxAt{225, 35};
constexpr auto kFadeTime = 0.15s;
constexpr int kFirstTopUpWaiting = 1;
constexpr int kFirstTopUpClaimed = 2;

// Below level 50 the first top-up is lit whether or not its gift is waiting.
bool promotesFirstTopUp() { return UserDataManager::getInstance().level < 50; }

}  // namespace

RightBtnListPanel::RightBtnListPanel() : RSprite(true) {
  setY(kRestY);
  MainSceneAwardBtn& gifts = MainSceneAwardBtn::getInstance();
  gifts.show();
  icons_ = add<RSprite>(true);
  eventBox_ = addAt<SmallIconAlert>(kEventBoxAt);
  toggle_ =
      add<SmallIconBtn>(SmallIconBtn::Kind::CheckBox, UserTopInfoPanel::bigImages, "活动", [this] { applyToggle(); });
  entries_.push_back(toggle_);

  listen(eventBox_, SmallIconAlert::kUpdate, [this] {
    toggle_->updateTexiao(eventBox_->getTexiaoNum() > 0);
    toggle_->updateNum(eventBox_->getFreeNum());
  });
  listen(eventBox_, SmallIconAlert::kHide, [this] {
    // When the pointer is on the toggle, the tap itself will change it. Clearing the selection
    // here as well would make that tap select it again and reopen the box.
    if (toggle_->hitTestPoint(localToGlobal(mouse()), false)) return;  // Its own tap follows.
    toggle_->setSelect(false);
    applyToggle();
  });

  const auto refresh = [this] { updateRightBtnList(); };
  listen(gifts, Events::kChange, refresh);
  listen(UserDataManager::getInstance(), UserDataManager::USER_UPDATE_EVENT, refresh);
  listen(UserDataManager::getInstance(), UserDataManager::EVENT_UPDATE_TIPS, refresh);
  NetSocket::onCommand(*this, "first_charge", [this](const Value& message) { onFirstCharge(message); });
  NetSocket::onCommand(*this, "icon_remind", [this](const Value& message) {
    const Value& reminder = message["content"];
    UserDataManager::getInstance().updateRightIcon(reminder["show_icon"].toInt(), reminder["type"].toInt());
    updateRightBtnList();
  });
  // The icons are laid out before slideWithCity(), which may move the list away at once and needs
  // its height: at a height of 140 it goes to -160.
  updateRightBtnList();
  slideWithCity(*this, {.y = kRestY}, [this] { return TweenProps{.y = -height() - 20}; });
}

void RightBtnListPanel::dispose() {
  // The shared button is taken out first, so that the base class does not find it among the
  // children it disposes of.
  MainSceneAwardBtn::getInstance().removeFromParent();  // It is only lent to the list.
  RSprite::dispose();
}

void RightBtnListPanel::updateRightBtnList() {
  updateIcons();

  const Ref<DisplayObject> gifts = &MainSceneAwardBtn::getInstance();
  std::erase(entries_, gifts);
  if (gifts->visible()) {
    // The gifts open the last, unfilled row. They were removed beforehand so as not to count
    // themselves: three entries give 3 / 3 * 3 = 3, the start of the second row, and two give 0.
    entries_.insert(entries_.begin() + entries_.size() / kColumns * kColumns, gifts);
    icons_->addChild(gifts);
  } else {
    gifts->removeFromParent();
  }
  std::erase(entries_, toggle_);
  // The toggle goes back in after the gifts, at index 2 or at the end of a shorter list. Thus
  // toggle, top-up, market and gifts become top-up, market, toggle and gifts.
  entries_.insert(entries_.begin() + std::min(entries_.size(), kColumns - 1), toggle_);

  layOut();
  eventBox_->updateRightBtnList();
}

void RightBtnListPanel::updateIcons() {
  const UserDataManager& player = UserDataManager::getInstance();
  const InfoBubbleTip& tips = player.infoTips;
  const auto openFirstTopUp = [this] {
    // From level 50 a tap puts the light out. A refresh does not turn it on again, since the code
    // below lights it just for lower levels.
    if (!promotesFirstTopUp()) firstTopUp_->updateTexiao(false);
    BarPorts::openFirstTopUpGift();
  };
  if (keepIcon(firstTopUp_, player.firstPayStatus != kFirstTopUpClaimed, "firstMoney", openFirstTopUp) &&
      promotesFirstTopUp()) {
    firstTopUp_->updateTexiao(true);
  }
  keepIcon(market_, true, "market_", Screens::opener(GameManager::NEW_MARKET));
  market_->updateTexiao(tips.mystic_trader_light == 1);
  if (keepIcon(timedEvents_, player.rightIconShowNum() > 0, "timeActivity", [] { BarPorts::openTimedEvents(); })) {
    timedEvents_->updateTexiao(true);
  }
  if (keepIcon(serverWar_, tips.server_pk_open != 0, "fwqWarBtn_", Screens::opener(GameManager::SCENE_FWQ_WAR))) {
    serverWar_->updateTexiao(tips.server_pk_light == 1);
  }
}

// Makes the icon match `present` and returns it, so that callers touch the icon only when it
// exists. An existing icon is kept, and the image and action passed for it are ignored.
bool RightBtnListPanel::keepIcon(Ref<SmallIconBtn>& icon, bool present, const std::string& image, Action onTap) {
  if (present && !icon) {
    icon = icons_->add<SmallIconBtn>(SmallIconBtn::Kind::Button, UserTopInfoPanel::bigImages, image, std::move(onTap));
    entries_.push_back(icon);
  } else if (!present && icon) {
    // The icon leaves the order before it is discarded, or layOut() would still place it. Emptying
    // the reference lets a later call create a new one.
    std::erase(entries_, icon);
    std::exchange(icon, nullptr)->discard();
  }
  return present;
}

void RightBtnListPanel::layOut() {
  // The market and the toggle alone take cells 1 and 2, at x = 90 and 180. Otherwise cells count
  // from 0, and cell 4 lies at (90, 70).
  size_t cell = entries_.size() == 2 ? 1 : 0;  // A pair keeps to the right, so that the toggle stays in its place.
  for (const auto& entry : entries_) {
    entry->setPosition(kCell.width * (cell % kColumns), kCell.height * (cell / kColumns));
    ++cell;
  }
}

// Follows the toggle's present selection, so a caller that changes it in code has to do so first.
// The gifts fade with the other icons, being a child of icons_ as well.
void RightBtnListPanel::applyToggle() {
  const bool on = toggle_->select();
  tween(icons_, kFadeTime, {.autoAlpha = on ? 0 : 1});
  on ? eventBox_->show() : eventBox_->hide();
}

void RightBtnListPanel::onFirstCharge(const Value& message) {
  const int status = message["content"].toInt();
  UserDataManager::getInstance().firstPayStatus = status;
  // The icon may be absent, as it is discarded once the gift is claimed. From level 50 it is lit
  // just for status 1.
  if (firstTopUp_) firstTopUp_->updateTexiao(promotesFirstTopUp() || status == kFirstTopUpWaiting);
}
