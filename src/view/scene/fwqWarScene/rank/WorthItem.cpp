/*
 * Draws a ranking row as text columns for place, name and server plus a bitmap number for the
 * silver, or one placeholder text when the entry has no place.
 */
#include "view/scene/fwqWarScene/rank/WorthItem.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "platform/data/Strings.h"
#include "ui/digits/CBmpNumEasy.h"

namespace {

constexpr uint32_t kNoPlace = 41047;

}  // namespace

// An entry marked "me" is kept even at rank 0, so that it can still show the placeholder.
bool WorthItem::isFiller(const Value& entry) const {
  return entry["rank"].toInt() == 0 && !entry.isList() && !entry.has("me");
}

void WorthItem::drawEntry(const Value& entry) {
  const bool own = isOwn();
  const int rank = entry["rank"].toInt();
  // Rank 0 or below ends the row here; the other fields are not read.
  if (rank <= 0) {
    column(90, Lan::t(kNoPlace), kOwnColor, 26);
    return;
  }
  column(90, concat(rank), 0xFF6204, 26);
  column(202, escapeHtml(entry["name"].toString()), own ? kOwnColor : levelColor(entry["level"]));
  column(405, escapeHtml(entry["server_name"].toString()), own ? kOwnColor : 0x005A8D);
  const auto silver = addAt<CBmpNumEasy>({590, 18}, 0, 0);
  silver->update(RTools::numToWan(entry["guess_silver"].toNumber()));
}
