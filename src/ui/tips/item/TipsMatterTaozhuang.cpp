/*
 * Wraps the panel's item view in a two-sided holder when the item belongs to a suit, and puts it
 * back on hiding. Offering a suit makes the holder the panel's element; a button then turns it
 * edge-on, exchanges the visible view and turns it to the front again. The holder outlives a hide
 * for kSuitSideLifetime, so that a suit shown within that time uses it again. isInUse tells
 * whether it has an item view at present.
 */
#include "ui/tips/item/TipsMatterTaozhuang.h"

#include <algorithm>
#include <utility>

#include "core/GameManager.h"
#include "model/item/InfoTaozhuang.h"
#include "model/tb/item/MatterTb.h"
#include "platform/tween/Tween.h"
#include "ui/button/PSwfButClass.h"
#include "ui/icon/ItemMatterBox.h"
#include "ui/loaders/CSpriteImageCache.h"
#include "ui/tips/TipsBgContainer.h"
#include "ui/tips/TipsElementsTools.h"
#include "ui/tips/suit/TipsTaozhuangElement.h"

using namespace TipsElementsTools;

namespace {

constexpr double kPanelWidth = ELEMENTS_WIDTH + 2 * TIPS_BG_PADDING;
constexpr double kAxis = kPanelWidth / 2;
constexpr Size kButtonSize{60, 408};
constexpr Point kLabelOnButton{10, 40};
constexpr auto kHalfTurn = 250ms;

}  // namespace

// Takes the item view's place as the panel's element, and turns between it and the suit view.
class TipsMatterTaozhuang::SuitSide : public TipsElements {
 public:
  // The buttons are added to controls_, so that member must stay declared before them: members are
  // initialised in the order of their declaration, not of this list.
  explicit SuitSide(TipsMatterTaozhuang& panel)
      : TipsElements(true),
        panel_(panel),
        turning_(addAt<RSprite>({kAxis, 0}, true)),
        suitView_(turning_->addAt<TipsBgContainer>({-kAxis, 0})),
        controls_(addAt<RSprite>({kPanelWidth, 0}, true)),
        showSuit_(addFlipButton("assets/images/button/btn_showTaozhuang_")),
        showItem_(addFlipButton("assets/images/button/btn_showEquip_")),
        label_(controls_->addAt<CSpriteImageCache>(kLabelOnButton)) {
    suitView_->append<TipsContainerScalabel>()->append<TipsTaozhuangElement>();
  }

  // Those of the shown view, without the buttons beside it.
  double width() const override { return kPanelWidth; }
  // Outside wrap and unwrap there is no item view, so the suit view gives the height.
  double height() const override {
    return suitView_->visible() || !itemView_ ? suitView_->height() : itemView_->height();
  }

  bool isInUse() const { return static_cast<bool>(itemView_); }

  void wrap(Ref<TipsElements> itemView, const Ref<InfoTaozhuang>& suit, int suitId) {
    itemView_ = turning_->addChild(std::move(itemView), {-kAxis, 0});
    suitView_->update(suit);
    suitView_->setVisible(false);
    label_->update(ItemMatterBox::suitMarkPath(suitId));
    settle();
  }

  // Hands the item view back, emptied.
  Ref<TipsElements> unwrap() {
    // Stops a turn under way, whose callbacks would otherwise reach for the item view after it has
    // gone.
    turn_.cancel();
    turning_->setRotationY(0);
    graphics().clear();
    label_->update("");
    suitView_->clear();
    itemView_->clear();
    itemView_->setVisible(true);
    // Undoes the shift by half the panel width that wrap gave it for the turning axis.
    itemView_->setX(0);
    return std::exchange(itemView_, nullptr);
  }

 private:
  Ref<RButton> addFlipButton(const char* stem) {
    return controls_->add<PSwfButClass>(stem, [this] { flip(); });
  }

