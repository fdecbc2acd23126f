/*
 * Fills one reusable tooltip for whichever bag item was tapped and offers the buttons that fit it.
 * showItem() stores the item, sets the expiry row and picks the buttons before it shows the tip;
 * prepareShow() then lays out the chosen parts and points the tutorial at the Use. The chooser and
 * the main row are separate button panels, and a tap in either hides the tip before it acts
 * through PackItemActions or a jump. Placement starts from the base class and moves the tip off
 * the objects in keptClear_ where there is room.
 */
#include "view/ui/bag/TipsPack.h"

#include <algorithm>
#include <optional>

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "model/item/InfoSundry.h"
#include "model/rtools/Lookups.h"
#include "ui/button/RButton.h"
#include "ui/tips/TipsBgContainer.h"
#include "ui/tips/TipsContainerScalabel.h"
#include "ui/tips/TipsElementsTools.h"
#include "ui/tips/actions/TipsUseNumPanel.h"
#include "ui/tips/item/TipsDeadline.h"
#include "ui/tips/item/TipsMatterBasic.h"
#include "view/chat/ChatBox.h"
#include "view/guide/GuideManager.h"
#include "view/ui/bag/PackMatterBox.h"

namespace {

constexpr int kSynthesisFeature = 1026;
constexpr int kMostUsedAtOnce = 100;
constexpr int kGuide = 2014;
// At the Use's right end, the bubble beside it, out over the bag: below the Use it lay over the tip's lower row and
// ran off the screen's foot, above it over the count, and to its left over a Sell beside it.
constexpr Point kUseArrowTip{118, 22};
constexpr double kClearGap = 4;

}  // namespace

TipsPack::TipsPack(Ref<PackItemActions> actions)
    : actions_(std::move(actions)), background_(make<TipsBgContainer>()), chooser_(make<TipsUseNumPanel>()) {
  addElement(background_);
  const auto rows = background_->append<TipsContainerScalabel>()->append<TipsMatterBasic>();
  rows->addHead();
  rows->addXilianStar();
  deadline_ = rows->append<TipsDeadline>();
  rows->addDetails();
  workArea_ = background_->append<TipsElementsContainer>(true);
  row_ = workArea_->append<TipsBtnPanel>();
}

void TipsPack::dispose() {
  chooser_->discard();  // It is no child while it is not needed.
  TipsMatterTaozhuang::dispose();
}

void TipsPack::showItem(Ref<InfoPackItem> item) {
  item_ = std::move(item);
  const auto stack = item_.as<InfoSundry>();
  // Three states: no value means that the item has no expiry and the row is cleared, false shows
  // the time still running, true marks the item as expired.
  const std::optional<bool> expired = stack ? stack->is_expired : std::nullopt;
  expired.has_value() ? deadline_->updateTime(stack->expire_time, !*expired) : deadline_->clear();
  offerActions(expired.value_or(false));
  show(item_->matterTb);
}

void TipsPack::prepareShow() {
  TipsMatterTaozhuang::prepareShow();
  // Layout comes before offerGuide(), which looks at the chooser's parent to learn whether its Use
  // is part of the tip.
  layOut();
  offerSuitOf(item_->matterTb);
  offerGuide();
}

void TipsPack::prepareHide() {
  // The exchange empties guidedUse_ as it withdraws the target, so the next offerGuide() does not
  // withdraw the same button again.
  if (const auto use = std::exchange(guidedUse_, nullptr))
    GuideManager::getInstance().withdraw(PackMatterBox::kUsePoint, *use);
  TipsMatterTaozhuang::prepareHide();
}

void TipsPack::initRotatePosition() {
  TipsMatterTaozhuang::initRotatePosition();
  std::optional<Rect> clear;
  for (const Weak<DisplayObject>& kept : keptClear_) {
    const auto object = kept.lock();
    // Objects that are gone or off the stage do not count; if none is left, the tip stays where
    // the base class put it.
    if (!object || !object->onStage()) continue;
    const Rect box = object->boundsIn(GameManager::gameBox);
    clear = clear ? clear->united(box) : box;
  }
  // Its suit's buttons, where it has a suit, stand beside it.
  const Rect placed{x(), y(), width(), element()->height()};
  if (!clear || !placed.intersects(*clear)) return;
  // Pushed up into the screen from a low row, a tall tip covered the balances that its Sell and Use change.
  const Size shown = StageArea::shown();
  // Below is tried first, then left, then right. With a clear area ending at 120 and a tip 400
  // high, 120 + 4 + 400 = 524 fits a screen 640 high, and the tip goes to y 124. If no side has
  // room, the position stays unchanged.
  if (clear->bottom() + kClearGap + placed.height <= shown.height) {
    setY(clear->bottom() + kClearGap);
  } else if (clear->x - kClearGap - placed.width >= 0) {
    setX(clear->x - kClearGap - placed.width);
  } else if (clear->right() + kClearGap + placed.width <= shown.width) {
    setX(clear->right() + kClearGap);
  }
}

