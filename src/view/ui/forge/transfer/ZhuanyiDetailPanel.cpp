/*
 * Draws both slots, the previewed attributes and the price from the shared slots object, and asks
 * before a transfer that would lose something. Whatever depends on the slots lives in content_, or
 * in the price text, and is made anew by redraw() at each change of the slots. The held silver
 * follows the user data on its own. Input only alters the slots or calls onTransfer_; this panel
 * sends nothing itself.
 */
#include "view/ui/forge/transfer/ZhuanyiDetailPanel.h"

#include "core/ColorManager.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/CAssetsTFText.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/icon/ItemMatterTbBox.h"
#include "ui/loaders/CImageCache.h"
#include "view/ui/forge/ForgeUI.h"
#include "view/ui/forge/InfoForgeManager.h"
#include "view/ui/forge/common/AttributeRow.h"
#include "view/ui/forge/transfer/TransferRules.h"

namespace {

using enum ZyEventManger::Slot;

// Indexed by Slot, so the source's place comes first and the target's second.
constexpr Point kSlots[] = {{50, 122}, {255, 122}};
constexpr Point kIconInSlot{10, 10};
constexpr double kRowsY = 240;
constexpr double kRowPitch = 43;
constexpr uint32_t kPriceColor = ColorManager::TXT_COLOR_RED_LIGHT;
constexpr Point kTransferAt{250, 512};
// The price and the silver held are set smaller where they would reach the button beside them.
constexpr LabelStyle kPriceStyle{.color = kPriceColor, .bold = true, .width = kTransferAt.x - 8};

constexpr uint32_t kTextCost = 1051;
constexpr uint32_t kTextHeld = 2001106;
constexpr uint32_t kTextNoSource = 43008;
constexpr uint32_t kTextNoTarget = 43009;
constexpr uint32_t kTextTargetIsBetter = 43011;
constexpr uint32_t kTextStarsAreCut = 43013;

// One row of the preview. The sign of tranferStatus picks the mark: 2 gives the green arrow up, -1
// the red one down, and 0 a dash. A null attribute leaves the row without a mark.
class ItemZhuanyiProperty : public AttributeRow {
 public:
  explicit ItemZhuanyiProperty(const Ref<XilianTb>& attribute) : AttributeRow(attribute, 40, 295, true) {
    if (!attribute) return;
    if (attribute->tranferStatus == 0) {
      addLabel({240, 3}, "-", {.color = ColorManager::TXT_COLOR_BLACK, .size = 26, .bold = true});
    } else {
      addAt<CImageCache>({235, 5}, attribute->tranferStatus > 0 ? "assets/images/img/youhua/greenArrowUp.png"
                                                                : "assets/images/img/youhua/redArrowDown.png");
    }
  }
};

// The icon within a slot; one without a piece carries a plus button instead.
class ZhuanYiICon : public ItemMatterTbBox {
 public:
  explicit ZhuanYiICon(const Ref<MatterTb>& matter) : ItemMatterTbBox(matter, 0, 0, 5) {
    setMouseEvent(true);
    if (matter) return;
    addAt<PSwfLoaderButton>({18, 18}, StatePaths{"assets/images/ui/forgeUI/forge/btn_plus1.png",
                                                 "assets/images/ui/forgeUI/forge/btn_plus2.png"});
  }
};

}  // namespace

