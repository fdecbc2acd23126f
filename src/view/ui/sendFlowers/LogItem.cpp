/*
 * Fills one row of the gift log and words the age of the gift. initPanel has to supply the sheet
 * before data is called, as the background and the button are drawn from it. Each call of data
 * rebuilds the whole row, so a row can be given another entry.
 */
#include "view/ui/sendFlowers/LogItem.h"

#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "platform/data/Value.h"
#include "ui/button/PBmpButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/sendFlowers/SendFlowersUI.h"

namespace {

constexpr uint32_t kEntry = 41048, kBouquet = 41049, kBlessing = 41052;
constexpr uint32_t kWithinHour = 34069, kHoursAgo = 34071, kHalfDay = 34072, kDaysAgo = 34073, kMonthsAgo = 34074;
constexpr uint32_t kInk = 0x530E06, kTimeColor = 0x005A8D;
constexpr double kEmptyAlpha = 0.6;
constexpr int kBouquetSizes[] = {9, 99, 999};
constexpr Point kTextAt{20, 6};
constexpr Point kTimeAt{20, 38};  // clear of the row frame's lower border
constexpr Point kButtonAt{620, 15};
constexpr double kButtonGap = 8;  // A longer entry is set smaller to end this far short of the button.

}  // namespace

std::string LogItem::timeText(double seconds) {
  // The cast drops the fraction toward zero: -1800 seconds still counts as within the hour, while
  // -3600 or less gives an empty text.
  const long long hours = static_cast<long long>(seconds / 3600);
  const double days = hours / 24.0;
  if (hours < 0) return {};
  if (hours == 0) return Lan::t(kWithinHour);
  // 7200 seconds read as 2 hours; 43200 are 12 hours, exactly 0.5 days, and already take the
  // half-day text. Months are counted as 30 days, so 45 days read as 1.
  if (days < 0.5) return concat(hours, Lan::t(kHoursAgo));
  if (days < 1) return Lan::t(kHalfDay);
  if (days < 30) return concat(static_cast<long long>(days), Lan::t(kDaysAgo));
  return concat(static_cast<long long>(days / 30), Lan::t(kMonthsAgo));
}

void LogItem::initPanel(Ref<CBigImages> cb) { sheet_ = std::move(cb); }

void LogItem::data(const Value& data, Action onGiveBack) {
  disposeChildren();
  const auto background = addPicture({}, sheet_, "bg");
  if (data.isUndefined() || data.isNull()) {
    background->setAlpha(kEmptyAlpha);
    return;
  }
  const std::string name = data["zm_name"].toString();
  const int kind = data["log_info"]["flower_type"].toInt();
  // Kind 2 gives 99; a kind outside 1 to 3 gives 0 instead of reading past the table.
  const int size = kind >= 1 && kind <= 3 ? kBouquetSizes[kind - 1] : 0;
  const int bless = data["log_info"]["bless_value"].toInt();
  // Without a blessing value the entry's last part stays empty, rather than showing "+ 0".
  const std::string blessing =
      bless == 0 ? "" : RTools::textAddColor(concat(Lan::t(kBlessing), " + ", bless), "#006600");
  addLabel(kTextAt,
           Lan::t(kEntry, RTools::plainInColor(name, "#090000"),
                  RTools::textAddColor(Lan::t(kBouquet, size), "#B90000"), blessing),
           {.color = kInk, .width = kButtonAt.x - kTextAt.x - kButtonGap});
  addLabel(kTimeAt, timeText(data["timestamp"].toNumber()), {.color = kTimeColor});
  addAt<PBmpButton>(kButtonAt, sheet_, "btn_", [name, onGiveBack = std::move(onGiveBack)] {
    SendFlowersUI::getInstance().showPanel(SendFlowersUI::kGive, name);
    if (onGiveBack) onGiveBack();
  });
}
