/*
 * Draws a friend's row over the background that FriendRow lays, in columns from left to right:
 * head and name, alliance and rank, disciples. Everything is made anew at each fill, the selection
 * frame included, and select() only shows or hides that frame.
 */
#include "view/ui/friend/FriendItem.h"

#include "core/rtools/Colors.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/icon/head/NpcColorHead.h"

namespace {

constexpr int kDiscipleSlots = 3;
constexpr Point kFirstDisciple{540, 10};
constexpr double kDisciplePitch = 116;
constexpr double kDigitWidth = 22;

}  // namespace

void FriendItem::select(bool selected) {
  // A row that has never held a friend has no frame yet.
  if (selectionFrame_) selectionFrame_->setVisible(selected);
}

void FriendItem::fill(const FriendRecord& player) {
  selectionFrame_ = add<PGrid9BasicPanel>(kSize.width, kSize.height, Padding(10), "assets/images/img/yellow_guid9.png",
                                          "yellow_guid9");
  // A row filled again starts unselected, whatever it showed before.
  select(false);

  const auto head = addAt<NpcColorHead>({40, 6});
  head->updateIconID(player.icon_id);
  head->updateColor(player.colors);
  addPicture({14, 78}, sheet_, "blackBg");
  addChild(RTextField::nameOnDark({18, 78}, player.name, RTools::getTFColorHtml2(player.colors),
                                  {.size = 20, .width = 148, .align = TextAlign::Center}));

  const Point rank = addLines({210, 22}, player);
  if (player.alliance_name.empty()) {
    addValue(rank, kNothing);
  } else {
    const double digitsX = addPicture(rank, sheet_, "topTxt_1")->bounds().right();
    addAt<CBmpNumEasy>({digitsX, rank.y}, player.ladder_rank);
    // The closing picture follows the digits, 22 pixels for each: a rank of 125 puts it 66 pixels
    // to the right of the first digit.
    addPicture({digitsX + kDigitWidth * concat(player.ladder_rank).size(), rank.y}, sheet_, "topTxt_2");
  }
  addDisciples(player);
}

void FriendItem::addDisciples(const FriendRecord& player) {
  for (int slot = 0; slot < kDiscipleSlots; ++slot) {
    const Point at = kFirstDisciple + Point(slot * kDisciplePitch, 0);
    // With one disciple, the slots at x 656 and 772 show the "icon" picture instead of a head.
    if (slot >= std::ssize(player.dizi_info)) {
      addPicture(at, sheet_, "icon");
      continue;
    }
    const FriendRecord::Disciple& disciple = player.dizi_info[slot];
    const auto head = addAt<NpcColorHead>(at);
    head->updateSystemID(disciple.system_npc_id);
    head->updateColor(disciple.colors);
    head->choseToShow(true);
    head->updateLevel(disciple.level);
    head->setLevelOffsetY(-22);
  }
}
