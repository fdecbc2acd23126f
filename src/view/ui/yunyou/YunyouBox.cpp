#include "view/ui/yunyou/YunyouBox.h"

#include <algorithm>

#include "core/Lan.h"
#include "model/drop/RGetDropItem.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"
#include "model/tb/story/YunYouTb.h"
#include "platform/data/Strings.h"
#include "ui/amounts/CAssetsTFText.h"
#include "ui/base/RFilter.h"
#include "ui/icon/ItemMatterBox.h"
#include "view/ui/yunyou/YunYouUI.h"

namespace {

constexpr uint32_t kNothingLeft = 27005, kPrice = 27006;
constexpr uint32_t kCostColor = 0xF2AE5D;
constexpr double kCostY = 77, kPriceX = 40, kMiddle = 110;
constexpr double kFaceWidth = 190;  // What a word on the face may take of the box's 210.
constexpr Point kIconAt{76, 32};

}  // namespace

YunyouBox::YunyouBox(int id) : RSprite(true), id(id) {
  YunYouUI& window = YunYouUI::getInstance();
  highlight_ = addChild(window.getB("img_box_down"));
  face_ = addChild(window.getB("img_box_up"));
  entryBackground_ = addChild(window.getB("img_box_disabled"));
  cost_ = addAt<CAssetsTFText>({kPriceX, kCostY}, "", 0, 0, kCostColor, 26);
  on(Mouse::kClick, [this] {
    if (takesTaps_ && !showsEntry_) emit(YUNYOU_CLICK_EVENT, this->id);
  });
  on(Mouse::kRollOver, [this] { hover(true); });
  on(Mouse::kRollOut, [this] { hover(false); });
  rev();
}

void YunyouBox::rev() {
  flash_.cancel();
  showsEntry_ = false;
  face_->setVisible(true);
  highlight_->setVisible(false);
  entryBackground_->setVisible(false);
  if (icon_) icon_->setVisible(false);
  cost_->setVisible(true);
  setMouseEnabled(true);
}

void YunyouBox::setSilver(int price) {
  if (price == -1) {
    cost_->setScale(1, 1);
    cost_->setText(Lan::t(kNothingLeft));
    // A longer wording than the box's face is drawn smaller, within it.
    const double fit = std::min(1.0, kFaceWidth / std::max(cost_->width(), 1.0));
    cost_->setScale(fit, fit);
    cost_->setX(kMiddle - cost_->width() / 2);
  } else {
    cost_->setScale(1, 1);
    cost_->setText(Lan::t(kPrice, "#5db10a", price));
    cost_->setX(kPriceX);
  }
}

void YunyouBox::addItem(int entryId) {
  showsEntry_ = true;
  face_->setVisible(false);
  highlight_->setVisible(false);
  entryBackground_->setVisible(true);
  cost_->setVisible(false);
  const auto entry = getTb<YunYouTb>(entryId);
  const auto reward = entry ? RGetDropItem::getDropItem(entry->itemId) : nullptr;
  const bool fragment = reward && reward->matterTb && reward->matterTb->type == MatterTb::kFragment;
  const std::string icon = reward ? reward->icon : "";
  if (icon_) icon_->dispose();
  icon_ = addAt<ItemMatterBox>(kIconAt, icon, 0, 0, 1, true, fragment ? reward->matterTb->colors : ItemBitmap::kNoMark);
  // What the box gave stays written on it: the float that names it goes in a moment.
  if (reward) icon_->showAmount(reward->num);
  setMouseEnabled(false);
}

void YunyouBox::setMouseEnabled(bool value, bool isQiyu) {
  takesTaps_ = value && !showsEntry_;
  // A box that shows its entry is chosen; the others are held while the encounter's wheel turns, and otherwise spent
  // until the next round, drawn disabled.
  setMouseEvent(takesTaps_, showsEntry_ ? InputOff::kChosen : isQiyu ? InputOff::kHeld : InputOff::kGreyed);
  if (isQiyu) {
    cost_->setVisible(false);
  } else {
    cost_->setVisible(!showsEntry_);
  }
  if (!takesTaps_ && !showsEntry_) {
    highlight_->setVisible(false);
    face_->setVisible(true);
  }
  // A spent box is drawn greyed until the next round; one held while the wheel turns keeps its face.
  takesTaps_ || showsEntry_ || isQiyu ? face_->clearFilters() : face_->setFilter(RFilter::COLOR_MATRIX_BW);
}

void YunyouBox::awaitEncounter() {
  if (takesTaps_) return;
  setMouseEvent(false, showsEntry_ ? InputOff::kChosen : InputOff::kGreyed);
  if (!showsEntry_) face_->setFilter(RFilter::COLOR_MATRIX_BW);
}

void YunyouBox::hover(bool over) {
  if (showsEntry_ || flash_.active() || !takesTaps_) return;
  highlight_->setVisible(over);
  face_->setVisible(!over);
}

void YunyouBox::shapke(bool value) {
  highlight_->setVisible(true);
  face_->setVisible(false);
  flash_.cancel();
  if (!value) return;
  flash_ = after(kFlash, [this] {
    flash_.cancel();
    highlight_->setVisible(false);
    face_->setVisible(!showsEntry_);
  });
}
