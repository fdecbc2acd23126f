/*
 * Lays out the melt chooser on its own sorted copy of the entries and keeps the ticks in
 * choseArr_. The constructor sorts and asks for the sheet, and the layout waits in open, which
 * that request calls back, because the pictures are cut from the sheet. Each cell gets a reference
 * to this object, and a selection event heard here makes recount work out both figures again from
 * choseArr_. Confirming passes the ticks to the callback and then closes the dialog.
 */
#include "view/scene/supersuit/ronglu/RongluShenjiAlert.h"

#include <algorithm>

#include "platform/display/BitmapData.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/sheet/DialogSheet.h"
#include "view/scene/supersuit/com/FurnaceDialog.h"
#include "view/scene/supersuit/model/SuperSuitEvent.h"
#include "view/scene/supersuit/ronglu/ItemChoseSuit.h"
#include "view/scene/supersuit/ronglu/MeltRules.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/supersuit/3";
constexpr Size kDialog{950, 605};
constexpr Size kCell{430, 110};
constexpr Point kTipAt{35, 52};
constexpr Point kFrameAt{20, 92};
constexpr Size kFrame{910, 400};
constexpr Point kGridAt{35, 105};
// Two cells across fill the width exactly: 450 for the step plus 430 for the second cell gives
// 880.
constexpr PageLayout kLayout{2, 3, {450, 120}, {880, 365}};
constexpr double kPageTextRise = -23;
constexpr Point kSilverAt{60, 520};
constexpr Point kExpAt{330, 520};
constexpr Point kConfirmAt{720, 510};

}  // namespace

RongluShenjiAlert::RongluShenjiAlert(std::vector<Ref<InfoMatterFDZS>> entries, Selection picked, Confirm onConfirm)
    : RSprite(true), entries_(std::move(entries)), choseArr_(std::move(picked)), onConfirm_(std::move(onConfirm)) {
  MeltRules::sortForChoice(entries_);
  sheet_ = DialogSheet::open(*this, kSheet, [this] { open(); });
}

void RongluShenjiAlert::open() {
  item_bmd_ = RTools::getGrid9BitmapData(sheet_->getBitmapData("bg_item"), kCell.width, kCell.height, Padding(20));
  addPicture(kTipAt, sheet_, "小提示");
  FurnaceDialog::addInnerFrame(*this, kFrameAt, kFrame);
  const auto grid = addAt<RPageMovePanel<ItemChoseSuit>>(
      kGridAt, kLayout, [this] { return make<ItemChoseSuit>(sheet_, item_bmd_, *this); });
  grid->autoComple = true;
  grid->openPageText(true, kPageTextRise);
  grid->setData(entries_);

  const auto silverLabel = addPicture(kSilverAt, sheet_, "消耗");
  addImage(kSilverAt + Point(silverLabel->width() + 6, 0), "assets/images/img/icon_silver_small.png");
  silver_ =
      addLabel(kSilverAt + Point(silverLabel->width() + 46, 0), "0", {.color = 0xE60000, .size = 28, .bold = true});
  const auto expLabel = addPicture(kExpAt, sheet_, "获得经验");
  exp_ = addLabel(kExpAt + Point(expLabel->width() + 8, 0), "0", {.color = 0x5DB10A, .size = 28, .bold = true});
  addAt<PBmpButton>(kConfirmAt, sheet_, "确认按钮0", [this] { confirm(); });
  listen(*this, SuperSuitEvent::ITEM_SELECTED_CHAGNE, [this] { recount(); });
  // A pick passed to the constructor raises no event, so the figures are worked out once here;
  // otherwise they would stay at 0 until the next tick.
  recount();

  dialog_ = FurnaceDialog::open("choseSuitAlert", *this, kDialog, sheet_, "278弹框头部");
}

// Entries match by index_id, not by pointer, so a pick that holds other objects for the same
// entries still counts as ticked.
bool RongluShenjiAlert::isChosen(const InfoMatterFDZS& entry) const {
  return std::ranges::any_of(choseArr_, [&](const auto& each) { return each->index_id == entry.index_id; });
}

bool RongluShenjiAlert::isFull() const { return std::ssize(choseArr_) >= MeltRules::kMostAtOnce; }

// Ticking an entry already held, or clearing one that is not, changes nothing. The limit is not
// applied here; isFull reports it. The figures do not move either until the selection event
// arrives.
void RongluShenjiAlert::setChosen(const Ref<InfoMatterFDZS>& entry, bool chosen) {
  const bool held = isChosen(*entry);
  if (chosen && !held) choseArr_.push_back(entry);
  if (!chosen && held) std::erase_if(choseArr_, [&](const auto& each) { return each->index_id == entry->index_id; });
}

// Both figures come from one sum, so they cannot drift apart: 120 experience shows as 360 silver.
void RongluShenjiAlert::recount() {
  const int exp = MeltRules::expOf(choseArr_);
  silver_->setHtml(std::to_string(MeltRules::kSilverPerExp * exp));
  exp_->setHtml(std::to_string(exp));
}

void RongluShenjiAlert::confirm() {
  onConfirm_(choseArr_);
  FurnaceDialog::close(*this, dialog_, true);
}
