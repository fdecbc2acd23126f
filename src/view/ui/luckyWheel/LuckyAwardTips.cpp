/*
 * Shows one drop in two boxes side by side, an icon with name and amount on the left and the
 * drop's usual tooltip element on the right. The backgrounds and scrollers are made once in the
 * constructor and reused; prepareShow builds new bodies from the stored data, and prepareHide
 * removes and disposes them.
 */
#include "view/ui/luckyWheel/LuckyAwardTips.h"

#include "model/drop/RGetDropItem.h"
#include "platform/data/Strings.h"
#include "ui/icon/ItemDropBox.h"
#include "ui/tips/TipsBgContainer.h"
#include "ui/tips/drop/TipsDropTools.h"

namespace {

constexpr double kTextX = 85, kTextWidth = 300;

}  // namespace

namespace luckyWheel {

// The left box's body: the prize's icon and, beside it, its name and amount.
class TipsLuckyDesc : public TipsElements {
 public:
  TipsLuckyDesc() {
    icon_ = addAt<ItemDropBox>({}, "", 0, 0, 3);
    text_ = addLabel({kTextX, 10}, "", {.width = kTextWidth, .wrap = true});
  }

  void update(const TipsRecord& data) override {
    const auto record = data.as<DropItem>();
    if (!record) return;
    icon_->updateURL(record->icon);
    text_->setHtml(
        concat("<font color='#FFF1D4'>", record->name, "</font><font color='#E60000'> x", record->num, "</font>"));
  }
  void clear() override { icon_->updateURL({}); }

 private:
  Ref<ItemDropBox> icon_;
  Ref<TextField> text_;
};

}  // namespace luckyWheel

using luckyWheel::TipsLuckyDesc;

LuckyAwardTips& LuckyAwardTips::getInstance() {
  // The holder is allocated and never deleted, so the instance is not torn down with the statics
  // at program exit.
  static Ref<LuckyAwardTips>& kept = *new Ref<LuckyAwardTips>();
  if (!kept) kept = make<LuckyAwardTips>();
  return *kept;
}

LuckyAwardTips::LuckyAwardTips() {
  const auto content = make<TipsElements>(true);
  for (Box* box : {&left_, &right_}) {
    box->background = make<TipsBgContainer>();
    box->scroller = box->background->append<TipsContainerScalabel>();
  }
  content->addChild(left_.background);
  content->addChild(right_.background, {kSecondBoxX, 0});
  addElement(content);
}

Ref<BasicTips> LuckyAwardTips::open(const Value& drop) {
  show(drop);
  return this;
}

// Old bodies go first, so a repeated show replaces them instead of stacking. An unknown drop
// leaves both boxes empty, and a drop without a tooltip element leaves only the right one empty.
void LuckyAwardTips::prepareShow() {
  empty(left_);
  empty(right_);
  const DropRecord drop(data().value());
  const auto record = RGetDropItem::getDropItem(drop);
  if (!record) return;
  const auto desc = make<TipsLuckyDesc>();
  desc->update(record);
  left_.body = desc;
  left_.scroller->addElement(desc);
  right_.body = TipsDropTools::getDropTipsElement(drop);
  if (right_.body) right_.scroller->addElement(right_.body);
  left_.background->reInitBg();
  right_.background->reInitBg();
}

void LuckyAwardTips::prepareHide() {
  empty(left_);
  empty(right_);
}

// The body leaves the scroller before it is disposed. A box that is already empty is left alone,
// so calling this twice does no harm.
void LuckyAwardTips::empty(Box& box) {
  if (!box.body) return;
  box.scroller->removeElement(box.body);
  box.body->dispose();
  box.body = nullptr;
}
