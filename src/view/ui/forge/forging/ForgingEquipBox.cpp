/*
 * Draws one piece with its grade and progress, and keeps in step with the forge through events.
 * Each change of the current piece takes the mark off, and choose puts it on its own cell after
 * telling the forge data. An update of the piece redraws only content_, so the mark stays as it
 * was.
 */
#include "view/ui/forge/forging/ForgingEquipBox.h"

#include "core/ColorManager.h"
#include "core/ConfigManager.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemMatterEquipBox.h"
#include "ui/loaders/CImageCache.h"
#include "view/ui/forge/ForgeUI.h"
#include "view/ui/forge/InfoForgeManager.h"

namespace {

constexpr Point kIcon{20, 46};
constexpr uint32_t kTextGrade = 22026;
// The grade stands right of the icon; a long grade word is set smaller, to end clear of the cell's frame.
constexpr Point kGradeAt{112, 50};
constexpr double kGradeWidth = 88;

}  // namespace

ForgingEquipBox::ForgingEquipBox(Ref<InfoForgeMatter> item, bool special) : item_(std::move(item)) {
  addPicture({}, forgeSheet(), "forge/img_equipBox_1");
  frame_ = addPicture({}, forgeSheet(), "forge/img_equipBox_2");
  frame_->setVisible(false);
  content_ = add<RSprite>();
  // The head and the lock are added after content_ and are not its children, so a redraw leaves
  // them in place over the icon.
  if (special) {
    addPicture(kIcon, forgeSheet(), "else/icon_touxiang");
    addPicture({67, 93}, forgeSheet(), "else/icon_lock");
  }
  redraw();

  on(Mouse::kClick, [this] {
    if (!frame_->visible()) choose();
  });
  listen(forgeData(), InfoForgeManager::EVENT_CAHNGE_EQUIP, [this] { showChosen(false); });
  listen(forgeData(), InfoForgeManager::EVENT_UPDATE_EQUIP, [this](const Ref<InfoForgeMatter>& changed) {
    // The cell hears the updates of other pieces too, and redraws only for its own.
    if (changed == item_) redraw();
  });
}

void ForgingEquipBox::choose() {
  // An EVENT_CAHNGE_EQUIP raised by this call takes the mark off this cell too, so the mark must
  // go on after it.
  forgeData().selectEquip(item_);
  showChosen(true);
}

// The forge's current piece takes no tap, which would change nothing; a press on it still moves its list.
void ForgingEquipBox::showChosen(bool chosen) {
  frame_->setVisible(chosen);
  setMouseEvent(!chosen, InputOff::kChosen);
}

void ForgingEquipBox::redraw() {
  content_->disposeChildren();
  const Ref<MatterTb> matter = item_ ? item_->matterTb : nullptr;
  // An empty slot still gets its icon box, with a null piece; the labels below read the piece and
  // are left out.
  content_->add<ItemMatterEquipBox>(matter, kIcon.x, kIcon.y);
  if (!matter) return;
  // The Vietnam area shows no name here; the grade and the progress stay.
  if (ConfigManager::areaLan != kAreaVietnam) {
    content_->addLabel({20, 10}, matter->name(),
                       {.color = RTools::getTFColor(matter->colors), .size = 26, .width = 190});
  }
  content_->addLabel(kGradeAt, Lan::t(kTextGrade, RTools::numToCN(item_->duan)),
                     {.color = ColorManager::TXT_COLOR_BLACK, .size = 26, .width = kGradeWidth});
  content_->addAt<CBmpNumEasy>({112, 90}, item_->step().progress, 0, true);
  if (item_->isNew) content_->addAt<CImageCache>({120, -10}, "assets/images/img/new.png");
}
