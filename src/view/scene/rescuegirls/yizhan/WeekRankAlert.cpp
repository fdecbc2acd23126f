/*
 * Builds the whole dialog from one answer: the rows of "res" in a scrolling list, and a claim
 * button set by "get_award". The rows are not sorted here, so the order of the answer decides the
 * ranks. Claiming sends its own request, and success shows the award and disables the button.
 */
#include "view/scene/rescuegirls/yizhan/WeekRankAlert.h"

#include "model/UserDataManager.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/scroll/SVSimpleScroll.h"
#include "view/scene/rescuegirls/yizhan/ItemWeekRank.h"

namespace rescuegirls {
namespace {

constexpr char kFolder[] = "assets/images/ui/rescuegirls/common/rank/";
constexpr Point kHeading{20, 50}, kArea{20, 96}, kTip{24, 452}, kClaim{720, 444};
constexpr Size kAreaSize{880, 340}, kListSize{875, 325};

std::string picture(const char* name) { return std::string(kFolder) + name; }

}  // namespace

// The content is built in full before the panel gets it, so the rows are in place when the dialog
// opens.
Ref<PAlertPanel> WeekRankAlert::open(const Value& value) {
  return PAlertPanel::showMyPanel("rescueGirlRankAlert", make<WeekRankAlert>(value), kSize.width, kSize.height,
                                  {.title = picture("title_lastWeek.png")});
}

WeekRankAlert::WeekRankAlert(const Value& value) : RSprite(true), value_(value) {
  addImage(kHeading, picture("title.png"));
  add<PGrid9BasicPanel>(kAreaSize.width, kAreaSize.height, Padding(10), picture("week_scale9.png"))
      ->setPosition(kArea.x, kArea.y);
  const auto rows = make<RSprite>(true);
  const auto list = addAt<SVSimpleScroll>({kArea.x + 3, kArea.y + 8}, kListSize.width, kListSize.height, rows);
  int rank = 0;
  for (const Value& row : value["res"]) {
    // The rank counts from 0 for the position and from 1 for the display: the third row stands at
    // y 120 and shows 3.
    rows->addAt<ItemWeekRank>({0, ItemWeekRank::kPitch * rank}, rank + 1)->update(row);
    ++rank;
  }
  // The height follows the number of rows, so three rows give 180; it is set after the loop, when
  // the count is known.
  list->updateContentHeight(ItemWeekRank::kPitch * rank, 0, false);
  if (rank == 0) {
    // Centring needs the picture's own size, so it is done in the callback and not when the
    // picture is added.
    add<PSwfBitmap>("assets/images/img/img_none.png", 0, 0, [](PSwfBitmap& none) {
      none.setPosition(kArea.x + (kAreaSize.width - none.width()) / 2,
                       kArea.y + (kAreaSize.height - none.height()) / 2);
    });
  }
  addImage(kTip, picture("tips_yesterday.png"));
  claim_ = addAt<PSwfLoaderButton>(
      kClaim, StatePaths{picture("btn_getWeek1.png"), picture("btn_getWeek2.png"), picture("btn_getWeek3.png")},
      [this] { claim(); });
  claim_->setEnabled(value["get_award"].toInt() == 1);
}

bool WeekRankAlert::claimEnabled() const { return claim_->enabled(); }

// The button is disabled only on success, so a claim that fails can be tried again.
void WeekRankAlert::claim() {
  if (!claim_->enabled()) return;
  RCircleLoading::send(GIRLSERVICE_GETSTAGEAWARD, {playerId()}, {.success = guard([this](const Value& content) {
                                                                   CAwardShow::show(content["drop_info"]);
                                                                   claim_->setEnabled(false);
                                                                 })});
}

}  // namespace rescuegirls
