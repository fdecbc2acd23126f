/*
 * Shows the month's sign-in and handles its claim. onShow() loads the sheet, build() then places
 * the fixed pieces and asks the server for the state, and callBack() stores that state and has
 * redraw() fill in whatever depends on it. A claim's reply updates the same stored state and
 * passes through redraw() again, so both paths end in one drawing routine. The offer cards are
 * filled from the first reply only and run their purchases themselves.
 */
#include "view/ui/sign/SignUI.h"

#include "core/ConfigManager.h"
#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertObject.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/digits/RBmpNum.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/sign/CuXiao.h"

namespace {

constexpr Point kTitleAt{480, 42};
constexpr Point kUpperFrame{370, 96}, kLowerFrame{370, 290};
constexpr Point kUpperCard{40, 96}, kLowerCard{40, 330};
constexpr Point kDayRow{400, 160}, kTotalRow{400, 354};
constexpr double kIconPitch = 105;
// The finished month's sentence stands in the cumulative row, within the lower frame: two lines of it at the most.
constexpr Size kDoneRoom{490, 64};
constexpr double kTotalDaysX = 760, kKoreaShift = 65;
constexpr Point kMonthAt{390, 494};
constexpr Point kDaysAt{410, 540};
constexpr double kVietnamDaysScale = 0.8;
constexpr Point kClaimAt{720, 520};
constexpr uint32_t kDone = 28003, kTotalAward = 28000;
constexpr uint32_t kInk = 0x530E06;

}  // namespace

void SignUI::onShow(const Value&) {
  initUI();
  // build() waits for the sheet, since its pictures, buttons and cards are all cut from it.
  loadSheet("assets/images/ui/sign/signUI", [this] { build(); });
}

void SignUI::build() {
  addPicture({}, sheet_, "title_ui")->centerOn(kTitleAt);
  addPicture(kUpperFrame, sheet_, "bg_right");
  addPicture(kLowerFrame, sheet_, "bg_right");
  // A question over the month, as a purchase's, rests below the two frames' headings or hides them.
  PAlertObject::keepTitlesClearOf(*addPicture(kUpperFrame + Point{20, 10}, sheet_, "title_cur_award"));
  const auto heading = addPicture(kLowerFrame + Point{20, 10}, sheet_, "title_sign_num");
  PAlertObject::keepTitlesClearOf(*heading);
  addPicture(kMonthAt, sheet_, "img_month_sign");
  // The card's constructor fetches its sheet through this singleton, so sheet_ must be loaded by
  // now. The position is set again below because addAt is given the origin.
  upper_ = addAt<sign::CuXiao>({}, kUpperCard.x, kUpperCard.y);
  lower_ = addAt<sign::CuXiao>({}, kLowerCard.x, kLowerCard.y);
  upper_->setPosition(kUpperCard);
  lower_->setPosition(kLowerCard);
  // In Korea the number stands at 760 - 65 = 695.
  const double totalX = kTotalDaysX - (ConfigManager::areaLan == kAreaKorea ? kKoreaShift : 0);
  totalDays_ = addAt<CBmpNumEasy>({totalX, heading->y() + 8}, 0, 1);
  claim_ = addAt<PBmpButton>(kClaimAt, sheet_, "btn_award_", [this] { claim(); });
  // Off until a reply says that there is something to receive.
  claim_->setEnabled(false);
  raiseButtons();
  // Asked last, so that the reply finds the pieces it fills already in place.
  PHPServer::getInstance().sendData(
      SERVICE_SIGN_SHOW, {playerId()},
      {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); })});
}

void SignUI::callBack(const std::string& command, const Value& content) {
  // claim_ is set in build() and cleared in dispose(), so a null one means that there are no
  // pieces to fill.
  if (!claim_ || content.isNull()) return;
  if (command == SERVICE_SIGN_SHOW) {
    info_.emplace(content);
    // redraw() reads info_ without a check, so the state is stored before it.
    redraw();
    upper_->update(info_->sale_1);
    lower_->update(info_->sale_2);
  }
}

void SignUI::redraw() {
  // The number's picture is made at the first drawing, when the days are known, and only updated
  // after that.
  if (!days_) {
    days_ = addAt<RBmpNum>(kDaysAt, sheet_->getBitmapData("img_num"), "0123456789", info_->days, 62);
    if (ConfigManager::areaLan == kAreaVietnam) days_->setScale(kVietnamDaysScale);
  } else {
    days_->updateNum(info_->days);
  }
  claim_->setEnabled(info_->can_receive != 0);
  totalDays_->update(info_->total_days);
  fillRow(dayIcons_, kDayRow, info_->drop);
  if (doneText_) doneText_->dispose();
  doneText_ = nullptr;
  // With a maximum of 25, day 24 still shows the cumulative award's icons; from day 25 on the
  // sentence takes their row.
  if (info_->days < info_->max_total) {
    fillRow(totalIcons_, kTotalRow, info_->total_drop);
  } else {
    // An empty list just clears the icons of the earlier drawing.
    fillRow(totalIcons_, kTotalRow, {});
    doneText_ =
        addLabel(kTotalRow + Point{0, 20}, Lan::t(kDone),
                 {.color = kInk, .size = 24, .width = kDoneRoom.width, .wrap = true, .height = kDoneRoom.height});
  }
}

// Replaces a row's icons. The row's length before each push gives the icon's place: three drops
// from x 400 stand at 400, 505 and 610.
void SignUI::fillRow(std::vector<Ref<DisplayObject>>& icons, Point from, const DropList& drops) {
  for (const auto& icon : icons) icon->dispose();
  icons.clear();
  for (const DropRecord& drop : drops)
    icons.push_back(addAt<ItemDropDataBox>(from + Point{kIconPitch * double(icons.size()), 0}, drop));
}

// The cumulative award waits for the day's pop-up; with no day's award it shows at once, so that it is never lost.
void SignUI::claim() {
  PHPServer::getInstance().sendData(SERVICE_SIGN_RECEIVE, {playerId()},
                                    {.success = [redraw = guard([this](const Value& content) {
                                                   // Without a stored state there is nothing to update
                                                   // or draw.
                                                   if (!info_) return;
                                                   info_->update(content);
                                                   this->redraw();
                                                 })](const Value& content) {
                                      redraw(content);
                                      const Value& total = content["award"]["total_days"];
                                      // Holds its own copy of the award and nothing of the panel,
                                      // because it may run after the day's pop-up closes, when the
                                      // panel can be gone.
                                      const auto showTotal = [total] {
                                        if (!DropList(total).empty())
                                          CAwardShow::show(DropList(total), {.txt = Lan::t(kTotalAward)});
                                      };
                                      const DropList days(content["award"]["days"]);
                                      if (days.empty()) {
                                        showTotal();
                                      } else {
                                        CAwardShow::show(days, {.closeComplete = showTotal});
                                      }
                                      // Cleared before the event goes out, so that its listeners
                                      // read the new value.
                                      UserDataManager::getInstance().month_reward = 0;
                                      UserDataManager::getInstance().emit(UserDataManager::EVENT_UPDATE_TIPS);
                                    }});
}

void SignUI::dispose() {
  BasicUI::dispose();
  // The references are dropped once the base has disposed of the panel. A null days_ also makes
  // the next redraw() create the number anew instead of updating a disposed one.
  upper_ = lower_ = nullptr;
  totalDays_ = nullptr;
  days_ = nullptr;
  claim_ = nullptr;
  doneText_ = nullptr;
  dayIcons_.clear();
  totalIcons_.clear();
}
