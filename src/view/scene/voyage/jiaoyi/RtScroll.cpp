#include "view/scene/voyage/jiaoyi/RtScroll.h"

#include "view/scene/voyage/com/ComZaiZhong.h"
#include "view/scene/voyage/jiaoyi/VoyageJiaoyiUI.h"

namespace {

constexpr Point kBackAt{0, 44};
constexpr Point kRowsAt{10, 50};
// On the foot, beside the market's tip: in the header the close's bubble, which has no other room on a short
// screen, lay over it.
constexpr Point kLoadAt{230, 506};

}  // namespace

RtScroll::RtScroll() {
  addPicture({10, 0}, VoyageJiaoyiUI::getInstance().bigImages(), "tips_boat");
  addAt<ComZaiZhong>(kLoadAt, 0x530E06);
  addImage(kBackAt, "assets/images/ui/voyage/bg_jiaoyi");
  makeScroller(kRowsAt);
}
