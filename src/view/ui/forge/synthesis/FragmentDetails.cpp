/*
 * Shows one fragment blueprint and lets the player feed or sell it. update() redraws the product
 * and its progress, then fillSlots() rebuilds the slots and picks one through selectSlot(), which
 * sets the stack that feeding will use. askToFeed() feeds at once or through a dialog, and
 * askToSell() asks first; both end in a request to blueprintData(). The buttons change nothing on
 * the panel themselves: a later update() shows the result.
 */
#include "view/ui/forge/synthesis/FragmentDetails.h"

#include <utility>

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/rtools/Markup.h"
#include "platform/display/InputEvents.h"
#include "platform/tween/Tween.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PStateButton.h"
#include "ui/button/RButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemMatterTbBox.h"
#include "ui/progress/ProgressRing.h"
#include "ui/sheet/CBigImages.h"
#include "view/guide/GuideManager.h"
#include "view/ui/forge/ForgeUI.h"
#include "view/ui/forge/synthesis/ContinueForgingAlert.h"
#include "view/ui/forge/synthesis/FragmentSources.h"
#include "view/ui/forge/synthesis/ProductPlate.h"

namespace {

constexpr uint32_t kSellQuestion = 22022, kProgress = 22023, kNoProgress = 22028, kFragmentText = 22029;
constexpr uint32_t kInk = ColorManager::TXT_COLOR_BLACK;
constexpr int kSlots = 3;
constexpr int kFewestForDialog = 3;
constexpr int kCraftGuide = 1027;
constexpr int kCraftPoints[] = {102703, 102704};

// On the right plate.
constexpr Point kRingCentre{105, 113};
constexpr double kRingRadius = 74;
constexpr Point kProduct{60, 68};
constexpr int kProductClass = 5;
// The progress stands above its ring, and the arrow comes down onto the craft button's left end from above the ring's
// foot: right of the button there is no room for the bubble, and above it stand the shards' texts.
constexpr Point kProgressText{15, 0};
constexpr Point kCraftArrow{40, 6};
constexpr Point kFirstSlot{210, 16};
constexpr double kSlotPitch = 100;
constexpr Point kFirstMarker{234, 98};
constexpr Point kDescription{210, 122};
constexpr Point kSources{210, 98};
constexpr Point kSellButton{22, 258};
constexpr Point kCraftButton{200, 258};

Ref<RButton> makeButton(const std::string& name, Action action) {
  return make<PStateButton>(forgeSheet(), "synthesis/" + name, std::move(action));
}

}  // namespace

// One slot: a stack with its count, or an empty frame.
class FragmentsBox : public ItemMatterTbBox {
 public:
  // An empty slot hands the base no table row and returns before the tips and the count, which
  // need a stack.
  explicit FragmentsBox(const Ref<InfoSynthesisFragments>& stack) : ItemMatterTbBox(stack ? stack->matterTb : nullptr) {
    if (!stack) {
      setAlpha(0.7);
      return;
    }
    openTips();
    placeInCorner(*add<CBmpNumEasy>(stack->ownNum, 1));
  }
};

// Builds the parts that stay for the panel's life; later calls only change their content, except
// for the slots, which fillSlots() makes anew.
FragmentDetails::FragmentDetails()
    : RSprite(true), plate_(add<ProductPlate>()), right_(addAt<RSprite>(ProductPlate::kRightPlate, true)) {
  right_->addPicture({}, forgeSheet(), "synthesis/img_right_bg");
  ring_ = right_->addAt<ProgressRing>(kRingCentre, kRingRadius);
  product_ = right_->add<ItemMatterTbBox>(nullptr, kProduct.x, kProduct.y, kProductClass);
  product_->openTips();
  // This text stands until the first update() puts a progress in its place.
  progress_ = right_->addLabel(kProgressText, Lan::t(kNoProgress),
                               {.color = kInk, .size = 22, .width = 180, .align = TextAlign::Center});
  marker_ = right_->addPicture(kFirstMarker, forgeSheet(), "else/img_upArrow");
  description_ = right_->addLabel(kDescription, "", {.color = kInk, .size = 20, .width = 285, .wrap = true});
  sources_ = right_->addAt<JumpPanel>(kSources);
  sources_->setVisible(false);
  sellButton_ = right_->addChild(makeButton("btn_sell", [this] { askToSell(); }), kSellButton);
  craftButton_ = right_->addChild(makeButton("btn_synthesis", [this] { askToFeed(); }), kCraftButton);
  // Both guide points lead to the same button, since adding shards again is the same tap.
  for (const int point : kCraftPoints) {
    GuideManager::getInstance().registerTargets(
        *this, {{craftButton_, kCraftGuide, point, kCraftArrow, GuideDirection::Down}});
  }
}

