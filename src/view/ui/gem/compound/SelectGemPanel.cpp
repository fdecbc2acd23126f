/*
 * Lists the gems of one type in a fixed set of cells and passes the chosen one on. `show` refills
 * the cells from the page and selects the first, while `updateSingle` changes one cell in place
 * after a compounding and leaves the others where they are. The page has to be set before a type
 * is shown, or the grid stays empty.
 */
#include "view/ui/gem/compound/SelectGemPanel.h"

#include <algorithm>

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/item/InfoGem.h"
#include "platform/text/TextField.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/gem/GemItem.h"
#include "view/ui/gem/GemUI.h"
#include "view/ui/gem/compound/InfoGemCompoundPanel.h"

namespace {

constexpr uint32_t kTextLevel = 23042;
constexpr Point kFirstCell{22, 14};
constexpr Size kPitch{78, 108};
constexpr int kColumns = 5;
constexpr Point kDescription{22, 232};
constexpr double kDescriptionWidth = 380;

}  // namespace

// A gem cell with the gem's level beneath it.
class SelectGemItem : public GemItem {
 public:
  SelectGemItem() { level_ = addLabel({40, 84}, "", {.size = 18, .align = TextAlign::Center}); }

  void update(Ref<InfoGem> gem) override {
    GemItem::update(gem);
    if (!level_) return;
    level_->setVisible(gem != nullptr);
    if (gem && gem->matterTb)
      level_->setHtml(
          RTools::textAddColor(Lan::t(kTextLevel, gem->level), RTools::getTFColorHtml(gem->matterTb->colors)));
    updateGlow();
  }

  void updateGlow() { data() && InfoGemCompoundPanel::canCompound(*data()) ? playMC() : stopMC(); }

 private:
  Ref<TextField> level_;
};

SelectGemPanel::SelectGemPanel(std::function<void(Ref<InfoGem>)> onSelect) : onSelect_(std::move(onSelect)) {
  addPicture({0, 0}, gemSheet(), "compound/bg_gem_own");
  for (int index = 0; index < kCells; ++index) {
    // Cells run row by row: index 7 is column 2 of row 1, at (178, 122).
    const Point at = kFirstCell + Point(kPitch.width * (index % kColumns), kPitch.height * (index / kColumns));
    const auto cell = addAt<SelectGemItem>(at);
    cells_.push_back(cell);
    listen(cell, GemItem::EVENT_GEM_SELECT, [this, cell] { choose(cell); });
  }
  description_ = addLabel(kDescription, "", {.color = 0x530E06, .size = 18, .width = kDescriptionWidth, .wrap = true});
}

void SelectGemPanel::show(int type) {
  type_ = type;
  gems_ = page_ ? page_->getGemListFromType(type) : std::vector<Ref<InfoGem>>{};
  selected_ = nullptr;
  for (int index = 0; index < kCells; ++index) {
    // Gems come lowest level first, and those past the tenth get no cell.
    cells_[index]->update(index < std::ssize(gems_) ? gems_[index] : nullptr);
  }
  if (gems_.empty()) {
    description_->setVisible(false);
    // Passing none clears the right panel, which would otherwise keep a gem of the previous type.
    onSelect_(nullptr);
    return;
  }
  choose(cells_[0]);
}

// The cell must hold a gem, as its record is read without a check.
void SelectGemPanel::choose(const Ref<SelectGemItem>& cell) {
  if (selected_) selected_->setSelect(false);
  selected_ = cell;
  cell->setSelect(true);
  description_->setVisible(true);
  description_->setHtml(cell->data()->matterTb ? cell->data()->matterTb->description() : "");
  onSelect_(cell->data());
}

void SelectGemPanel::updateSingle(int id) {
  const Ref<InfoGem> gem = page_ ? page_->getGemFromId(id) : nullptr;
  if (!gem || !gem->matterTb || gem->matterTb->diamondType != type_) return;
  Ref<SelectGemItem> cell = getItem(id);
  // The emptied cell leaves a gap instead of moving the others. `onSelect_` is not called, since
  // the right panel picks its next gem itself when its animation ends.
  if (cell && gem->ownNum < 1) {
    cell->update(nullptr);
    std::erase(gems_, gem);
    if (cell == selected_) {
      selected_ = nullptr;
      description_->setVisible(false);
    }
  } else if (cell) {
    cell->ownNum();
    cell->updateGlow();
  } else if (gem->ownNum > 0) {
    if (std::find(gems_.begin(), gems_.end(), gem) == gems_.end()) gems_.push_back(gem);
    // A new gem takes the first gap, whatever its level; the next `show` sorts it in. With ten
    // cells full it stays in `gems_` without a cell.
    if (const auto empty = getItem(0)) empty->update(gem);
  }
}

Ref<SelectGemItem> SelectGemPanel::getItem(int id) const {
  const auto found = std::find_if(cells_.begin(), cells_.end(), [id](const auto& cell) {
    return id == 0 ? !cell->data() : cell->data() && cell->data()->sysMatterId == id;
  });
  return found == cells_.end() ? nullptr : *found;
}
