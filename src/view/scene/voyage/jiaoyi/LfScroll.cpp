/*
 * Builds the city's goods list: a title picture, a nine-patch panel, then the scroller, set 10
 * right and 6 below the panel's corner.
 */
#include "view/scene/voyage/jiaoyi/LfScroll.h"

#include "ui/grid9/PGrid9Panel.h"
#include "view/scene/voyage/jiaoyi/VoyageJiaoyiUI.h"

namespace {

constexpr Size kFrame{465, 460};
constexpr Point kFrameAt{0, 44};
constexpr Point kRowsAt{10, 50};

}  // namespace

LfScroll::LfScroll() {
  addPicture({10, 0}, VoyageJiaoyiUI::getInstance().bigImages(), "tips_city");
  addAt<PGrid9Panel>(kFrameAt, kFrame.width, kFrame.height, "img_guid9_4");
  makeScroller(kRowsAt);
}
