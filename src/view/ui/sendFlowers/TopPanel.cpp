/*
 * Lays out the ranking once and refreshes it with each reply. `initPanel` has to run first, since
 * `updateData` writes into the labels, the button and the list that it makes. Rows are kept from
 * one reply to the next and only added or removed at the end, so the row at index 0 always shows
 * rank 1.
 */
#include "view/ui/sendFlowers/TopPanel.h"

#include "core/Lan.h"
#include "platform/data/Value.h"
#include "platform/display/Graphics.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/sendFlowers/TopItem.h"

namespace {

constexpr uint32_t kNotRanked = 41047;
constexpr uint32_t kValueColor = 0xB90000;
constexpr Size kBackground{475, 590};
constexpr Rect kList{45, 120, 375, 360};
constexpr double kFirstRowY = 10;
constexpr Point kClaimAt{300, 500};
constexpr Point kRankAt{40, 496};
constexpr Point kBlessAt{40, 536};

}  // namespace

void TopPanel::initPanel(Ref<CBigImages> cb, Action giveGiftbackFun) {
  sheet_ = std::move(cb);
  addAt<Bitmap>({}, RTools::getGrid9BitmapData(sheet_->getBitmapData("top_bg"), kBackground.width, kBackground.height,
                                               {100, 180, 120, 180}));
  addPicture({}, sheet_, "top_txt")->centerOn({kBackground.width / 2, 40});
  heading_ = addPicture({kList.x, kList.y - 38}, sheet_, "top_item_txt");

  rows_ = make<RSprite>(true);
  add<RVScrollBar>(kList.x, kList.y, kList.width, kList.height, rows_, true);

  claim_ = addAt<PBmpButton>(kClaimAt, sheet_, "giveGift_",
                             [giveGiftbackFun = std::move(giveGiftbackFun)] { giveGiftbackFun(); });
  // Stays disabled until a reply says that there is a reward to accept.
  claim_->setEnabled(false);
  const auto rankLabel = addPicture(kRankAt, sheet_, "myTopTxt");
  const auto blessLabel = addPicture(kBlessAt, sheet_, "myNumTxt");
  rank_ = addLabel({rankLabel->bounds().right() + 8, kRankAt.y}, "", {.color = kValueColor});
  bless_ = addLabel({blessLabel->bounds().right() + 8, kBlessAt.y}, "", {.color = kValueColor});
}

void TopPanel::updateData(const Value& reply) {
  const Value& user = reply["user_info"];
  const int rank = user["rank"].toInt();
  // A rank of zero or less means that the player is not ranked, and shows words instead of a
  // number.
  rank_->setText(rank <= 0 ? Lan::t(kNotRanked) : concat(rank));
  bless_->setText(user["bless_value"].toString());
  claim_->setEnabled(user["can_accept"].toInt() > 0);

  const Value& top = reply["top_info"];
  int count = 0;
  for (const Value& record : top) {
    // Makes a row only when the existing ones run out: with 5 rows and 7 records, ranks 6 and 7
    // are added; a later reply of 4 records removes the last three below.
    if (count == std::ssize(items_)) {
      const auto row = rows_->addAt<TopItem>({0, kFirstRowY + kRowPitch * count}, true);
      row->initPanel(sheet_, count + 1);
      listen(row, Mouse::kClick, [this, &row = *row] { selectRow(row); });
      items_.push_back(row);
    }
    items_[count]->data(record);
    ++count;
  }
  while (std::ssize(items_) > count) {
    items_.back()->dispose();
    items_.pop_back();
  }
  // Lets a drag between and beside the rows scroll them too.
  if (!dragArea_) {
    dragArea_ = rows_->add<RSprite>(true);
    // Placed beneath the rows, so that they still get their own clicks.
    rows_->setChildIndex(*dragArea_, 0);
  }
  // Redrawn each time because its height follows the number of rows.
  dragArea_->graphics().clear().fillRect({0, 0, kList.width, kFirstRowY + kRowPitch * count}, 0, 0);
}

void TopPanel::selectRow(TopItem& row) {
  for (const auto& each : items_) each->select(each.get() == &row);
}