ZhuanyiDetailPanel::ZhuanyiDetailPanel(Ref<ZyEventManger> slots, Action onTransfer)
    : slots_(std::move(slots)), onTransfer_(std::move(onTransfer)) {
  for (const auto slot : {kSource, kTarget}) {
    addPicture(kSlots[slot], forgeSheet(), "zhuanyi/bg_icon");
    // The caption stands 34 pixels above its slot, at y = 88.
    addPicture(kSlots[slot] - Point(0, 34), forgeSheet(),
               slot == kSource ? "zhuanyi/tips_yzb" : "zhuanyi/tips_jicheng");
  }
  addAt<CImageCache>({178, 155}, "assets/images/img/youhua/arrow.png")->setScale(0.5);
  content_ = add<RSprite>(true);
  cost_ = addAt<CAssetsTFText>({0, 505}, Lan::t(kTextCost) + " {silver}", kPriceStyle);
  held_ = addAt<CAssetsTFText>({0, 541}, "", kPriceStyle);
  addPicture({0, 582}, forgeSheet(), "zhuanyi/tips");
  addAt<PBmpButton>(kTransferAt, forgeSheet(), "zhuanyi/btn_transfer", [this] { askToTransfer(); });

  listen(slots_, Events::kChange, [this] { redraw(); });
  listen(UserDataManager::getInstance(), UserDataManager::USER_UPDATE_EVENT, [this] { showHeldSilver(); });
  // The listeners hear later changes only, so the first state is drawn by hand.
  redraw();
  showHeldSilver();
}

void ZhuanyiDetailPanel::redraw() {
  content_->disposeChildren();
  drawSlot(kSource);
  drawSlot(kTarget);

  // The price stands only while both slots are filled: with either empty there is nothing to pay for.
  std::vector<Ref<XilianTb>> preview;
  std::string price;
  if (const auto &source = slots_->item(kSource), &target = slots_->item(kTarget); source && target) {
    preview = TransferRules::preview(*source, *target);
    // The price depends on the target's wash level alone, not on the source's.
    price = escapeHtml(forgeData().zyCostSilver[target->matterTb->xilian_level].toString());
  }
  cost_->setText(concat(Lan::t(kTextCost), " {silver}", price));
  // Pads the preview with null attributes, so that the loop can read every row. With two
  // attributes the third row, at y = 240 + 2 * 43 = 326, is drawn empty.
  preview.resize(AttributeRow::kRows);
  for (int i = 0; i < AttributeRow::kRows; ++i)
    content_->addAt<ItemZhuanyiProperty>({0, kRowsY + i * kRowPitch}, preview[i]);
}

// The current slot gets the selection frame and no listener. A press on the other one makes it
// current, which raises kChange and so redraws both.
void ZhuanyiDetailPanel::drawSlot(ZyEventManger::Slot slot) {
  const Ref<InfoForgeMatter>& item = slots_->item(slot);
  const auto icon = content_->addAt<ZhuanYiICon>(kSlots[slot] + kIconInSlot, item ? item->matterTb : nullptr);
  if (slot == slots_->current()) {
    content_->addAt<CImageCache>(icon->position(), "assets/images/img/icon_itemSelect_img_80.png");
  } else {
    listen(icon, Mouse::kDown, [=, this] { slots_->setCurrent(slot); });
  }
}

void ZhuanyiDetailPanel::showHeldSilver() {
  const double silver = UserDataManager::getInstance().getSingle(UserDataManager::TYPE_SILVER);
  held_->setText(concat(Lan::t(kTextHeld), " {silver}", RTools::numToWan(silver)));
}

void ZhuanyiDetailPanel::askToTransfer() {
  const auto &source = slots_->item(kSource), &target = slots_->item(kTarget);
  if (!source || !target) {
    // With both slots empty the missing source is named first, as that slot is filled first.
    RAlert::show(Lan::t(source ? kTextNoTarget : kTextNoSource));
    return;
  }
  const auto warning = TransferRules::warning(*source->matterTb, *target->matterTb);
  // Without a warning the transfer starts at once; otherwise it waits for the player's OK.
  if (warning == TransferRules::Warning::None) return onTransfer_();
  RAlert::show(Lan::t(warning == TransferRules::Warning::TargetIsBetter ? kTextTargetIsBetter : kTextStarsAreCut),
               {.onOk = guard(onTransfer_), .cancel = true, .key = "xilianzhuanyiAlert2"});
}
