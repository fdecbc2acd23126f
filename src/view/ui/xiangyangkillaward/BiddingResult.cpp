/*
 * Shows who won which spoil, from rows that are passed in or fetched. Both ways meet in `load`,
 * which stores the rows and starts the sheet; once the sheet is ready the base class calls
 * `build`, which reads the stored rows, lays them out and opens the dialog. Nothing is drawn
 * before that point.
 */
#include "view/ui/xiangyangkillaward/BiddingResult.h"

#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/UserDataManager.h"
#include "model/drop/PGetDropArray.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemMatterTbBox.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/playerCard/UserNameTxtMenu.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/xiangyangkill/biddingResult";
constexpr char kNoResults[] = "assets/images/ui/xiangyangkill/bg_jbjg.swf";
// In order: area, view, row, pitch. The view of 745 by 404 is the area of 765 by 424 less 10 on
// each side, and rows 100 high at a pitch of 106 leave gaps of 6.
constexpr BossAwardWindow::RowList kRows{{42, 106, 765, 424}, {745, 404}, {745, 100}, 106};
constexpr Point kHeaderAt{42, 58};
constexpr Point kNoResultsAt{260, 180};
constexpr uint32_t kInk = 0x530E06;
constexpr Point kIconAt{30, 10};
constexpr Rect kItemName{130, 18, 100, 65};
constexpr double kWinnerColumn = 400, kPriceColumn = 620;

}  // namespace

// One spoil, its winner and his price.
class BIddingResultItem : public RSprite {
 public:
  BIddingResultItem(const Ref<BitmapData>& background, const Value& row) : RSprite(true) {
    addAt<Bitmap>({}, background);
    const DropList drops = PGetDropArray::getDropArray(row["award_id"].toInt());
    // An award without drops, or an item that the table lacks, leaves out icon and name; winner
    // and price are still drawn.
    if (const auto item = drops.empty() ? nullptr : getTb<MatterTb>(drops.front().id)) {
      const auto icon = addAt<ItemMatterTbBox>(kIconAt, item);
      icon->setScale(0.8);
      addLabel({kItemName.x, kItemName.y}, RTools::plainInColor(item->name(), RTools::getHTMLColor(item->colors)),
               {.size = 22, .width = kItemName.width, .wrap = true});
    }
    const auto name =
        addLabel({kWinnerColumn, 36}, concat("<u>", RTools::plainInColor(row["zm_name"].toString(), ""), "</u>"),
                 {.color = kInk, .size = 24, .align = TextAlign::Center});
    menu_ = keep(make<UserNameTxtMenu>(name, row["uid"].toInt()));
    const auto price = addAt<CBmpNumEasy>({0, 34}, row["price"].toInt());
    // Placed after the digits exist, since their width sets the left edge: a number 80 wide starts
    // at 580 to be centred on 620.
    price->setX(kPriceColumn - price->width() / 2);
  }

 private:
  Ref<UserNameTxtMenu> menu_;
};

BiddingResult::BiddingResult(const Value& rows) {
  if (!rows.isNull()) {
    load(rows);
    return;
  }
  // The answer holds the window until it is loading; a refused request opens nothing.
  PHPServer::getInstance().sendData(
      kLastBidding, {playerId()},
      {.success = [self = Ref<BiddingResult>(this)](const Value& content) { self->load(content["top_info"]); }});
}

void BiddingResult::dispose() {
  rows_ = Value();
  BossAwardWindow::dispose();
}

void BiddingResult::load(Value rows) {
  // Stored before the sheet is asked for, because `build` takes no arguments and finds its rows
  // here.
  rows_ = std::move(rows);
  loadSheet(kSheet);
}

void BiddingResult::build() {
  CBigImages& pictures = sheet();
  addPicture(kHeaderAt, pictures, "竞标结果导航");
  const int shown = addRows(kRows, rows_, [](const Ref<BitmapData>& background, const Value& row) {
    return make<BIddingResultItem>(background, row);
  });
  // `addRows` has drawn the empty frame by now, so the placeholder lies on top of it.
  if (shown == 0) add<PSwfBitmap>(kNoResults, kNoResultsAt.x, kNoResultsAt.y);
  // Last, so that the dialog is queued with its content complete.
  open("竞标结果");
}
