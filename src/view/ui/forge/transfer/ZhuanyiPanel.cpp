/*
 * Lets the player pick two unworn pieces from a paged list, sends the transfer to the server and
 * applies its answer to the local data. The list rows and the detail panel do not call each other:
 * both work on slots_ and redraw on its change event. The detail panel calls transfer() once the
 * player has agreed. Attributes and silver change only when the answer arrives.
 */
#include "view/ui/forge/transfer/ZhuanyiPanel.h"

#include "core/Lan.h"
#include "model/Wallet.h"
#include "model/rtools/Lookups.h"
#include "ui/button/PBmpButton.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "view/ui/forge/ForgeUI.h"
#include "view/ui/forge/InfoForgeManager.h"
#include "view/ui/forge/common/ForgeItemRow.h"
#include "view/ui/forge/common/LfCtrlPanel.h"
#include "view/ui/forge/common/LfRtPager.h"
#include "view/ui/forge/common/PagerEffect.h"
#include "view/ui/forge/transfer/ZhuanyiDetailPanel.h"
#include "view/ui/forge/wash/XilianLockHash.h"

namespace {

constexpr int kWashPositions = 7;
constexpr uint32_t kTextNoWashLevel = 43006;
constexpr uint32_t kTextNothingToMove = 43007;
constexpr uint32_t kTextMoved = 43014;

// A row whose button puts its piece into the current slot or takes it out again. A row without a
// piece stays hidden.
class ItemZhuanyi : public ForgeItemRow {
 public:
  ItemZhuanyi(Ref<InfoForgeMatter> item, Ref<ZyEventManger> slots)
      : ForgeItemRow(std::move(item), false), slots_(std::move(slots)) {
    setVisible(static_cast<bool>(data()));
    button_ = addAt<PBmpButton>({322, 40}, nullptr, "", [this] { toggle(); });
    // Every row listens, since choosing a piece in one row can push out the piece of another,
    // whose button must then change back.
    listen(slots_, Events::kChange, [this] { showButton(); });
    showButton();
  }

 private:
  void showButton() {
    button_->updateBigImages(forgeSheet(), slots_->holds(data()) ? "zhuanyi/btn_unload" : "zhuanyi/btn_chose");
  }

  void toggle() {
    const MatterTb& matter = *data()->matterTb;
    // Tested first, so that a piece already in a slot can be taken out whatever its attributes
    // are.
    if (slots_->holds(data())) return slots_->unload(data());
    if (matter.xilian_level == 0) return SFloatTextEff::getInstance().addNormalFloat(Lan::t(kTextNoWashLevel));
    // A piece without attributes has nothing to give, but it may still be chosen as the target.
    if (matter.xilianList().empty() && slots_->current() == ZyEventManger::kSource) {
      return SFloatTextEff::getInstance().addNormalFloat(Lan::t(kTextNothingToMove));
    }
    slots_->choose(data());
  }

  const Ref<ZyEventManger> slots_;
  Ref<PBmpButton> button_;
};

// Takes over the server's answer. The locks of the source are released because they belong to rows
// whose attributes have moved away.
void applyTransfer(InfoForgeManager& data, const Value& answer) {
  XilianLockHash::releaseAll(answer["from_user_matter_id"].toInt());
  XilianLockHash::saveHash();
  Wallet::pay(UserDataManager::TYPE_SILVER, answer["cost_silver"]);
  for (const std::string side : {"from", "to"}) {
    const Ref<InfoForgeMatter> item = data.findUnworn(answer[side + "_user_matter_id"].toInt());
    // A piece no longer found among the unworn ones is skipped, and the other side is still
    // updated.
    if (!item || !item->matterTb) continue;
    item->matterTb->updateXilian(RTools::getXilianIdList(answer[side + "_xilian"], kWashPositions));
    data.emit(InfoForgeManager::EVENT_UPDATE_EQUIP, item);
  }
}

}  // namespace

ZhuanyiPanel::ZhuanyiPanel() {
  // Listens before startInit(), so that a completion raised within that call still builds the
  // panel; `once` keeps a later one from building it twice.
  listen(forgeData(), InfoForgeManager::EVENT_INIT_COMPLETE, [this] { build(); }, {.once = true});
  forgeData().startInit();
}

void ZhuanyiPanel::build() {
  addAt<ZhuanyiDetailPanel>({530, 0}, slots_, [this] { transfer(); });
  add<LfCtrlPanel>(nullptr, [this](RSprite& view) { showUnworn(view); }, true);
}

void ZhuanyiPanel::showUnworn(RSprite& view) {
  // The page handler keeps a reference to this list, so the list must live as long as the pager.
  // Both are children of `view`.
  RSprite& list = *view.addAt<RSprite>({71, 182}, true);
  const auto onPage = [this, &list](int page, int step) {
    // A step of 0 fills the page without the paging effect.
    if (step != 0) PagerEffect::show(list, step < 0);
    list.disposeChildren();
    for (const auto& item : forgeData().page(page, ForgeItemRow::kRowsAPage)) {
      // The number of rows already added gives the place: the first lies at 0, the second at one
      // pitch.
      list.addAt<ItemZhuanyi>({0, list.numChildren() * ForgeItemRow::kPitch}, item, slots_);
    }
  };
  view.addAt<LfRtPager>({12, 114}, onPage, ForgeItemRow::kRowsAPage);
}

void ZhuanyiPanel::transfer() {
  const Ref<InfoForgeMatter> source = slots_->item(ZyEventManger::kSource);
  const Ref<InfoForgeMatter> target = slots_->item(ZyEventManger::kTarget);
  if (!source || !target) return;
  // The handler holds the slots and the data itself rather than the panel, so it can still apply
  // an answer that comes after the tab was closed.
  const auto onAnswer = [slots = slots_, data = ForgeUI::getInstance().infoManager()](const Value& answer) {
    applyTransfer(*data, answer);
    slots->clear();
    // The slots empty as the silver goes: the message says that the attributes moved and what it cost.
    SFloatTextEff::getInstance().addNormalFloat(Lan::t(kTextMoved, answer["cost_silver"].toNumber()));
  };
  RCircleLoading::send("DuanzaoService.xilianMove",
                       {playerId(), source->id, source->positionID, target->id, target->positionID},
                       {.success = onAnswer});
}
