/*
 * Turns one log entry into a row: a wrapped message, its age, and the controls the entry calls
 * for. setData keeps the entry, measures the text first and derives the row height from it, then
 * centres the other parts on that height. The claim button only emits ITEM_GET_AWARD; the owner of
 * the row sends the request and calls setBtnEnabled afterwards. Replay is handled by the row
 * itself from the stored entry.
 */
#include "view/scene/pagoda/WarLogItem.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "core/scene/Screens.h"
#include "model/drop/DropItem.h"
#include "model/drop/DropRecord.h"
#include "model/drop/RGetDropItem.h"
#include "platform/data/Strings.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr char kRed[] = "#b90000", kBlue[] = "#005a8d";
constexpr uint32_t kOfAlliance = 500023, kClaimedStamp = 500028;
constexpr uint32_t kTexts[] = {500024, 500025, 500026, 500027};
constexpr uint32_t kWithinHour = 34069, kHoursAgo = 34071, kToday = 34072, kDaysAgo = 34073, kMonthsAgo = 34074;
constexpr double kTextWidth = 480, kAgeX = 505, kAgeWidth = 110, kLineHeight = 32, kButtonRight = 12,
                 kReplayHeight = 58;
constexpr double kReplayGap = 8;
constexpr Point kTextAt{20, 14};

// The plain text is escaped because it is placed inside markup, where a name containing an angle
// bracket would otherwise be read as a tag.
std::string mark(const std::string& plain, const char* color) {
  return concat("<font size='24' color='", color, "'>", escapeHtml(plain), "</font>");
}

}  // namespace

WarLogItem::WarLogItem(Ref<CBigImages> sheet) : RSprite(true), sheet_(std::move(sheet)) {}

std::string WarLogItem::messageOf(const Value& entry) {
  const Value& messages = entry["messages"];
  // An entry whose award is missing names an empty one.
  std::string awardName, awardCount;
  // Only the first drop of the award is named, however many there are. If getDropItem yields
  // nothing for it, name and count both stay empty rather than showing a count alone.
  if (const Value& award = messages["award"]; !award.empty()) {
    const DropRecord first(award[0]);
    if (const auto shown = RGetDropItem::getDropItem(first.id, first.type, first.num)) {
      awardName = mark(shown->name, kRed);
      awardCount = mark(std::to_string(first.num), kRed);
    }
  }
  const std::string alliance = messages["alliance_name"].toString();
  // A player without an alliance gets only the name in blue; otherwise the alliance in red and the
  // linking text come first.
  const std::string who = (alliance.empty() ? "" : mark(alliance, kRed) + Lan::t(kOfAlliance)) +
                          mark(messages["zm_name"].toString(), kBlue);
  const std::string floor = std::to_string(messages["floor_id"].toInt());
  // Each report type fills its own template, and the order of arguments must match the
  // placeholders of that text. An unknown type gives an empty message, and setData still builds
  // the row.
  switch (entry["report_type"].toInt()) {
    case 1: return Lan::t(kTexts[0], awardName, "x", awardCount);
    case 2: return Lan::t(kTexts[1], who, mark(floor, kRed));
    case 3: return Lan::t(kTexts[2], who, floor, awardName, "x", awardCount);
    case 4: return Lan::t(kTexts[3], who);
    default: return {};
  }
}

// Hours are whole, so anything under 3600 seconds counts as zero. The checks run from short to
// long: 7200 gives 2 hours, 50000 (13 hours, 0.54 days) gives today, 200000 (55 hours, 2.29 days)
// gives 2 days, and 45 days give 1 month.
std::string WarLogItem::ageOf(int seconds) {
  const int hours = seconds / 3600;
  const double days = hours / 24.0;
  if (days == 0) return Lan::t(kWithinHour);
  if (days < 0.5) return std::to_string(hours) + Lan::t(kHoursAgo);
  if (days < 1) return Lan::t(kToday);
  if (days < 30) return std::to_string(static_cast<int>(days)) + Lan::t(kDaysAgo);
  return std::to_string(static_cast<int>(days / 30)) + Lan::t(kMonthsAgo);
}

void WarLogItem::setData(const Value& entry) {
  if (entry.isNull()) return;
  entry_ = entry;
  disposeChildren();
  auto& sheet = *sheet_;
  const auto background = add<Bitmap>();
  const auto text = addLabel(kTextAt, messageOf(entry),
                             {.color = 0x530E06, .size = 24, .bold = true, .width = kTextWidth, .wrap = true});
  // The line count is estimated from the text height at 30 per line and is at least one. A text 60
  // high counts as two lines and makes the row 32 taller than the plain background.
  const int lines = std::max(1, static_cast<int>(std::round(text->height() / 30)));
  const auto plain = sheet.getBitmapData("bg_item");
  const double width = plain->width() + 100;
  height_ = plain->height() + kLineHeight * (lines - 1);
  background->setBitmapData(
      RTools::getGrid9BitmapData(plain, static_cast<int>(width), static_cast<int>(height_), Padding(20)));
  const auto age =
      addLabel({kAgeX, 0}, ageOf(entry["timestamp"].toInt()),
               {.color = 0x530E06, .size = 22, .bold = true, .width = kAgeWidth, .align = TextAlign::Center});
  age->setY(std::floor((height_ - age->height()) / 2));
  // This is the free right edge. The claim button moves it left by its own width, so the replay
  // button lands beside it, or takes the edge itself when there is no award.
  double right = width - kButtonRight;
  if (!entry["messages"]["award"].empty()) {
    claim_ = add<PBmpButton>(sheet_, "getBtn", [this] { emit(ITEM_GET_AWARD); });
    right -= claim_->width();
    claim_->setPosition(right, std::floor((height_ - claim_->height()) / 2));
    // Stamp and button share the same left edge because they replace each other; setBtnEnabled
    // shows exactly one of them.
    claimed_ = addChild(sheet.getBitmap(Lan::t(kClaimedStamp)));
    claimed_->setScale(0.8);
    claimed_->setPosition(right, std::floor((height_ - claimed_->height()) / 2));
    claimed_->setVisible(false);
  }
  if (!entry["pk_id"].toString().empty()) {
    const auto button = add<PSwfLoaderButton>(
        StatePaths{"assets/images/button/warNewBtn_1.png", "assets/images/button/warNewBtn_2.png"},
        [this] { replay(); });
    button->setPosition(right - kReplayGap - button->width(), std::floor((height_ - kReplayHeight) / 2));
  }
}

void WarLogItem::setBtnEnabled(bool on) {
  // Rows without an award have neither button nor stamp, so there is nothing to switch.
  if (!claim_) return;
  claim_->setVisible(on);
  claim_->setMouseEvent(on, InputOff::kGreyed);
  claimed_->setVisible(!on);
}

void WarLogItem::replay() const {
  Screens::open(GameManager::PK,
                Value::object({{"pkID", entry_["pk_id"]}, {"type", "tower"}, {"showAddAward", "not_showAddAward"}}));
}
