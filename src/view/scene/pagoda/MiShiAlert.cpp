/*
 * Shows one secret room from a shared record and lets the player take it or give it up. The
 * constructor builds the fixed parts and opens the dialog, then fills in the record; if the room
 * has a holder, a one-second ticker keeps the clock and the award current. Both buttons send a
 * request and close the dialog from its reply. Replies may come late, so callbacks that touch the
 * panel are guarded and the dialog is held weakly.
 */
#include "view/scene/pagoda/MiShiAlert.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"
#include "platform/display/Shape.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/award/CAwardShow.h"
#include "ui/base/ClockOf.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumLoad.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/icon/head/NpcColorHead.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/sheet/CBigImages.h"
#include "ui/text/Stools.h"
#include "view/scene/pagoda/PagodaScene.h"

namespace {

constexpr int kWidth = 790, kHeight = 550;
constexpr uint32_t kRoomText = 41000, kPerQuarter = 41020, kGiveUpQuestion = 41022, kGaveUp = 41021;
constexpr uint32_t kInk = 0x530E06, kClockColor = 0x10FEC4;
constexpr Point kRoomTextAt{40, 70};
constexpr Point kPictureFrameAt{25, 110};
constexpr double kLevelHigher = -13;  // The holder's level plate, above its usual place.
constexpr double kNameLower = 8;
constexpr Size kPictureFrame{740, 270};
constexpr Point kQuarterAt{40, 395};
constexpr Point kHolderAt{420, 135};
constexpr Point kButtonAt{300, 450};
constexpr int kPowerDigits = 8;

}  // namespace

// The new panel isn't kept here: build hands it to the dialog it creates.
void MiShiAlert::open(Ref<InfoTowerFloor> record) { make<MiShiAlert>(std::move(record)); }

MiShiAlert::MiShiAlert(Ref<InfoTowerFloor> record) : RSprite(true), record_(std::move(record)) {
  // The labels and buttons must exist before showRecord writes to them.
  build();
  showRecord();
}

void MiShiAlert::build() {
  const auto& sheet = PagodaScene::getInstance().bigImages();
  roomText_ = addLabel(kRoomTextAt, "", {.color = kInk, .size = 28, .bold = true});
  addAt<PGrid9BasicPanel>(kPictureFrameAt, kPictureFrame.width, kPictureFrame.height, Padding(10),
                          "assets/images/img/img_guid9_4.swf", "img_guid9_4");
  addImage(kPictureFrameAt + Point(10, 10), "assets/images/ui/Pagoda/thumbnail.jpg");
  addPicture(kQuarterAt, sheet, "icon_lp");
  quarterText_ = addLabel(kQuarterAt + Point(44, 4), "", {.color = kInk, .size = 24});

  holderBox_ = addAt<RSprite>(kHolderAt, false);
  none_ = addChild(sheet->getBitmap("mishi/none"), kHolderAt);
  takeButton_ = addAt<PBmpButton>(kButtonAt, sheet, "mishi/btn_qz", [this] { take(); });
  giveUpButton_ = addAt<PBmpButton>(kButtonAt, sheet, "mishi/btn_giveUp", [this] { giveUp(); });
  // Both buttons share one place, so one at most may show. Taking is the default, which also
  // serves a room without a holder; showRecord swaps them for the player's own room.
  giveUpButton_->setVisible(false);

  // Created unopened, so that the title is in place before autoShow.
  const auto dialog = PAlertPanel::showMyPanel(kKind, this, kWidth, kHeight, {.close = true, .open = false});
  dialog->setTitle(sheet->getBitmap("mishi/title"));
  dialog_ = dialog;
  dialog->autoShow();
}

