/*
 * Shows the record's experience as a bar and offers one of two actions in the same place, buying
 * experience or levelling up. bindData() makes that choice, and runs again after each change:
 * directly after a gold purchase, and through BoatEventManger after a ticket addition. The record
 * is shared, so additions are written into it and then redrawn, not kept here. The level-up itself
 * is only announced as an event for the parent view to handle.
 */
#include "view/scene/voyage/boats/BotControlPanel.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/progress/BasicProgressBar.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/voyage/boats/BoatData.h"
#include "view/scene/voyage/boats/BoatEvent.h"
#include "view/scene/voyage/boats/BoatEventManger.h"
#include "view/scene/voyage/boats/LogAlert.h"
#include "view/scene/voyage/boats/NormalContinueAlert.h"
#include "view/scene/voyage/boats/VoyageBoatUI.h"

namespace {

constexpr uint32_t kGoldQuestion = 37028, kHint = 37062;
constexpr Point kLevelAt{0, 4};
constexpr Point kBarAt{80, 0};
// The fill starts 6 inside the bar, so its right end is passed as 6 + 380 = 386.
constexpr double kBarFillFrom = 6, kBarLength = 380;
constexpr Point kExclamationAt{0, 46};
constexpr Point kHintAt{40, 50};
constexpr Point kLogAt{40, 84};
constexpr Point kGoldAt{520, -8};
// Its x also limits the hint's width: 540 - 40 - 6 = 494.
constexpr Point kGoldIconAt{540, 52};
constexpr double kGoldIconScale = 0.8;
constexpr Point kPriceAt{574, 52};

}  // namespace

BotControlPanel::BotControlPanel() : RSprite(true) {
  const auto& sheet = VoyageBoatUI::getInstance().bigImages();
  addPicture(kLevelAt, sheet, "tips_lv");
  bar_ = addAt<BasicProgressBar>(kBarAt, sheet->getBitmapData("bar_bg"), Point{}, sheet->getBitmapData("bar"),
                                 Point{kBarFillFrom, 0}, kBarFillFrom + kBarLength);
  addImage(kExclamationAt, "assets/images/img/youhua/exclamation.png");
  // The hint ends clear of the gold's count at the right.
  addLabel(kHintAt, Lan::t(kHint),
           {.color = 0x00538D, .size = 22, .bold = true, .width = kGoldIconAt.x - kHintAt.x - 6});
  log_ = addAt<PBmpButton>(kLogAt, sheet, "btn_boatLog", [this] { showLog(); });
  // Button, icon and price share one group, so that a single call hides or shows them together.
  goldGroup_ = add<RSprite>(true);
  goldGroup_->addAt<PBmpButton>(kGoldAt, sheet, "btn_gold", [this] { goldAdd(); });
  goldGroup_->addImage(kGoldIconAt, "assets/images/img/icon_gold_small.png")->setScale(kGoldIconScale);
  price_ = goldGroup_->addLabel(kPriceAt, "0", {.color = 0xFF6204, .size = 24, .bold = true});
  // Stands exactly where the gold button does; bindData() keeps just one of the two visible.
  up_ = addAt<PBmpButton>(kGoldAt, sheet, "btn_up", [this] { emit(BoatEvent::EVENT_LEVEL_UP); });
  up_->setVisible(false);
  log_->setVisible(false);
  // The event carries its record and the panel adopts it, even when it is not the one bound
  // before.
  listen(BoatEventManger::getInstance(), BoatEvent::EVENT_EXP_ADD, [this](const Ref<BoatData>& record) {
    if (record) bindData(record);
  });
}

// Needs need_ship_exp already set by the caller. With a need of 100, experience of 80 shows the
// gold group and 100 shows the level-up button; a need still at 0 counts as reached. A null record
// changes nothing.
void BotControlPanel::bindData(Ref<BoatData> record) {
  if (!record) return;
  data_ = std::move(record);
  bar_->update(data_->now_ship_exp, data_->need_ship_exp);
  const bool full = data_->now_ship_exp >= data_->need_ship_exp;
  goldGroup_->setVisible(!full);
  up_->setVisible(full);
  price_->setHtml(concat(data_->goldPrice()));
  log_->setVisible(data_->button_flag > 0);
}

// Without a record the click does nothing, which matters because the gold group is visible before
// the first bindData(). The question names goldShown(), while the price handed to the alert is
// goldPrice().
void BotControlPanel::goldAdd() {
  if (!data_) return;
  const Ref<BoatData> record = data_;
  RAlert::showGold(Lan::t(kGoldQuestion, record->goldShown()), record->goldPrice(),
                   [record, redraw = guard([this](const Ref<BoatData>& changed) { bindData(changed); })] {
                     // The second parameter is the kind of addition: 1 for gold here, kTicketAdd
                     // (0) from the ticket dialog.
                     RCircleLoading::send(ADD_SHIP_EXP, {playerId(), 1, 1},
                                          {.success = [record, redraw](const Value& content) {
                                            const Value& result = content["result"];
                                            // The answer holds the experience gained, which is
                                            // added, but the gold left, which replaces the
                                            // balance. With 80 in the record and a gain of 15 the
                                            // bar is redrawn at 95.
                                            record->now_ship_exp += result["add_exp"].toInt();
                                            UserDataManager::getInstance().updateSingle(UserDataManager::TYPE_GOLD,
                                                                                        result["gold_balance"].toInt());
                                            redraw(record);
                                          }});
                   },
                   kGoldKey, {.untitled = true});
}

void BotControlPanel::showLog() {
  // The dialog puts itself on show in its constructor, so nothing here keeps or opens it.
  RCircleLoading::send(SHOW_COMMON_ADD_EXP, {playerId()},
                       {.success = guard([](const Value& content) { make<voyage::LogAlert>(content["result"]); })});
}

// Only opens the question; the request is sent by the dialog once confirmed. It reads the record
// while it is built, hence the test.
void BotControlPanel::ticketAdd() {
  if (data_) make<NormalContinueAlert>(kTicketAdd, data_);
}
