/*
 * Builds a grid of event icons on demand, fades it in and out, and frees it 10 seconds after it
 * has faded out. The counts of highlights and free uses are kept apart from the icons, so they can
 * be refreshed and announced through kUpdate while nothing is built. Icons and events are matched
 * by index alone, so the event list must keep its length and order for as long as a built box
 * exists.
 */
#include "view/game/bars/top/SmallIconAlert.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "server/NetSocket.h"
#include "ui/alert/RAlert.h"
#include "ui/base/OwnSheet.h"
#include "ui/base/PCountdown.h"
#include "ui/grid9/PGrid9Panel.h"
#include "view/game/bars/top/EventIcons.h"
#include "view/game/bars/top/SmallIconBtn.h"
#include "view/game/bars/top/UserTopInfoPanel.h"

namespace {

constexpr uint32_t kTextEventClosed = 1240;
constexpr double kWidth = 295;
constexpr double kMargin = 15;
constexpr int kColumns = 3;
constexpr Size kCell{90, 70};
constexpr double kWheelClockY = 20;
constexpr int kLongestCountdown = 36000;
constexpr double kHiddenScale = 0.5;
constexpr auto kFadeTime = 0.15s;
constexpr auto kFreeDelay = 10s;

std::vector<EventIcon> currentEvents() { return EventIcons::of(UserDataManager::getInstance()); }

}  // namespace

SmallIconAlert::SmallIconAlert() : RSprite(true) {
  // Dropped from its toggle, it stands over the city until the toggle takes it back up.
  OwnSheet::declare(*this);
  setAlpha(0);
  setScale(kHiddenScale);
}

void SmallIconAlert::show() {
  // A box shown again within the delay keeps its icons, as the pending release is cancelled before
  // it can take them away.
  pendingFree_.cancel();
  Tween::kill(*this);
  if (!content_) build();
  tween(*this, kFadeTime, {.scale = 1, .autoAlpha = 1});
}

void SmallIconAlert::hide() {
  pendingFree_.cancel();
  Tween::kill(*this);
  tween(*this, kFadeTime, {.scale = kHiddenScale, .autoAlpha = 0},
        {.onComplete = [this] { pendingFree_ = after(kFreeDelay, [this] { freeContent(); }); }});
}

void SmallIconAlert::build() {
  const std::vector<EventIcon> events = currentEvents();
  // Rounds up to whole rows: 7 events give (7 + 2) / 3 = 3 rows, and a box 2 * 15 + 3 * 70 = 240
  // high.
  const size_t rows = (events.size() + kColumns - 1) / kColumns;
  const Rect box(-kWidth, 0, kWidth, 2 * kMargin + kCell.height * rows);
  content_ = add<RSprite>(true);
  content_->graphics().fillRect(box, 0, 0);  // A press between the icons must not reach the city.
  content_->addAt<PGrid9Panel>(box.topLeft(), box.width, box.height, "img_guid9_8");
  for (size_t i = 0; i < events.size(); ++i) {
    // Fills row by row from the left. Icon 4 falls in column 1 of row 1, at x = -295 + 15 + 90 =
    // -190 and y = 15 + 70 = 85.
    const Point at(box.x + kMargin + kCell.width * (i % kColumns), kMargin + kCell.height * (i / kColumns));
    icons_.push_back(content_->addAt<SmallIconBtn>(at, SmallIconBtn::Kind::Button, UserTopInfoPanel::bigImages,
                                                   events[i].image, [this, i] { onIconTap(i); }));
  }
  // Centred on the wheel's icon, and set smaller to keep within it: wider, it ran into the count on the icon beside it.
  const auto& wheel = icons_[EventIcons::kLuckyWheel];
  wheelClock_ = wheel->addLabel({0, kWheelClockY}, "",
                                {.color = ColorManager::TXT_COLOR_CYAN,
                                 .size = 22,
                                 .width = wheel->width(),
                                 .align = TextAlign::Center,
                                 .outline = RFilter::BORDER_BLACK});

  content_->listen(UserDataManager::getInstance(), UserDataManager::EVENT_UPDATE_TIPS,
                   [this] { startWheelCountdown(); });
  content_->listen(NetSocket::getNetSocket(), NetSocket::SYSTEM_USER_MSG_EVENT, [this] { updateRightBtnList(); });
  content_->listen(Stage::get(), Stage::kPointerPressed, [this, box] {
    // Presses count only at full size, so one made while the box is still growing or already
    // shrinking does not ask for closing.
    if (scaleX() == 1 && !box.contains(mouse())) emit(kHide);
  });
  updateRightBtnList();
  startWheelCountdown();
}

void SmallIconAlert::freeContent() {
  // Emptying content_ is what makes the next show build again. The other references go too, and
  // with no icons left updateRightBtnList only counts.
  if (content_) std::exchange(content_, nullptr)->discard();
  icons_.clear();
  wheelClock_.reset();
  wheelCountdown_.reset();
}

void SmallIconAlert::updateRightBtnList() {
  const std::vector<EventIcon> events = currentEvents();
  highlightCount_ = freeCount_ = 0;
  for (const EventIcon& event : events) {
    // Only On adds to the count, while the icons below light up for anything but Off.
    highlightCount_ += event.highlight == EventIcon::Highlight::On;
    freeCount_ += event.freeUses;
  }
  // Sent once both counts are complete, so a listener never reads a half-made sum.
  emit(kUpdate);

  for (size_t i = 0; i < icons_.size(); ++i) {
    icons_[i]->setStatus(events[i].enabled);
    icons_[i]->updateBigImages(UserTopInfoPanel::bigImages, events[i].image);
    icons_[i]->updateTexiao(events[i].highlight != EventIcon::Highlight::Off);
    icons_[i]->updateNum(events[i].freeUses);
  }
}

void SmallIconAlert::startWheelCountdown() {
  const int seconds = UserDataManager::getInstance().infoTips.roulette_end_time;
  // A countdown that is still running is left alone. A new one starts for 1 to 35999 seconds; at
  // 36000 the clock stays as it is.
  if ((wheelCountdown_ && wheelCountdown_->isRunning()) || seconds <= 0 || seconds >= kLongestCountdown) return;
  wheelCountdown_ = PCountdown::run(*content_, seconds, wheelClock_, [this] { wheelClock_->setText(""); });
}

void SmallIconAlert::onIconTap(size_t index) {
  // Disabled icons still report their taps, which is how the player gets told that the event is
  // closed.
  if (!icons_[index]->getStatus()) return RAlert::floatMsg(Lan::t(kTextEventClosed));
  if (index == EventIcons::kOperations) icons_[index]->updateTexiao(false);
  currentEvents()[index].open();
  emit(kHide);
}
