/*
 * Lays out the total ranking once, in the constructor, from the panel's infoPanel and sheet. The
 * first three entries become fixed rows, the rest go into a scrolling list that is moved to the
 * player's place. Nothing here updates afterwards: a new answer makes the panel build a new view.
 */
#include "view/ui/fwqWarRank/FwqWarRankMain.h"

#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "platform/data/Strings.h"
#include "ui/button/PBmpButton.h"
#include "ui/scroll/PScroll.h"
#include "ui/scroll/PScrollContainer.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/fwqWarRank/FwqWarRank.h"
#include "view/ui/fwqWarRank/FwqWarRankMainBar.h"
#include "view/ui/fwqWarRank/LishiAlert.h"
#include "view/ui/fwqWarRank/WulinAlert.h"
#include "view/ui/fwqWarRank/ZhengdianAlert.h"
#include "view/ui/fwqWarRank/info/InfoFwqWarRank.h"

namespace {

constexpr uint32_t kEndText = 90019;
constexpr int kFixedRows = 3;
// The list starts where a fourth fixed row would stand, 135 + 3 * 70 = 345, and its height of 210
// shows exactly three rows.
constexpr Rect kList{80, 345, 790, 210};
constexpr double kRowsX = 80, kFixedY = 135;

}  // namespace

// infoPanel is dereferenced without a check, so it must be set before this view is made.
FwqWarRankMain::FwqWarRankMain() : RSprite(true) {
  FwqWarRank& panel = FwqWarRank::getInstance();
  const auto& sheet = panel.bigImages();
  const InfoFwqWarRank& info = *panel.infoPanel;
  addLabel({kRowsX, 570}, Lan::t(kEndText) + " " + RTools::plainInColor(info.end_time, "#ffea00"),
           {.color = 0xFFF1D4, .size = 22});
  addPicture({kRowsX, 95}, sheet, "导航");
  addAt<PBmpButton>({880, 140}, sheet, "整点排名0", [] { make<ZhengdianAlert>(); });
  addAt<PBmpButton>({880, 230}, sheet, "历史排名0", [] { make<LishiAlert>(); });
  addAt<PBmpButton>({880, 320}, sheet, "武林同庆0", [] { make<WulinAlert>(); });

  const auto content = make<PScrollContainer>(kList.width, kList.height, 200);
  int row = 0;
  // Rows are placed by their position in `top`, not by their rank. The scrolling below counts on
  // that order matching the ranks, with an entry for every place.
  for (const InfoFwqWarRankSingle& place : info.top) {
    if (row < kFixedRows) {
      addAt<FwqWarRankMainBar>({kRowsX, kFixedY + row * kRowStep}, place, false);
    } else {
      content->addItem(make<FwqWarRankMainBar>(place, true), {0, (row - kFixedRows) * kRowStep});
    }
    ++row;
  }
  // The size is worked out and drawn only once all rows are in.
  content->creatWidthHeight();
  content->render();
  const auto scroll = add<PScroll>(kList.x, kList.y, kList.width, kList.height, content);
  // The player's own place, brought up into the window where it lies below it; one that shows already leaves the
  // places above it in view.
  const int below = info.my_rank - kFixedRows - static_cast<int>(kList.height / kRowStep);
  // Rank 12 gives 12 - 3 - 3 = 6, a scroll of 420; its row lies at 8 * 70 = 560 and so is the last
  // of the three shown. Rank 6 gives 0 and needs no scrolling, and a rank of 0 gives a negative
  // number and leaves the list at its top.
  if (below > 0) scroll->scrollTo(0, below * kRowStep);
}
