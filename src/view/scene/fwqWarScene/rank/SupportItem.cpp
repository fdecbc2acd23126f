#include "view/scene/fwqWarScene/rank/SupportItem.h"

#include "core/Lan.h"
#include "platform/data/Strings.h"

namespace {

constexpr uint32_t kNoPlace = 41047, kOutside = 41245, kNone = 41246;

}  // namespace

bool SupportItem::isFiller(const Value& entry) const { return !entry.has("rank") && !entry.has("me"); }

void SupportItem::drawEntry(const Value& entry) {
  const bool own = isOwn();
  if (!entry.has("rank")) {
    column(90, Lan::t(kNoPlace), kOwnColor, 26);
    return;
  }
  const int rank = entry["rank"].toInt();
  if (rank == -2) {
    column(90, Lan::t(kNoPlace), kOwnColor, 26);
    return;
  }
  const std::string rankText = rank == -1 ? Lan::t(kOutside) : rank == 0 ? Lan::t(kNone) : concat(rank);
  column(90, rankText, rank > 0 ? 0xFF6204 : kOwnColor, 26);
  const std::string name = entry["name"].toString();
  if (name.empty()) {
    addLabel({150 - 60, kTextY}, Lan::t(filler_), {.color = 0xFF6204, .size = 24, .bold = true});
  } else {
    column(202, escapeHtml(name), own ? kOwnColor : 0x530E06);
  }
  column(390, escapeHtml(entry["server_name"].toString()), own ? kOwnColor : 0x005A8D);
  column(565, escapeHtml(entry[count_].toString()), 0xE60000);
  if (entry.has("award")) addRewards(entry["award"]);
}
