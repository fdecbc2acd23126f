/*
 * Shows one shared tip for whichever ball asks for it. show() remembers the ball weakly, builds
 * fresh content with initPanel() and then takes out the parts that do not suit the node's state.
 * The study button sends no request itself: it raises ITEM_SELECTED on the ball, from where the
 * event bubbles up to the graph that handles it.
 */
#include "view/scene/wulinyouxue/TipsXinFaUpdate.h"

#include "core/Lan.h"
#include "model/tb/skill/XinfaTb.h"
#include "platform/data/Strings.h"
#include "ui/amounts/CAssetsTFText.h"
#include "ui/tips/TipsBgContainer.h"
#include "ui/tips/TipsContainerScalabel.h"
#include "ui/tips/TipsElementsTools.h"
#include "ui/tips/actions/TipsBtnPanel.h"
#include "ui/tips/skill/TipsXinfaElement.h"
#include "view/scene/wulinyouxue/ItemBall.h"
#include "view/scene/wulinyouxue/XinfaScene.h"

namespace {

constexpr uint32_t kTextPrice = 39000;
constexpr uint32_t kTextFinal = 39032;
constexpr int kFinalPos = 11;
constexpr char kFinalColor[] = "#9933FF";
constexpr char kAffordable[] = "#10fec4";
constexpr char kTooDear[] = "#E60000";
constexpr double kFinalTextSize = 24;
constexpr double kFinalTextWidth = 385;

// The sect that the last node of a branch belongs to, by that node's id.
uint32_t finalNodeSect(int id) {
  switch (id) {
    case 101011:
    case 102011:
    case 103011: return 39033;
    case 201011:
    case 202011: return 39034;
    case 301011:
    case 302011: return 39035;
    case 401011:
    case 402011:
    case 403011: return 39036;
    // Zero stands for no known sect; updateYiQi() then fills the sentence with an empty name.
    default: return 0;
  }
}

Ref<TipsXinFaUpdate>& instance() { return singleton<Ref<TipsXinFaUpdate>>(); }

}  // namespace

// The price of a node in yiqi, or for the last node of a branch the sect whose brotherhood it needs.
class ItemTipsYiqiElement : public TipsElements {
 public:
  void updateYiQi(int pos, int id, int cost) {
    // The element can be filled again, so the previous line and text are removed first.
    disposeChildren();
    const auto line = add<RSprite>();
    line->addChild(TipsElementsTools::getTipsLine());
    const double y = TipsElementsTools::getTipsLine()->height() + 4;
    if (pos == kFinalPos) {
      const uint32_t sect = finalNodeSect(id);
      addLabel({0, y}, Lan::t(kTextFinal, kFinalColor, sect ? Lan::t(sect) : std::string()),
               {.size = kFinalTextSize, .width = kFinalTextWidth, .wrap = true});
    } else {
      // A cost equal to the yiqi at hand counts as affordable, which matches
      // XinfaBranch::refusal(): with 500 to spend, 500 passes and 501 does not.
      const bool affordable = cost <= XinfaScene::getInstance().curr_yiqi();
      addAt<CAssetsTFText>({0, y}, Lan::t(kTextPrice, affordable ? kAffordable : kTooDear, cost));
    }
  }
};

TipsXinFaUpdate& TipsXinFaUpdate::getInstance() {
  if (!instance()) instance() = make<TipsXinFaUpdate>();
  return *instance();
}

void TipsXinFaUpdate::dispose2() {
  // The shared reference is emptied before the tip is disposed, so the next getInstance() makes a
  // new one. The base's dispose() is named outright because this class overrides it to do nothing.
  if (const auto tips = std::exchange(instance(), nullptr)) tips->BasicTips::dispose();
}

void TipsXinFaUpdate::initPanel() {
  // The body is made anew for each showing because show() removes elements from it, and a later
  // node may need them again.
  body_ = make<TipsBgContainer>();
  scrolled_ = body_->append<TipsContainerScalabel>();
  scrolled_->append<TipsXinfaElement>();
  price_ = scrolled_->append<ItemTipsYiqiElement>();
  buttons_ = body_->append<TipsElementsContainer>(true);
  const auto row = buttons_->append<TipsBtnPanel>();
  row->showType(TipsBtnPanel::kSelect, [this] {
    hide();
    // The ball may have gone while the tip was open; the button then only hides the tip.
    if (const auto ball = ball_.lock()) ball->emit(ItemBall::ITEM_SELECTED);
  });
  // The row is centred after its button has been set up, since the offset depends on the row's
  // width.
  row->setX(std::floor((TipsElementsTools::ELEMENTS_WIDTH - row->width()) / 2));
  addElement(body_);
}

Ref<BasicTips> TipsXinFaUpdate::show(const Ref<XinfaTb>& info, ItemBall& displayObj, const XinfaNode& ballData) {
  ball_ = &displayObj;
  initPanel();
  // A learnt node shows neither price nor button. One not yet learnt shows its price, and keeps
  // the button unless the art's is_use is 1.
  if (ballData.learnt()) {
    body_->removeElement(buttons_);
    scrolled_->removeElement(price_);
  } else {
    price_->updateYiQi(info->pos, ballData.id, ballData.cost_yiqi);
    if (info->is_use == 1) body_->removeElement(buttons_);
  }
  // The base shows the tip last, once its content is settled.
  BasicTips::show(info);
  return this;
}