  // Turns the shown view to its edge. The buttons stay hidden until settle, so no second turn
  // starts meanwhile.
  void flip() {
    // The tap that starts the turn must still count as one on the panel.
    graphics().clear().fillRect(controls_->bounds(), 0, 0);
    controls_->setVisible(false);
    panel_.btnClose()->setVisible(false);
    turn_ = tween(turning_, kHalfTurn, {.rotationY = -90}, {.onComplete = [this] { swapViews(); }});
  }

  void swapViews() {
    // At -90 degrees the view is edge-on, so the jump to 90 goes unseen and the other view comes
    // on in the same direction.
    turning_->setRotationY(90);
    // The next line reads the visibility set here, so the two cannot change places.
    suitView_->setVisible(itemView_->visible());
    itemView_->setVisible(!suitView_->visible());
    graphics().clear().fillRect({0, 0, kPanelWidth, height() + 2 * TIPS_BG_PADDING}, 0, 0);
    panel_.initRotatePosition();
    turn_ = tween(turning_, kHalfTurn, {.rotationY = 0}, {.onComplete = [this] { settle(); }});
  }

  void settle() {
    showSuit_->setVisible(itemView_->visible());
    showItem_->setVisible(suitView_->visible());
    controls_->setVisible(true);
    panel_.btnClose()->setVisible(true);
    turning_->setPerspective(Perspective{.center = {kAxis, height() / 2}});
    // Centres the buttons on the part that fits the screen: a shown height of 600 puts them at
    // (600 - 408) / 2 = 96.
    const double shownHeight = std::min<double>(height(), GameManager::windowsHeight - 2 * TIPS_GAME_PADDING);
    controls_->setY((shownHeight - kButtonSize.height) / 2);
  }

  TipsMatterTaozhuang& panel_;
  Ref<RSprite> turning_;
  Ref<TipsElements> itemView_;
  Ref<TipsBgContainer> suitView_;
  Ref<RSprite> controls_;
  Ref<RButton> showSuit_;
  Ref<RButton> showItem_;
  Ref<CSpriteImageCache> label_;
  UniqueHandle turn_;
};

void TipsMatterTaozhuang::dispose() {
  freeSuitSide();
  BasicTips::dispose();
}

void TipsMatterTaozhuang::prepareShow() {
  pendingFree_.cancel();
  // Shown again without having been hidden: the new record has not reached the item view.
  if (suitSide_ && suitSide_->isInUse()) {
    unwrap();
    element()->update(data());
  }
}

void TipsMatterTaozhuang::prepareHide() {
  unwrap();
  pendingFree_ = after(kSuitSideLifetime, [this] { freeSuitSide(); });
}

void TipsMatterTaozhuang::initPosition() {
  openedAt_ = GameManager::gameBox->mouse();
  initRotatePosition();
}

void TipsMatterTaozhuang::initTaoZhuang(const Ref<InfoTaozhuang>& suit) {
  if (!suitSide_) suitSide_ = make<SuitSide>(*this);
  // Held before addElement puts the suit side in its place.
  const Ref<TipsElements> itemView = element();
  addElement(suitSide_);
  suitSide_->wrap(itemView, suit, suit->taozhuangTb ? suit->taozhuangTb->id : 0);
}

void TipsMatterTaozhuang::offerSuitOf(Arg<const MatterTb> item) {
  if (item && item->isEquip() && item->suffix > 0) initTaoZhuang(make<InfoTaozhuang>(item->suffix));
}

void TipsMatterTaozhuang::initRotatePosition() {
  // The element's width leaves out the buttons beside it, so their 60 is added to keep them within
  // the screen.
  const double buttons = suitSide_ && suitSide_->isInUse() ? kButtonSize.width : 0;
  placeAt(openedAt_, {element()->width() + buttons, element()->height()});
}

void TipsMatterTaozhuang::unwrap() {
  if (!suitSide_ || !suitSide_->isInUse()) return;
  addElement(suitSide_->unwrap());
  // The tip may be hidden in mid-turn, while flip has the close button out of sight.
  btnClose()->setVisible(true);
}

void TipsMatterTaozhuang::freeSuitSide() {
  if (suitSide_) suitSide_->discard();
  suitSide_.reset();
}
