/*
 * Loads the shared sheet, then builds the bar and runs its drop-down. Until build has run, head_
 * and rightButtons_ are empty, and the public methods test for that. A tap on the head toggles the
 * drop-down, and while it stands open a listener on the stage shuts it on a tap elsewhere. Two
 * nested sprites carry the drop-down, so that sliding with the city and sliding open move
 * different objects.
 */
#include "view/game/bars/top/UserTopInfoPanel.h"

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "model/UserDataManager.h"
#include "platform/display/Stage.h"
#include "server/NetSocket.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/base/OwnSheet.h"
#include "ui/rtools/Display.h"
#include "ui/sheet/CBigImages.h"
#include "view/developer/myTest.h"
#include "view/game/bars/top/CitySlide.h"
#include "view/game/bars/top/LeftBtnListPanel.h"
#include "view/game/bars/top/ReviewOffer.h"
#include "view/game/bars/top/RightBtnListPanel.h"
#include "view/game/bars/top/UserHeadPanel.h"
#include "view/game/bars/top/UserResPanel.h"
#include "view/guide/GuideManager.h"

namespace {

constexpr uint32_t kTextTaskFinished = 31101;
constexpr uint32_t kTextDailyTaskFinished = 2001008;
constexpr Size kHeadTapArea{220, 120};
constexpr Rect kDropDownWindow{0, 125, 420, 350};
constexpr Point kDropDownShut{10, -53};
constexpr double kDropDownOpenY = 132;
constexpr auto kDropDownTime = 0.3s;
constexpr double kRightButtonsInset = 370;
constexpr int kBalancesShownBelowLevel = 5;

void onPlayerUpdate() {
  GuideManager::getInstance().check();
  ReviewOffer::consider();
}

}  // namespace

Ref<CBigImages> UserTopInfoPanel::bigImages;

UserTopInfoPanel::UserTopInfoPanel() : RSprite(true) {
  bigImages = CBigImages::open(*this, "assets/images/ui/main/main", [this] { build(); });
  // The reference is static and would otherwise keep the sheet after the bar has gone.
  onDispose([] { bigImages.reset(); });
}

void UserTopInfoPanel::build() {
  // Added before the head, so that the balances slide out from behind it.
  addDropDown();
  head_ = add<UserHeadPanel>();
  // Lies over the left of the head and ends at x = 220, short of the small buttons at 310 and the
  // top-up button at 380.
  const auto tapArea = addChild(RTools::getAlphaSprite(true, kHeadTapArea.width, kHeadTapArea.height));
  listen(tapArea, Mouse::kClick, [this](MouseEvent& tap) {
    // The stage must not hear this tap: with the drop-down open, its listener would toggle a
    // second time and undo this one.
    tap.stopPropagation();
    toggleDropDown();
  });
  rightButtons_ = add<RightBtnListPanel>();
  rightButtons_->setX(StageArea::shown().width - kRightButtonsInset);
  update();

  listen(UserDataManager::getInstance(), UserDataManager::USER_UPDATE_EVENT, onPlayerUpdate);
  // Run once by hand, since updates sent before the listener was added were not heard.
  onPlayerUpdate();
  NetSocket::onCommand(*this, "single_finish_task", [](const Value&) { RAlert::floatMsg(Lan::t(kTextTaskFinished)); });
  NetSocket::onCommand(*this, "single_finish_daily_task",
                       [](const Value&) { RAlert::floatMsg(Lan::t(kTextDailyTaskFinished)); });
  if (ConfigManager::TEST == 1) add<myTest>();
}

void UserTopInfoPanel::addDropDown() {
  const auto window = add<RSprite>(true);
  // Cuts off what is above y = 125. The lowest row of balances, at 106 in the panel, starts at 53
  // when shut and at 238 when open.
  window->setClipRect(kDropDownWindow);
  dropDownHolder_ = window->add<RSprite>(true);
  dropDown_ = dropDownHolder_->addAt<RSprite>(kDropDownShut, true);
  // Dropped, it stands over the city until a tap beside it takes it back up.
  OwnSheet::declare(*dropDown_);
  dropDown_->add<UserResPanel>();
  dropDown_->add<LeftBtnListPanel>();
  slideWithCity(*dropDownHolder_, {.x = 0}, [this] { return TweenProps{.x = -dropDownHolder_->width() - 20}; });
}

void UserTopInfoPanel::update() {
  if (!head_) return;
  UserDataManager& player = UserDataManager::getInstance();
  head_->update();
  if (player.level < kBalancesShownBelowLevel) toggleDropDown();
  player.requestTeamPowerPHP();
}

void UserTopInfoPanel::showRtBtnList(bool show) {
  if (rightButtons_) rightButtons_->setVisible(show);
}

void UserTopInfoPanel::updateRightBtnList() {
  if (rightButtons_) rightButtons_->updateRightBtnList();
}

void UserTopInfoPanel::toggleDropDown() {
  Tween::kill(dropDown_);
  outsideTap_.cancel();
  dropDownOpen_ = !dropDownOpen_;
  head_->downStatus(dropDownOpen_);

  // The stage is watched only after the slide has ended, so the tap that opened the drop-down
  // cannot shut it as well.
  const auto watchTaps = [this] {
    if (!dropDownOpen_) return;
    outsideTap_ = listen(Stage::get(), Mouse::kClick, [this](MouseEvent& tap) {
      if (shutsDropDown(tap)) toggleDropDown();
    });
  };
  tween(dropDown_, kDropDownTime, {.y = dropDownOpen_ ? kDropDownOpenY : kDropDownShut.y}, {.onComplete = watchTaps});
}

bool UserTopInfoPanel::shutsDropDown(const MouseEvent& tap) const {
  // A negative x means that the holder has slid away with the city, or is on its way; such taps
  // leave the state alone.
  if (dropDownHolder_->x() < 0 || dropDown_->mouseInSelf()) return false;
  // Climbs from the tapped object through its parents, so a tap anywhere inside an alert panel
  // keeps the drop-down open.
  for (const DisplayObject* object = tap.targetObject(); object; object = object->parent()) {
    if (dynamic_cast<const PAlertPanel*>(object)) return false;
  }
  return true;
}
