#include "view/scene/fwqWarScene/rank/SupportItem.h"

#include <cmath>

#include "core/Lan.h"
#include "platform/data/Strings.h"

namespace {

constexpr uint32_t kNoPlace = 41047, kOutside = 41245, kNone = 41246;
// The place and the name each reach halfway to the other: "Beyond the list" ran into the name beside it.
constexpr double kPlaceX = 90, kNameX = 202, kPlaceWidth = kNameX - kPlaceX, kNameWidth = kPlaceWidth;

}  // namespace

bool SupportItem::isFiller(const Value& entry) const { return !entry.has("rank") && !entry.has("me"); }

void SupportItem::drawEntry(const Value& entry) {
  const bool own = isOwn();
  if (!entry.has("rank")) {
    column(kPlaceX, Lan::t(kNoPlace), kOwnColor, 26, true, kPlaceWidth);
    return;
  }
  const int rank = entry["rank"].toInt();
  if (rank == -2) {
    column(kPlaceX, Lan::t(kNoPlace), kOwnColor, 26, true, kPlaceWidth);
    return;
  }
  const std::string rankText = rank == -1 ? Lan::t(kOutside) : rank == 0 ? Lan::t(kNone) : concat(rank);
  const auto place = column(kPlaceX, rankText, rank > 0 ? 0xFF6204 : kOwnColor, 26, true, kPlaceWidth);
  // Set smaller to keep to its column, it stays in the middle of the row's height.
  place->setY(std::round((kSize.height - place->height()) / 2));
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
