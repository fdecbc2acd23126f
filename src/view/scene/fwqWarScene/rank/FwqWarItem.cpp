/*
 * Draws a server-ranking row in columns; an own line without a positive rank gets only the
 * no-place text.
 */
#include "view/scene/fwqWarScene/rank/FwqWarItem.h"

#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/tips/TipsManager.h"
#include "view/scene/fwqWarScene/rank/TipsPanel.h"

namespace {

constexpr uint32_t kNoPlace = 41047;

}  // namespace

// An entry without a rank still counts as real if it is a list or carries "me".
bool FwqWarItem::isFiller(const Value& entry) const {
  return (entry["rank"].isNull() || entry["rank"].isUndefined()) && !entry.isList() && !entry.has("me");
}

void FwqWarItem::drawEntry(const Value& entry) {
  const int rank = entry["rank"].toInt();
  if (rank <= 0) {
    column(125, Lan::t(kNoPlace), kOwnColor, 26);
    return;
  }
  column(125, concat(rank), 0xFF6204, 26);
  const Value& servers = entry["server"];
  if (servers.isContainer() && servers.size() > 0) {
    const auto first = column(290, escapeHtml(servers[0]["server_name"].toString()), 0x005A8D);
    // The row takes no mouse input itself, so the name must be enabled for its tip.
    first->setMouseEnabled(true);
    fwqWarScene::TipsPanel::bind(first, servers);
  }
  // The cast drops any fraction: 12.7 shows as 12.
  addAt<CBmpNumEasy>({440, 18}, static_cast<double>(static_cast<int64_t>(entry["jifen"].toNumber())), 0);
  if (entry.has("award")) addRewards(entry["award"]);
}
