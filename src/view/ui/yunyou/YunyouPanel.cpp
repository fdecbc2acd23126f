/*
 * Runs one cycle of the board, from the turned boxes to the encounter and back to a fresh ring.
 * update() redraws a stored cycle, while addItem() counts each answered tap in turned_, which
 * decides the next price and the progress line. The encounter goes from encounterTapped() through
 * qiyuCallBack() and tick() to confirm(), which resets the board. Timers drive that path, so
 * dispose() has to cancel them and settle an entry not yet told.
 */
#include "view/ui/yunyou/YunyouPanel.h"

#include "core/Lan.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/story/YunYouTb.h"
#include "platform/base/Random.h"
#include "platform/data/Strings.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PStateButton.h"
#include "view/ui/yunyou/YunYouUI.h"
#include "view/ui/yunyou/YunyouBox.h"
#include "view/ui/yunyou/YunyouReward.h"

namespace {

constexpr uint32_t kEncounterFound = 27007, kEncounterReady = 27008, kTurnedSoFar = 27015;
// Clockwise from the top left, with the middle cell left to the encounter button. Neighbouring
// numbers are neighbouring places, 7 beside 0, so the wheel circles the ring by adding one.
constexpr Point kPlaces[YunyouPanel::kBoxes] = {{0, 0},     {216, 0},   {432, 0}, {432, 125},
                                                {432, 250}, {216, 250}, {0, 250}, {0, 125}};
constexpr Point kEncounterAt{216, 125};
// How far the cycle has come, on the grey encounter button below its caption: greyed with no word, it read as broken.
constexpr Point kProgressAt{0, 82};
constexpr double kProgressRoom = 210;
constexpr auto kWheelDelay = 500ms, kDialogDelay = 500ms;
constexpr int kStopInterval = 7;

void setRefreshEnabled(bool enabled) {
  if (const auto& rewards = YunYouUI::getInstance()._yunyouItemPanel) rewards->setButtonEnabled(enabled);
}

}  // namespace

// One frame. A box lights each time the counter reaches the interval, which shrinks from 5 to 0
// until the budget of 30 frames is spent, then grows by one per flash. At 7 the wheel waits once
// more and stops without flashing. That makes 27 flashes and a stop on frame 59, three places past
// the start: from 1 it stops on 4.
bool YunyouPanel::Wheel::step(const std::function<void(int)>& flash) {
  if (++counter >= interval) {
    if (stopping && interval == kStopInterval) return false;
    counter = 0;
    flash(position);
    position = (position + 1) % kBoxes;
    interval = std::max(0, interval + (stopping ? 1 : -1));
  }
  if (!stopping && --budget == 0) stopping = true;
  return true;
}

YunyouPanel::WheelRun YunyouPanel::simulate(int start) {
  Wheel wheel{.position = start};
  WheelRun run;
  while (wheel.step([&](int box) { run.flashes.push_back(box); })) ++run.stopFrame;
  // The loop counts only the steps that returned true; the one that stopped the wheel is added
  // here.
  run.stopFrame += 1;
  run.stopBox = wheel.position;
  return run;
}

YunyouPanel::YunyouPanel() : RSprite(true) {
  for (int i = 0; i < kBoxes; ++i) boxes_[i] = addAt<YunyouBox>(kPlaces[i], i);
  qiyu_ =
      addAt<PStateButton>(kEncounterAt, YunYouUI::getInstance().bitImages, "btn_qiyu", [this] { encounterTapped(); });
  qiyu_->setEnabled(false);
  progress_ = qiyu_->addLabel(kProgressAt, "",
                              {.color = 0xFFF4D6, .size = 18, .width = kProgressRoom, .align = TextAlign::Center});
  progress_->setMouseEnabled(false);
}

// The text is written from turned_, so that must be up to date before the call.
void YunyouPanel::showProgress(bool shown) {
  progress_->setVisible(shown);
  if (shown) progress_->setText(Lan::t(kTurnedSoFar, turned_, InfoYunyouLevel::kBoxesPerCycle));
}