void MiShiAlert::showRecord() {
  const auto& sheet = PagodaScene::getInstance().bigImages();
  const InfoTowerFloor* record = record_.get();
  if (record && record->floor_id) roomText_->setHtml(Lan::t(kRoomText, *record->floor_id));
  // Whole-number division gives the same share per quarter as heldAward: an hourly award of 50
  // reads 12 here and counts up in steps of 12 below.
  if (record) quarterText_->setHtml(std::to_string(static_cast<int>(record->one_hour_award) / 4) + Lan::t(kPerQuarter));
  // Without a holder the method ends here: the take button stays as build left it, and no ticker
  // is started.
  if (!record || !record->info) {
    holderBox_->setVisible(false);
    none_->setVisible(true);
    return;
  }
  none_->setVisible(false);
  const InfoTowerHolder& holder = *record->info;
  const bool own = holder.uid == playerId();
  giveUpButton_->setVisible(own);
  takeButton_->setVisible(!own);
  const int grade = Stools::getUserColorByLevel(holder.level);
  // The shade is added first so that the head, digits and labels lie over it.
  holderBox_->add<Shape>(Rect{-12, -12, 330, 220}, 0x000000, 0.45);
  const auto head = holderBox_->add<NpcColorHead>();
  head->choseToShow(true, true);
  head->updateColor(grade);
  head->updateIconID(holder.icon_id);
  head->updateLevel(holder.level);
  head->setLevelOffsetY(kLevelHigher);
  // The name plate a little lower than its usual place, clear of the raised level's digits, which it met.
  head->setNameOffsetY(kNameLower);
  head->updateName(holder.zm_name, grade);
  holderBox_->addAt<CBmpNumLoad>({130, 10}, RTools::numToWan(static_cast<int>(holder.zhanli)), kPowerDigits);
  holderBox_->addPicture({130, 60}, sheet, "mishi/yzl");
  clock_ = holderBox_->addLabel({130, 92}, "",
                                {.color = kClockColor,
                                 .size = 24,
                                 .bold = true,
                                 .outline = GlowFilter{.color = 0x000000, .blurX = 2, .blurY = 2}});
  holderBox_->addPicture({130, 132}, sheet, "mishi/tips_award");
  holderBox_->addPicture({130, 164}, sheet, "icon_lp");
  award_ = holderBox_->addLabel({172, 168}, "", {.color = 0xFFEA00, .size = 24, .bold = true});
  // The panel counts down a copy of its own and leaves grap_time in the shared record as it is.
  secondsLeft_ = holder.grap_time;
  // Each room's holder has an hour of his own: the clock counts for the room shown.
  ClockOf::declare(*clock_, concat("floor ", record->floor_id.value_or(0)));
  hourlyAward_ = static_cast<int>(record->one_hour_award);
  // The handle is stored before the first tick, because that tick cancels it when no time is left.
  // The direct call fills the clock and award at once instead of a second later.
  interval_ = every(1s, [this] { tick(); });
  tick();
}

// Draws first and counts down afterwards. From 2 seconds the clock reads 2, 1 and 0; the tick that
// draws 0 also cancels the interval and leaves secondsLeft_ at -1, which is why the drawn values
// are held at zero. At 0 the award stands at its full four quarters.
void MiShiAlert::tick() {
  if (secondsLeft_ <= 0) interval_.cancel();
  clock_->setHtml(RTools::secToClockStr(std::max(secondsLeft_, 0)));
  award_->setHtml(formatNumber(InfoTowerFloor::heldAward(std::max(secondsLeft_, 0), hourlyAward_)));
  --secondsLeft_;
}

void MiShiAlert::take() {
  RCircleLoading::send(SERVICE_TAKE, {playerId(), record_->floor_id.value_or(0)},
                       {.success = guard([this](const Value& content) {
                          // The dialog may already be gone, so it is locked before use. Once it is
                          // closed, the rest works from the reply and the singletons and no longer
                          // needs the panel's fields.
                          if (const auto dialog = dialog_.lock()) dialog->forceClose();
                          // A report means that the attempt led to a battle, which the battle
                          // screen then shows. A missing or null report_id means there is none to
                          // show, so the room list is asked for again instead.
                          if (content.has("report_id") && !content["report_id"].isNull()) {
                            Screens::open(
                                GameManager::PK,
                                Value::object({{"pkID", content["report_id"]}, {"type", "tower"}, {"isPvp", 1}}));
                            return;
                          }
                          // This callback captures nothing of the closed panel. The scene's
                          // callBack rebuilds the tower from the new list, and returns early if
                          // its sheet or tower is gone.
                          RCircleLoading::send(PagodaScene::SERVICE_ROOMS, {playerId()},
                                               {.success = [](const std::string& command, const Value& rooms) {
                                                 PagodaScene::getInstance().callBack(command, rooms);
                                               }});
                        })});
}

void MiShiAlert::giveUp() {
  // The number is copied now for both the question and the request, since dispose clears record_.
  const int room = record_->floor_id.value_or(0);
  RAlert::show(Lan::t(kGiveUpQuestion, room), {.onOk = guard([this, room] {
                                                 RCircleLoading::send(
                                                     SERVICE_GIVE_UP, {playerId(), room},
                                                     {.success = [close = guard([this] {
                                                                    // Only the closing is tied to the panel's life. It
                                                                    // is wrapped in a guard of its own so that the outer
                                                                    // callback can run without the panel.
                                                                    if (const auto dialog = dialog_.lock())
                                                                      dialog->forceClose();
                                                                  })](const Value& content) {
                                                       // The room is given up and its award paid, whether or not the
                                                       // dialog is still there.
                                                       close();
                                                       SFloatTextEff::getInstance().addNormalFloat(Lan::t(kGaveUp));
                                                       CAwardShow::show(content["award"]);
                                                     }});
                                               }),
                                               .cancel = true});
}

void MiShiAlert::dispose() {
  // The ticker has to stop before the fields are cleared, because tick writes through clock_ and
  // award_ without testing them.
  interval_.cancel();
  RSprite::dispose();
  record_ = nullptr;
  roomText_ = nullptr;
  quarterText_ = nullptr;
  holderBox_ = nullptr;
  none_ = nullptr;
  clock_ = nullptr;
  award_ = nullptr;
  takeButton_ = nullptr;
  giveUpButton_ = nullptr;
}
