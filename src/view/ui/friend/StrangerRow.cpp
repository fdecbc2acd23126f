/*
 * Draws the upper part of a row for a player who is not yet a friend and gives subclasses a
 * uniform button. Both methods draw from the sheet handed to the constructor.
 */
#include "view/ui/friend/StrangerRow.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/loaders/CImageCache.h"

namespace {

constexpr double kButtonX = 322;
constexpr uint32_t kTextPlace = 16003;

}  // namespace

void StrangerRow::addProfile(const FriendRecord& player, const std::string& noRank) {
  addPicture({16, 14}, sheet_, "yellow");
  addLabel({24, 17}, RTools::plainInColor(player.name, RTools::getTFColorHtml(player.colors)),
           {.size = 22, .bold = true, .width = 164, .align = TextAlign::Center});
  addAt<CImageCache>({180, 18}, "assets/images/img/bg_npc_big/lv.png");
  addAt<CBmpNumEasy>({244, 18}, player.level);
  const Point rank = addLines({20, 64}, player);
  // The choice goes by the alliance name, not by the rank: with an empty name `noRank` is shown
  // even if ladder_rank holds a number. Otherwise a rank of 12 becomes "12" followed by the place
  // text.
  addValue(rank, player.alliance_name.empty() ? noRank : concat(player.ladder_rank, Lan::t(kTextPlace)));
}

Ref<DisplayObject> StrangerRow::addButton(double y, const std::string& name, Action onClick) {
  const auto button = addAt<PBmpButton>({kButtonX, y}, sheet_, name, std::move(onClick));
  button->moveClickNum = Tap::kTravel;
  return button;
}
