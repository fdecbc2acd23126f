#include "view/scene/fwqWarScene/rank/SupportItem.h"

#include "core/Lan.h"
#include "platform/data/Strings.h"

namespace {

constexpr uint32_t kNoPlace = 41047, kOutside = 41245, kNone = 41246;
// The place and the name each reach halfway to the other: "Beyond the list" ran into the name beside it.
constexpr double kPlaceX = 90, kNameX = 202, kPlaceWidth = kNameX - kPlaceX, kNameWidth = kPlaceWidth;
// A place that its column holds on one line only in smaller letters goes on two lines of this size.
constexpr double kPlaceTwoLinesBelow = 20;

}  // namespace

Ref<TextField> SupportItem::place(const std::string& text, uint32_t color) {
  return addLabel({kPlaceX - kPlaceWidth / 2, kTextY}, text,
                  {.color = color,
                   .size = 26,
                   .bold = true,
                   .width = kPlaceWidth,
                   .align = TextAlign::Center,
                   .twoLinesBelow = kPlaceTwoLinesBelow});
}

bool SupportItem::isFiller(const Value& entry) const { return !entry.has("rank") && !entry.has("me"); }

void SupportItem::drawEntry(const Value& entry) {
  const bool own = isOwn();
  if (!entry.has("rank")) {
    place(Lan::t(kNoPlace), kOwnColor);
    return;
  }
  const int rank = entry["rank"].toInt();
  if (rank == -2) {
    place(Lan::t(kNoPlace), kOwnColor);
    return;
  }
  const std::string rankText = rank == -1 ? Lan::t(kOutside) : rank == 0 ? Lan::t(kNone) : concat(rank);
  place(rankText, rank > 0 ? 0xFF6204 : kOwnColor);
  const std::string name = entry["name"].toString();
  if (name.empty()) {
    addLabel({150 - 60, kTextY}, Lan::t(filler_), {.color = 0xFF6204, .size = 24, .bold = true});
  } else {
    column(kNameX, escapeHtml(name), own ? kOwnColor : 0x530E06, 24, true, kNameWidth);
  }
  column(390, escapeHtml(entry["server_name"].toString()), own ? kOwnColor : 0x005A8D);
  column(565, escapeHtml(entry[count_].toString()), 0xE60000);
  if (entry.has("award")) addRewards(entry["award"]);
}
