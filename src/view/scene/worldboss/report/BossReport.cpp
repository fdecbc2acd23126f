/*
 * Shows a boss event's report as a dialog. The constructor parses the reply and opens the sheet,
 * whose callback runs build. There the rows go by slot into a scrolled holder, the note is chosen
 * and placed, and the finished content is handed to the dialog, which is shown last.
 */
#include "view/scene/worldboss/report/BossReport.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "ui/sheet/DialogSheet.h"
#include "view/scene/worldboss/report/ItemReportRank.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/worldboss/2";
constexpr int kWidth = 840, kHeight = 540;
constexpr Point kHeaderAt{40, 62};
constexpr Point kBoxAt{35, 100};
constexpr Size kBox{770, 330};
constexpr Rect kRows{45, 105, 750, 320};
constexpr Size kRowFrame{740, 80};
constexpr Point kPlateAt{35, 440};
constexpr double kPlateHeight = 74;
constexpr Point kExclamationAt{50, 458};
constexpr Point kNoteAt{95, 452};
constexpr double kNoteWidth = 710;
constexpr uint32_t kNoteColor = 0x333333;
constexpr uint32_t kEndedWithBlow = 42002, kEventBlow = 42003, kNoBlow = 42013, kEventNoBlow = 42019;

}  // namespace

void BossReport::open(const Value& report, int form) { make<BossReport>(report, form); }

// Without last_kill both forms say there was no final blow. With it, the previous event's note
// gives only the time, and this event's adds attacks, damage and silver. The time appears only if
// the report has a final blow.
std::string BossReport::noteOf(const BossReportData& report, int form) {
  if (!report.last_kill) return Lan::t(kNoBlow);
  const auto& last = *report.last_kill;
  const bool blow = report.final_blow.has_value();
  const std::string clock = RTools::secToClockStr2(last.day_date);
  if (form == kLastEvent) return blow ? Lan::t(kEndedWithBlow, clock) : Lan::t(kNoBlow);
  const int attacks = last.attack_num;
  const std::string damage = RTools::numToWan(last.damage_num);
  const std::string silver = RTools::numToWan(last.silver_num);
  return blow ? Lan::t(kEventBlow, clock, attacks, damage, silver) : Lan::t(kEventNoBlow, attacks, damage, silver);
}

BossReport::BossReport(const Value& report, int form) : RSprite(true), report_(report), form_(form) {
  sheet_ = DialogSheet::open(*this, kSheet, [this] { build(); });
}

void BossReport::build() {
  addPicture(kHeaderAt, sheet_, "玩家排名");
  addAt<PGrid9BasicPanel>(kBoxAt, kBox.width, kBox.height, Padding(10), "assets/images/img/bg_scale9.png", "bg_scale9");
  rows_ = make<RSprite>(true);
  add<RVScrollBar>(kRows.x, kRows.y, kRows.width, kRows.height, rows_, true);
  addImage(kPlateAt, "assets/images/img/bg_user.png");
  addImage(kExclamationAt, "assets/images/img/youhua/exclamation.png");

  // This event's silver is paid as the report is built, each time it is.
  if (form_ == kThisEvent && report_.last_kill)
    UserDataManager::getInstance().updateSingleAdd(UserDataManager::TYPE_SILVER, report_.last_kill->silver_num);
  const auto note = addLabel(kNoteAt, noteOf(report_, form_),
                             {.color = kNoteColor, .size = 22, .bold = true, .width = kNoteWidth, .wrap = true});
  // A note of two lines stands in the middle of the plate: from the one-line place its second line sat on the
  // plate's lower frame.
  const double middle = kPlateAt.y + (kPlateHeight - note->textHeight()) / 2;
  // The note only moves up: a text 60 high has its middle place at 440 + 7 = 447 and moves there,
  // while one 26 high would get 464 and stays at 452.
  if (middle < kNoteAt.y) note->setY(middle);

  rowFrame_ = RTools::getGrid9BitmapData(sheet_->getBitmapData("item_bg1"), static_cast<int>(kRowFrame.width),
                                         static_cast<int>(kRowFrame.height), Padding(20));
  int slot = 0;
  for (const BossReportRow& entry : report_.record) {
    // Slots count from 0 and ranks from 1, in the order of the record; nothing is sorted here.
    addRow(slot, slot + 1, entry);
    ++slot;
  }
  if (report_.first_blood) addRow(firstBloodSlot(report_), ItemReportRank::kFirstBlood, *report_.first_blood);
  // With 10 records the first blood takes slot 10 at y 850 and the final blow slot 11 at y 935,
  // even when there is no first blood.
  if (report_.final_blow) addRow(finalBlowSlot(report_), ItemReportRank::kFinalBlow, *report_.final_blow);

  // Made closed, so that the title is in place before autoShow.
  const auto dialog = PAlertPanel::showMyPanel(kKind, this, kWidth, kHeight, {.close = true, .open = false});
  dialog->setTitle(sheet_->getBitmap(form_ == kThisEvent ? "本次战况标题" : "上次战况标题"));
  dialog->autoShow();
}

// The rows share one frame bitmap; 80 high at a pitch of 85, it leaves a gap of 5 between them.
void BossReport::addRow(int slot, int rank, const BossReportRow& entry) {
  rows_->addAt<ItemReportRank>({0, slot * kRowPitch}, rowFrame_, sheet_, rank)->update(entry);
}
