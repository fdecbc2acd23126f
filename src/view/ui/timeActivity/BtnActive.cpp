/*
 * Redraws the whole button when its event or its selection changes, with pictures from the sheet
 * that TimeActivity shares. Without an event or that sheet it stays blank.
 */
#include "view/ui/timeActivity/BtnActive.h"

#include "ui/movie/CMovieBigImagesTexiao.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr Point kIconAt{10, 4};
constexpr Point kMarkerAt{58, 126};
constexpr Point kGlowAt{75, 70};

}  // namespace

BtnActive::BtnActive() { setMouseClick(true); }

void BtnActive::showData() { showSelect(); }

void BtnActive::showSelect() {
  // The chosen event is the one described below: a tap on it would change nothing.
  setMouseEvent(!select(), InputOff::kChosen);
  disposeChildren();
  if (isNull() || !TimeActivity::bigImages) return;
  const TimeActivity::Row& row = data();
  // An event of type 17 shows "btn_icon_17_2" while selected and "btn_icon_17_1" otherwise.
  const std::string icon = "btn_icon_" + std::to_string(row.type) + (select() ? "_2" : "_1");
  addPicture(kIconAt, TimeActivity::bigImages, icon);
  if (select()) addPicture(kMarkerAt, TimeActivity::bigImages, "arrow_down");
  // Added last, the glow lies over the icon.
  if (row.show_icon == 1) addAt<CMovieBigImagesTexiao>(kGlowAt, "zhuanquan");
}
