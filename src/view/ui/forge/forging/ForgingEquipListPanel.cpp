/*
 * Fills the two lists of the picker: six fixed slots for the pieces of the current character, and
 * pages of unworn pieces. Both throw away their cells on each fill, make new ones and choose the
 * first piece, which tells the forge data what the tab works on. PagerEffect has to take its
 * picture before the fill, while the old cells still exist.
 */
#include "view/ui/forge/forging/ForgingEquipListPanel.h"

#include <algorithm>

#include "view/ui/forge/ForgeUI.h"
#include "view/ui/forge/InfoForgeManager.h"
#include "view/ui/forge/common/ForgingNpcPanel.h"
#include "view/ui/forge/common/LfRtPager.h"
#include "view/ui/forge/common/PagerEffect.h"
#include "view/ui/forge/forging/ForgingEquipBox.h"

namespace {

constexpr int kCells = 6;
constexpr int kSpecialKind = 4;
// The kind of piece that each slot takes, row by row. Kind 3 has three slots, which are filled in
// the order in which such pieces come.
constexpr int kSlotKinds[kCells] = {1, 3, 2, 3, kSpecialKind, 3};

// Two columns 229 apart and rows 144 apart: index 3 gives 3 % 2 = 1 and 3 / 2 = 1, so {229, 144}.
Point cellPosition(int index) { return {index % 2 * 229, index / 2 * 144}; }

class ForgingYesEquipPanel : public RUIComponent {
 public:
  ForgingYesEquipPanel() {
    slots_ = addAt<RSprite>({25, 95}, true);
    strip_ = addAt<ForgingNpcPanel>({-6, 17}, true);
    listen(forgeData(), InfoForgeManager::EVENT_CHANGE_NPC, [this] {
      const int position = strip_->curBox()->index;
      // A move to a lower position peels the other way. An event for the same position plays
      // nothing, but still refills the slots.
      if (position != shownPosition_) PagerEffect::show(slots_, position < shownPosition_);
      shownPosition_ = position;
      fill();
    });
    fill();
  }

 private:
  void fill() {
    if (!forgeData().curNpc()) return;
    slots_->disposeChildren();
    InfoForgeManager::Items unplaced = forgeData().getEquipListByNpc(*forgeData().curNpc());
    Ref<ForgingEquipBox> first;
    for (int i = 0; i < kCells; ++i) {
      const auto fits = [&](const auto& item) { return item && item->type == kSlotKinds[i]; };
      const auto found = std::find_if(unplaced.begin(), unplaced.end(), fits);
      // Taking a piece leaves null in its place, which fits passes over, so no piece lands in two
      // slots. A slot with no match gets a null piece.
      const Ref<InfoForgeMatter> item = found == unplaced.end() ? nullptr : std::exchange(*found, nullptr);
      const auto slot = slots_->addAt<ForgingEquipBox>(cellPosition(i), item, kSlotKinds[i] == kSpecialKind);
      if (item && !first) first = slot;
    }
    // The choice waits until all six slots exist and listen. If no slot got a piece, nothing is
    // chosen here.
    if (first) first->choose();
  }

  Ref<RSprite> slots_;
  Ref<ForgingNpcPanel> strip_;
  int shownPosition_ = 0;
};

class ForgingNoEquipPanel : public RUIComponent {
 public:
  ForgingNoEquipPanel() {
    cells_ = addAt<RSprite>({47, 67}, true);
    const auto onPage = [this](int page, int step) {
      if (step != 0) PagerEffect::show(cells_, step < 0);
      page_ = page;
      fill();
    };
    // The pager calls onPage from its constructor, which does the first fill, so cells_ must be
    // made before it.
    add<LfRtPager>(onPage, kCells, 445);
    listen(forgeData(), InfoForgeManager::EVENT_DEL_EQUIP, [this] { fill(); });
    listen(forgeData(), InfoForgeManager::EVENT_ADD_EQUIP, [this] { fill(); });
  }

 private:
  void fill() {
    cells_->disposeChildren();
    for (const auto& item : forgeData().page(page_, kCells)) {
      // The number of children before the add is the new cell's index: 0 for the first, 1 for the
      // second.
      const auto cell = cells_->addAt<ForgingEquipBox>(cellPosition(cells_->numChildren()), item);
      if (cells_->numChildren() == 1) cell->choose();
    }
  }

  Ref<RSprite> cells_;
  int page_ = 1;
};

}  // namespace

ForgingEquipListPanel::ForgingEquipListPanel()
    : LfCtrlPanel([](RSprite& view) { view.addAt<ForgingYesEquipPanel>({62, 90}); },
                  [](RSprite& view) { view.addAt<ForgingNoEquipPanel>({40, 118}); }, false) {}
