/*
 * Joins one shared ship record to two cards, a requirement line and the experience panel.
 * bindData() reads the record and the level table, completes the record with the next level's need
 * and passes it to the panel. The panel's button raises an event that comes back here as
 * levelUp(), which writes the server's answer into the same record and binds again. When no
 * further level exists, the window is told to change views instead.
 */
#include "view/scene/voyage/boats/BoatUpdatePanel.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/voyage/VoyageBoatLevelTb.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/voyage/boats/BoatData.h"
#include "view/scene/voyage/boats/BoatEvent.h"
#include "view/scene/voyage/boats/BotControlPanel.h"
#include "view/scene/voyage/boats/ItemBoat.h"
#include "view/scene/voyage/boats/VoyageBoatUI.h"
#include "view/scene/voyage/dataModel/LoginDataManger.h"
#include "view/scene/voyage/dataModel/MainVoyageData.h"
#include "view/scene/voyage/dataModel/VoyageDataManager.h"

namespace {

constexpr uint32_t kNeedsWayLevel = 37027;
constexpr Point kPresentAt{80, 0};
constexpr Point kArrowAt{440, 90};
constexpr Point kNextAt{600, 0};
constexpr Point kExclamationAt{80, 336};
constexpr Point kRequirementAt{120, 340};
constexpr Point kControlAt{40, 380};
constexpr double kSlide = 100;
constexpr auto kSlideTime = 0.5s;
constexpr auto kFirstDelay = 0.75s;

}  // namespace

BoatUpdatePanel::BoatUpdatePanel(Ref<BoatData> record) : RSprite(true), data_(std::move(record)) {
  const auto& sheet = VoyageBoatUI::getInstance().bigImages();
  present_ = addAt<ItemBoat>(kPresentAt, ItemBoat::kPresent);
  addPicture(kArrowAt, sheet, "arrow");
  next_ = addAt<ItemBoat>(kNextAt, ItemBoat::kNext);
  addImage(kExclamationAt, "assets/images/img/youhua/exclamation.png");
  requirement_ = addLabel(kRequirementAt, {}, {.color = 0x00538D, .size = 24});
  mark_ = addPicture({}, sheet, "img_cha");
  control_ = addAt<BotControlPanel>(kControlAt);
  // control_ emits this from its own button; the event bubbles, so listening on this parent is
  // enough.
  on(BoatEvent::EVENT_LEVEL_UP, [this] { levelUp(); });
}

void BoatUpdatePanel::bindData() {
  if (!data_) return;
  present_->setData(getTb<VoyageBoatLevelTb>(data_->now_ship_lv));
  const auto nextRow = getTb<VoyageBoatLevelTb>(data_->next_ship_lv);
  // Either sign ends the view: the server's flag, or a next level without a row in the table. The
  // second also covers a level-up just made, since levelUp() does not touch is_top.
  if (data_->is_top >= 1 || !nextRow) return VoyageBoatUI::getInstance().switchUI(VoyageBoatUI::kTopView);
  next_->setData(nextRow);
  requirement_->setHtml(Lan::t(kNeedsWayLevel, data_->need_sd_lv));
  const auto& sheet = VoyageBoatUI::getInstance().bigImages();
  // Shown, not enforced: the server decides the level-up.
  mark_->setBitmapData(sheet->getBitmapData(data_->need_sd_lv <= data_->user_sd_lv ? "img_dui" : "img_cha"));
  mark_->setPosition({kRequirementAt.x + requirement_->textWidth() + 8, kRequirementAt.y - 4});
  // Must come before the panel is bound, as the panel compares the experience with this need to
  // choose between its gold and level-up buttons.
  data_->need_ship_exp = nextRow->need_exp;
  control_->bindData(data_);
  slideIn();
}

// The cards start 100 outside their places and move in: the present one from -20 to 80, the next
// from 700 to 600. Only the first run waits 0.75 s; a rebind after a level-up slides at once.
void BoatUpdatePanel::slideIn() {
  const auto delay = slidOnce_ ? 0s : kFirstDelay;
  slidOnce_ = true;
  present_->setX(kPresentAt.x - kSlide);
  next_->setX(kNextAt.x + kSlide);
  tween(present_, kSlideTime, {.x = kPresentAt.x}, {.delay = delay, .ease = Ease::ExpoOut});
  tween(next_, kSlideTime, {.x = kNextAt.x}, {.delay = delay, .ease = Ease::ExpoOut});
}

// The request is sent with the record held by the callback, so the answer is booked even if this
// view has gone; only the redraw is guarded. The record exists by then, since the button that asks
// stays hidden until bindData() has passed one on.
void BoatUpdatePanel::levelUp() {
  const Ref<BoatData> record = data_;
  RCircleLoading::send(UP_SHIP_LEVEL, {playerId()},
                       {.success = [record, rebind = guard([this] { bindData(); })](const Value& content) {
                         const Value& result = content["result"];
                         // The experience is replaced by the server's figure, not added to as in
                         // the gold and ticket additions.
                         record->now_ship_exp = result["ship_exp"].toInt();
                         record->need_sd_lv = result["need_sd_lv"].toInt();
                         record->now_ship_lv = result["ship_level"].toInt();
                         // Derived, not sent: reaching level 4 makes this 5. Past the last row the
                         // number names no level, which bindData() takes as the top.
                         record->next_ship_lv = record->now_ship_lv + 1;
                         // The voyage state keeps its own copy of the level and the cargo limit,
                         // so both are brought into line with the record here.
                         if (const auto& state = LoginDataManger::getInstance().data()) {
                           state->ship_level = record->now_ship_lv;
                           if (const auto row = getTb<VoyageBoatLevelTb>(record->now_ship_lv)) {
                             state->max_volume = row->volume;
                             VoyageDataManager::getInstance().updateSingleAdd(VoyageDataManager::ZAIZHONG, 0);
                           }
                         }
                         // Last, because bindData() reads the fields written above.
                         rebind();
                       }});
}
