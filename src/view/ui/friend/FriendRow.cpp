/*
 * Clears and redraws a row whenever it is rendered, and leaves the part over the background to the
 * subclass's fill().
 */
#include "view/ui/friend/FriendRow.h"

#include "core/ColorManager.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "ui/grid9/PGrid9BasicPanel.h"

namespace {

constexpr Point kValueOffset{96, 0};
constexpr Point kNextLine{0, 38};

}  // namespace

void FriendRow::render() {
  disposeChildren();
  // A cell without a player stays blank, so fill() can rely on data().
  if (isNull()) return;
  graphics().fillRect({0, 0, size_.width, size_.height}, 0, 0);
  add<PGrid9BasicPanel>(size_.width, size_.height, Padding(20), "assets/images/img/bg_item.png", "bg_item");
  fill(data());
}

Point FriendRow::addLines(Point at, const FriendRecord& player) {
  addPicture(at, sheet_, "treamTop");
  // The label takes markup, so the name is escaped.
  addValue(at + kValueOffset, player.alliance_name.empty() ? kNothing : escapeHtml(player.alliance_name));
  addPicture(at + kNextLine, sheet_, "topTxt");
  // From {210, 22} this gives {306, 60}, directly below the alliance's value.
  return at + kNextLine + kValueOffset;
}

void FriendRow::addValue(Point at, const std::string& html) {
  addLabel(at, html, {.color = ColorManager::TXT_COLOR_BLACK, .size = 22, .width = 190});
}