// Defined here, where the classes that the header only declares are complete.
FragmentDetails::~FragmentDetails() = default;

// Needs a blueprint that is not null. It may be the one already shown, with changed data.
void FragmentDetails::update(Ref<InfoSynthesisItem> blueprint) {
  blueprint_ = std::move(blueprint);
  const MatterTb& product = *blueprint_->matterTb;
  plate_->show(product, RTools::changeToHtmlTxt(product.description()));
  product_->updateTb(blueprint_->matterTb);
  progress_->setHtml(Lan::t(kProgress, blueprint_->progress));
  ring_->moveTo(blueprint_->progress, 0.4s);
  // Without progress there is nothing to sell.
  sellButton_->setEnabled(blueprint_->progress != 0);
  fillSlots();

  // Must follow fillSlots(), which decides whether there is a stack. The sources stand where the
  // marker and the description would be, so they show only when no stack is selected.
  sources_->setVisible(!stack_ && !product.turn_to.empty() && blueprint_->type == InfoSynthesisItem::kFromFragments);
  if (sources_->visible()) sources_->updateMatterTb(product);
}

// Slots are discarded and rebuilt rather than updated, because a box takes its stack and count
// only in its constructor.
void FragmentDetails::fillSlots() {
  for (const auto& slot : std::exchange(slots_, {})) slot->discard();
  // With no stack left this stays null, and askToFeed() then does nothing.
  stack_.reset();
  description_->setText("");

  const auto& stacks = blueprint_->fragmentsList;
  for (int i = 0; i < kSlots; ++i) {
    // Missing stacks give empty frames: two stacks fill slots 0 and 1, and slot 2 gets null.
    // Stacks beyond kSlots are not shown.
    const auto stack = i < std::ssize(stacks) ? stacks[i] : nullptr;
    slots_.push_back(right_->addAt<FragmentsBox>(kFirstSlot + Point(i * kSlotPitch, 0), stack));
    // Only filled slots take taps, so selectSlot() gets an index that the list has.
    if (stack) listen(slots_.back(), Mouse::kClick, [=, this] { selectSlot(i); });
  }
  craftButton_->setEnabled(!stacks.empty());
  marker_->setVisible(!stacks.empty());
  // A feed may have taken every shard, with Max: the guide's "Add one more" is then done, as nothing is left to add.
  if (std::exchange(fed_, false) && stacks.empty()) GuideManager::getInstance().done({kCraftPoints[1]});
  // Keeps the selected place when it still exists. With slotIndex_ 2 and two stacks left, slot 0
  // is taken instead.
  if (!stacks.empty()) selectSlot(slotIndex_ < std::ssize(stacks) ? slotIndex_ : 0);
}

// The index must lie within both fragmentsList and slots_, so the slots have to be built first.
void FragmentDetails::selectSlot(int index) {
  slotIndex_ = index;
  stack_ = blueprint_->fragmentsList.at(index);
  for (int i = 0; i < kSlots; ++i) slots_[i]->setSelect(i == index);
  const MatterTb& fragment = *stack_->matterTb;
  description_->setHtml(Lan::t(kFragmentText, RTools::getHTMLColor(fragment.colors), fragment.name(),
                               ColorManager::HTML_COLOR_BLUE, ColorManager::HTML_COLOR_ORANGE, stack_->effect,
                               RTools::changeToHtmlTxt(fragment.description())));
  // The marker slides under the chosen slot: index 2 moves it to x 234 + 2 * 100 = 434.
  tween(marker_, 0.5s, {.x = kFirstMarker.x + index * kSlotPitch});
}

void FragmentDetails::askToFeed() {
  if (!stack_) return;
  // Holds the blueprint and stack of this moment, so that a new selection while the dialog is open
  // does not change what is fed.
  const auto feed = guard([this, blueprint = blueprint_, stack = stack_](int count) {
    // Tells the next fillSlots() that a feed came before it, which lets it finish the guide when
    // the shards have run out.
    fed_ = true;
    blueprintData().feed(blueprint, stack, count);
    GuideManager::getInstance().done({std::begin(kCraftPoints), std::end(kCraftPoints)});
  });
  // A stack of two feeds one fragment without a question; a stack of three opens the dialog.
  if (stack_->ownNum < kFewestForDialog) return feed(1);
  make<ContinueForgingAlert>(*blueprint_, *stack_, feed);
}

void FragmentDetails::askToSell() {
  if (!blueprint_) return;
  // The price is that of the moment of asking, and the answer sells the blueprint captured here,
  // even if another is shown by then.
  RAlert::confirm(Lan::t(kSellQuestion, blueprint_->price()),
                  guard([blueprint = blueprint_] { blueprintData().sell(blueprint); }));
}
