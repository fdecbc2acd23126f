/*
 * Fills one or two tip boxes from a wandering entry, reusing a single shared object. open() hands
 * the entry to the base class; prepareShow() then builds the contents from data() and
 * prepareHide() takes them out again. The first box stays in place, while the second joins the
 * display only for a fragment. dispose2() ends the object, and a later getInstance() makes a new
 * one.
 */
#include "view/ui/yunyou/YunyouTips.h"

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "model/drop/PGetDropArray.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/drop/DropTb.h"
#include "model/tb/item/MatterTb.h"
#include "model/tb/story/YunYouTb.h"
#include "platform/data/Strings.h"
#include "ui/tips/TipsBgContainer.h"
#include "ui/tips/drop/TipsDropTools.h"

namespace {

constexpr double kScreenMargin = 20;

Ref<YunyouTips>& instance() {
  // The holder is allocated and never deleted, so no destructor runs on the tip at program exit;
  // dispose2() is what lets go of it.
  static Ref<YunyouTips>& kept = *new Ref<YunyouTips>();
  return kept;
}

}  // namespace

YunyouTips& YunyouTips::getInstance() {
  if (!instance()) instance() = make<YunyouTips>();
  return *instance();
}

YunyouTips::YunyouTips() {
  first_.background = make<TipsBgContainer>();
  first_.scroller = first_.background->append<TipsContainerScalabel>();
  addElement(first_.background);
  second_.background = make<TipsBgContainer>();
  second_.scroller = second_.background->append<TipsContainerScalabel>();
  second_.scroller->setMaxHeight(GameManager::stageHeight - 2 * kScreenMargin);
}

// The second box is often the taller: it moves up to stay on the screen.
void YunyouTips::initPosition() {
  BasicTips::initPosition();
  // The tip stands in the game layer, where it is placed before it is added: its place there is its own.
  const double bottom = y() + second_.background->height();
  // Only ever moves up. With 640 shown, the tip at 100 and a box 600 high, the bottom is 700 and
  // the offset -80, leaving the margin of 20; a box 400 high would give 120 and stays at 0.
  second_.background->setY(std::min(0.0, StageArea::shown().height - kScreenMargin - bottom));
}

Ref<BasicTips> YunyouTips::open(const Ref<YunYouTb>& entry) {
  show(entry);
  return this;
}

void YunyouTips::prepareShow() {
  empty(first_);
  empty(second_);
  const auto entry = data().as<YunYouTb>();
  if (!entry) return;
  const DropList leaves = PGetDropArray::getDropArray(entry->itemId);
  if (!leaves.empty()) fill(first_, leaves.front());
  if (const auto drop = getTb<DropTb>(entry->itemId)) {
    const std::vector<std::string> fields = split(drop->para, "|");
    // The first field of the drop's parameters is read as an item id: "501|3" looks up 501. Only
    // if that item is a fragment does the second box show what it makes.
    const auto fragment = fields.empty() ? nullptr : getTb<MatterTb>(Value(fields.front()).toInt());
    if (fragment && fragment->type == MatterTb::kFragment) {
      fill(second_, DropRecord(DropRecord::kMatter, fragment->re_effect_a, 1));
      addChild(second_.background, {kSecondBoxX, 0});
    }
  }
  first_.background->reInitBg();
  second_.background->reInitBg();
}

void YunyouTips::prepareHide() {
  empty(first_);
  empty(second_);
}

void YunyouTips::fill(Box& box, const DropRecord& drop) {
  box.body = TipsDropTools::getDropTipsElement(drop);
  box.scroller->addElement(box.body);
}

void YunyouTips::empty(Box& box) {
  if (box.body) {
    box.scroller->removeElement(box.body);
    box.body->dispose();
    box.body = nullptr;
  }
  // Taken off the display each time, or an entry without a fragment would keep the previous one's
  // second box.
  if (&box == &second_) second_.background->removeFromParent();
}

void YunyouTips::dispose2() {
  empty(first_);
  empty(second_);
  // Disposed by hand, since empty() has just detached it from the tip.
  second_.background->dispose();
  first_.background->dispose();
  BasicTips::dispose();
  // Must stay last: this may release the final reference to the object.
  instance() = nullptr;
}
