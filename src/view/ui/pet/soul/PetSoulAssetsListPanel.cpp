/*
 * Offers a stone of each grade for the current soul and keeps the choice in the shared model, as a
 * grade and a stone record, for the panel that spends it. A change of soul empties the slots,
 * fills them again and chooses the first, while a change of stock redraws only the counts.
 * Choosing and clearing send the same event, after the model is written, so that listeners read
 * the new values.
 */
#include "view/ui/pet/soul/PetSoulAssetsListPanel.h"

#include "core/Lan.h"
#include "model/drop/DropRecord.h"
#include "model/pet/InfoPet.h"
#include "platform/data/Strings.h"
#include "ui/grid9/PGrid9Panel.h"
#include "ui/icon/ItemDropDataBox.h"
#include "view/ui/pet/PetUI.h"
#include "view/ui/pet/data/InfoPetManager.h"

namespace {

enum Text { kSoulExp = 35046 };

constexpr Size kPanel{465, 160};
constexpr double kFirstBoxX = 45;
constexpr double kBoxPitch = 140;
constexpr double kBoxY = 8;
constexpr int kBoxStyle = 5;
constexpr double kBoxSide = 89;
constexpr double kLabelY = 100;
constexpr double kRangeY = 125;

}  // namespace

PetSoulAssetsListPanel::PetSoulAssetsListPanel() : RSprite(true) {
  add<PGrid9Panel>(kPanel.width, kPanel.height, "img_guid9_4");
  for (std::size_t i = 0; i < std::size(kGrades); ++i) {
    // The boxes start at 45, 185 and 325, and a slot's index is also its index in kGrades.
    const double x = kFirstBoxX + kBoxPitch * i;
    const auto box = addAt<ItemDropDataBox>({x, kBoxY}, std::nullopt, 0, 0, kBoxStyle, true, false);
    box->setOwnNumVisible(true);
    box->setClickFunction([this, i] { choose(i); });
    addLabel({x + kBoxSide / 2, kLabelY}, Lan::t(kSoulExp),
             {.color = 0x530E06, .size = 18, .align = TextAlign::Center});
    slots_.push_back(
        {box, addLabel({x + kBoxSide / 2, kRangeY}, "0", {.color = 0xB90000, .size = 18, .align = TextAlign::Center}),
         nullptr});
  }
  InfoPetManager& model = *PetUI::getInstance().infoManager;
  listen(model, InfoPetManager::EVENT_CHANGE_SOUL, [this] { changeSoul(); });
  listen(model, InfoPetManager::EVENT_UPDATE_SOUL_ASSETS, [this] { drawCounts(); });
  changeSoul();
}

void PetSoulAssetsListPanel::changeSoul() {
  InfoPetManager& model = *PetUI::getInstance().infoManager;
  // Everything is emptied first, so that nothing of the former soul remains if the method ends
  // early.
  for (Slot& slot : slots_) {
    slot.box->updateData(std::nullopt);
    slot.box->setOwnNum(0, 0);
    slot.box->setSelect(false);
    slot.range->setText("0");
    slot.stone.reset();
  }
  chosen_ = -1;
  const int index = InfoPetManager::getAttrIndex(model.curSoulType);
  // Index 0 means no attribute. The cleared choice is announced as well, so that the buttons
  // depending on it are disabled.
  if (!model.curPet || index == 0) {
    model.curSoulAssetsColor = 0;
    model.curSoulAssetsDrop.reset();
    return model.sendEvent(InfoPetManager::EVENT_SELECT_SOUL_ASSETS);
  }
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = slots_[i];
    const int id = stoneId(index, kGrades[i]);
    const auto found = model.getSoulAssetsList({id});
    slot.stone = found.empty() ? nullptr : found.front();
    // A stone missing from the list still has its box filled by id, with kOther as the type; its
    // null record is what drawCounts turns into 0.
    slot.box->updateData(DropRecord(slot.stone ? slot.stone->type : DropRecord::kOther, id, 0));
    const auto [least, most] = model.getAddHunExp(kGrades[i]);
    slot.range->setText(concat(least, " - ", most));
  }
  drawCounts();
  choose(0);
}

void PetSoulAssetsListPanel::drawCounts() {
  for (const Slot& slot : slots_) slot.box->setOwnNum(slot.stone ? slot.stone->num : 0, 0);
}

void PetSoulAssetsListPanel::choose(std::size_t index) {
  InfoPetManager& model = *PetUI::getInstance().infoManager;
  // A box can be clicked while the slots are blank, hence the check. A slot without a stone can be
  // chosen: the grade is then set and the record is null.
  if (!model.curPet || InfoPetManager::getAttrIndex(model.curSoulType) == 0) return;
  if (chosen_ >= 0) slots_[chosen_].box->setSelect(false);
  chosen_ = static_cast<int>(index);
  slots_[index].box->setSelect(true);
  model.curSoulAssetsColor = kGrades[index];
  model.curSoulAssetsDrop = slots_[index].stone;
  model.sendEvent(InfoPetManager::EVENT_SELECT_SOUL_ASSETS);
}