void YunyouPanel::dispose() {
  // The server booked the entry as the wheel began: closed before its dialog, the board still tells it.
  if (!std::exchange(encounterTold_, true)) YunYouUI::tellFind(encounterEntry_);
  frames_.cancel();
  wheelStart_.cancel();
  onDone_ = nullptr;
  info = nullptr;
  RSprite::dispose();
}

void YunyouPanel::setPrice(int price) {
  for (const auto& box : boxes_) box->setSilver(price);
}

void YunyouPanel::update(Ref<InfoYunyouLevel> region) {
  info = std::move(region);
  if (!info) return;
  turned_ = info->turned();
  const bool ready = turned_ >= InfoYunyouLevel::kBoxesPerCycle;
  // Boxes are turned face down and priced first, then the stored entries are laid over them. These
  // pass isClick as false because turned_ already includes them.
  for (const auto& box : boxes_) {
    box->rev();
    box->setSilver(info->nextPrice());
    if (ready) box->setMouseEnabled(false);
  }
  qiyu_->setEnabled(false);
  if (info->yunyouStatus) {
    for (const auto& [box, entry] : *info->yunyouStatus) addItem(box, entry, false);
  }
  if (ready) qiyu_->setEnabled(true);
  showProgress(!ready);
  setRefreshEnabled(!info->yunyouStatus);
}

void YunyouPanel::addItem(int box, int entryId, bool isClick) {
  if (isClick) {
    ++turned_;
    // Also done when the price list runs out, which keeps the index below within it. After the
    // third turn turned_ is 3 and the price shown is silvers[3], the fourth.
    const bool done = turned_ >= InfoYunyouLevel::kBoxesPerCycle || turned_ >= std::ssize(info->silvers);
    setPrice(done ? -1 : info->silvers[turned_]);
    showProgress(!done);
  }
  if (box >= 0 && box < kBoxes) boxes_[box]->addItem(entryId);
}

void YunyouPanel::startQiyu() {
  for (const auto& box : boxes_) box->setMouseEnabled(false);
  qiyu_->setEnabled(true);
  showProgress(false);
  RAlert::floatMsg(Lan::t(kEncounterReady));
}

void YunyouPanel::encounterTapped() {
  if (!info) return;
  // Disabled before the request, so a second tap cannot send another; update() or startQiyu()
  // enables it again.
  qiyu_->setEnabled(false);
  for (const auto& box : boxes_) box->rev();
  YunYouUI::getInstance().sendGameOne(info->level);
}

void YunyouPanel::qiyuCallBack(int entryId, Action onDone) {
  for (const auto& box : boxes_) box->setMouseEnabled(false, true);
  encounterEntry_ = entryId;
  // Cleared before the timers start, so that a board closed at any moment up to the dialog still
  // tells the entry.
  encounterTold_ = false;
  onDone_ = std::move(onDone);
  wheel_ = Wheel{.position = 1 + Random::below(kBoxes - 1)};
  wheelStart_ = after(kWheelDelay, [this] { frames_ = onFrame([this] { tick(); }); });
}

void YunyouPanel::tick() {
  if (wheel_.step([this](int box) { boxes_[box]->shapke(true); })) return;
  frames_.cancel();
  const auto& box = boxes_[wheel_.position];
  box->shapke(false);
  box->addItem(encounterEntry_);
  for (const auto& each : boxes_) each->awaitEncounter();
  const auto entry = getTb<YunYouTb>(encounterEntry_);
  const std::string name = entry ? entry->name : "";
  // The start timer has fired by now, so its handle is reused, and the one cancel in dispose()
  // covers both delays.
  wheelStart_ = after(kDialogDelay, [this, name] {
    encounterTold_ = true;
    RAlert::show(Lan::t(kEncounterFound, escapeHtml(name)), {.onOk = guard([this] { confirm(); })});
  });
}

void YunyouPanel::confirm() {
  // Taken out before it is called, so it can run only once.
  if (const Action done = std::exchange(onDone_, nullptr)) done();
  turned_ = 0;
  showProgress(true);
  // Without a region or prices the boxes get -1, as when nothing is left to turn.
  const int first = info && !info->silvers.empty() ? info->silvers[0] : -1;
  setRefreshEnabled(true);
  for (const auto& box : boxes_) {
    box->rev();
    box->setMouseEnabled(true);
    box->setSilver(first);
  }
}