void TipsPack::offerGuide() {
  if (guidedUse_) GuideManager::getInstance().withdraw(PackMatterBox::kUsePoint, *guidedUse_);
  // The chooser's Use goes before the one in the main row. With neither, the tutorial gets no
  // target here.
  guidedUse_ = chooser_->parent() ? chooser_->btnPanel()->button(TipsBtnPanel::kUse) : nullptr;
  if (!guidedUse_) guidedUse_ = row_->button(TipsBtnPanel::kUse);
  if (!guidedUse_) return;
  GuideManager::getInstance().registerTargets(
      *this, {{guidedUse_, kGuide, PackMatterBox::kUsePoint, kUseArrowTip, GuideDirection::Left}});
}

void TipsPack::offerActions(bool expired) {
  using enum TipsBtnPanel::Type;
  row_->hideAll();
  chooser_->btnPanel()->hideAll();

  const Ref<MatterTb> copy = item_->matterTb;
  // An expired item can be recycled even at price 0, while a sale needs a price above 0. Both end
  // in sell(), and the chooser takes part from two copies on.
  if (expired || copy->price > 0) {
    offer(expired ? kRecycle : kSell, copy->own_num > 1, [this](int count) { actions_->sell(item_, count); });
  }
  if (!expired) {
    // A batch item gets its Use in the chooser even when a single copy is left; without batch the
    // button goes to the main row and uses one.
    if (copy->can_use == 1 && copy->batch == 1) {
      offer(kUse, true, [this](int count) { actions_->useMore(item_, count); });
    } else if (copy->can_use == 1) {
      offer(kUse, false, [this](int) { actions_->use(item_); });
    }
    if (copy->matter_type == MatterTb::kFragment && RTools::systemModeIsOpen(kSynthesisFeature)) {
      offer(kCompose, false, [=](int) { PackItemActions::goToSynthesis(*copy); });
    }
    if (!copy->prop_to.empty()) offer(kUse, false, [=](int) { PackItemActions::followJumpWord(*copy); });
  }
  offer(kShowInChat, false, [=](int) {
    ChatBox::getInstance().showItem(copy->sys_matter_id, copy->name(), copy->refine_id, copy->gems,
                                    copy->xilianIdList(), copy->suffix);
  });
  // The limit holds for the whole chooser: with 250 owned and a Use in it, a sale is also capped
  // at 100; with a Sell alone, all 250 can be chosen.
  chooser_->setMaxNum(chooser_->btnPanel()->isShow(kUse) ? std::min(copy->own_num, kMostUsedAtOnce) : copy->own_num);
}

void TipsPack::offer(TipsBtnPanel::Type type, bool inChooser, std::function<void(int)> action) {
  (inChooser ? chooser_->btnPanel() : row_)->showType(type, [=, this] {
    // The tutorial step is finished here for every kind of Use, before the action can lead to
    // another window. The count is read at the tap, not when the button is offered.
    if (type == TipsBtnPanel::kUse) GuideManager::getInstance().done({PackMatterBox::kUsePoint});
    hide();
    action(inChooser ? chooser_->getNum() : 1);
  });
}

void TipsPack::layOut() {
  // An empty chooser leaves the tip altogether. The centring and the background follow once the
  // parts are settled, because both depend on what the tip now holds.
  chooser_->btnPanel()->isEmpty() ? workArea_->removeElement(chooser_) : workArea_->addElement(chooser_);
  workArea_->addElement(row_);
  chooser_->setX((TipsElementsTools::ELEMENTS_WIDTH - chooser_->width()) / 2);
  row_->setX((TipsElementsTools::ELEMENTS_WIDTH - row_->width()) / 2);
  background_->reInitBg();
}
