/*
 * Lays one pooled card per row along the strip, then turns the strip to the round that matters
 * now. initPanel has to run first, as updateArr does nothing without the scroller's content. Cards
 * are made when a longer list first needs them and are matched to rows by index, so row n goes to
 * card n.
 */
#include "view/scene/fwqWarScene/FWQ_War_Match_List_Panel.h"

#include <algorithm>

#include "core/StageArea.h"
#include "ui/scroll/PScroll.h"
#include "ui/scroll/PScrollContainer.h"
#include "view/scene/fwqWarScene/FWQ_War_Match_List_Item.h"
#include "view/scene/fwqWarScene/SideStrip.h"

namespace {

constexpr double kHeight = 475;

}  // namespace

// States 3, 2, 1, 0 give 1.5, the middle of the second step; 3, 3, 1, 0 give 2.5. The search ends
// at the first state 1, so a state 2 behind it does not count.
double FWQ_War_Match_List_Panel::focusPoint(const Value& rows) {
  int decided = -1;
  int index = 0;
  for (const Value& row : rows) {
    const int status = row["status"].toInt();
    if (status == 2 && decided < 0) decided = index;
    if (status == 1) return (decided >= 0 ? decided : index) + 0.5;
    ++index;
  }
  return decided >= 0 ? decided + 0.5 : 0;
}

void FWQ_War_Match_List_Panel::initPanel(Ref<CBigImages> sheet) {
  sheet_ = std::move(sheet);
  const SideStrip strip = SideStrip::add(*this, kHeight);
  scroll_ = strip.scroll;
  content_ = strip.content;
}

void FWQ_War_Match_List_Panel::updateArr(const Value& rows) {
  if (!content_) return;
  size_t count = 0;
  for (const Value& row : rows) {
    if (count == pool_.size()) pool_.push_back(make<FWQ_War_Match_List_Item>(sheet_));
    const auto& card = pool_[count];
    const auto& held = content_->items();
    // A card taken out for a shorter list is put back here; one still in the strip is not added
    // twice.
    if (std::ranges::find(held, Ref<DisplayObject>(card)) == held.end())
      content_->addItem(card, {kStep * static_cast<double>(count), 0});
    card->setData(row);
    ++count;
  }
  // Surplus cards wait in the pool for a longer list.
  for (size_t i = count; i < pool_.size(); ++i) content_->remove(pool_[i]);
  content_->render();
  const double focus = focusPoint(rows);
  // Focus 1.5 is 570 px along the strip; on a stage 800 px wide the target is 170, which puts that
  // point in mid-window.
  scroll_->scrollTo(kStep * focus - StageArea::shown().width / 2, 0);
}

void FWQ_War_Match_List_Panel::dispose() {
  // Surplus cards are out of the strip, so the pool is disposed card by card rather than through
  // the display tree.
  for (const auto& card : pool_) card->dispose();
  RSprite::dispose();
  pool_.clear();
  scroll_ = nullptr;
  content_ = nullptr;
  sheet_ = nullptr;
}
