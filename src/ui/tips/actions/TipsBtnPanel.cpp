/*
 * Keeps one button per type, made when first shown and reused afterwards. Hiding takes the button
 * off the display and drops its action, but its slot stays. The order of the children is the order
 * of the layout, so showing and hiding both end in layOut, which places the children and redraws
 * the panel's area.
 */
#include "ui/tips/actions/TipsBtnPanel.h"

#include "ui/button/CommonButtons.h"
#include "ui/button/PSwfLoaderButton.h"

namespace {

constexpr double kWidth = 300, kUnusedHeight = 5;
constexpr double kTop = 10, kRowPitch = 60, kColumnPitch = 180;

StatePaths numbered(const std::string& stem, const char* ending) {
  return StatePaths::numbered("assets/images/button/" + stem, ending);
}

StatePaths picturesOf(TipsBtnPanel::Type type) {
  switch (type) {
    case TipsBtnPanel::kSell: return CommonButtons::named("btn_sell", "_disabled");
    case TipsBtnPanel::kShowInChat: return numbered("ltzs", ".swf");
    case TipsBtnPanel::kUse: return CommonButtons::named("btn_use", "_disabled");
    case TipsBtnPanel::kCompose: return numbered("btn_hecheng_", ".swf");
    case TipsBtnPanel::kEquip: return numbered("btn_zhuangbei_", ".swf");
    case TipsBtnPanel::kUpgrade: return CommonButtons::named("btn_upgrade");
    case TipsBtnPanel::kSelect: return numbered("btn_cw", ".png");
    case TipsBtnPanel::kRecycle: return numbered("huishou", ".png");
    case TipsBtnPanel::kGoToAward: return numbered("btn_go_award_", ".png");
  }
  return {};
}

}  // namespace

TipsBtnPanel::TipsBtnPanel() : TipsElements(true) { graphics().fillRect({0, 0, kWidth, kUnusedHeight}, 0, 0); }

void TipsBtnPanel::dispose() {
  // A hidden button is no longer a child, so the buttons are discarded through their slots.
  for (const auto& [type, slot] : slots_) slot.button->discard();
  slots_.clear();
  TipsElements::dispose();
}

void TipsBtnPanel::showType(Type type, Action action) {
  Slot& slot = slots_[type];
  if (!slot.button) {
    // The handler finds the action by type at the moment of the click, so a later showType can
    // replace the action without a new button.
    slot.button = make<PSwfLoaderButton>(picturesOf(type), [this, type] {
      // A copy, since an action usually hides the buttons.
      if (const Action bound = slots_.at(type).action) bound();
    });
  }
  slot.action = std::move(action);
  addChild(slot.button);
  layOut();
}

bool TipsBtnPanel::isShow(Type type) const {
  const auto slot = slots_.find(type);
  // A slot outlives hiding, so only the parent tells whether its button shows.
  return slot != slots_.end() && slot->second.button->parent();
}

Ref<RButton> TipsBtnPanel::button(Type type) const { return isShow(type) ? slots_.at(type).button : nullptr; }

void TipsBtnPanel::hideType(Type type) {
  if (const auto slot = slots_.find(type); slot != slots_.end()) {
    removeChild(slot->second.button);
    slot->second.action = nullptr;
  }
  layOut();
}

void TipsBtnPanel::hideAll() {
  removeChildren();
  for (auto& [type, slot] : slots_) slot.action = nullptr;
  layOut();
}

void TipsBtnPanel::layOut() {
  const int count = numChildren();
  for (int i = 0; i < count; ++i) {
    // A last button with an even index has its row to itself and is centred: three buttons go to
    // (0, 10), (180, 10) and (90, 70).
    const bool alone = i % 2 == 0 && i == count - 1;
    childAt(i)->setPosition(alone ? kColumnPitch / 2 : i % 2 * kColumnPitch, kTop + i / 2 * kRowPitch);
  }
  // The integer division rounds up to whole rows: three buttons make two rows, 120 high.
  graphics().clear().fillRect({0, 0, kWidth, (count + 1) / 2 * kRowPitch}, 0, 0);
}
