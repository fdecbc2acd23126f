/*
 * Shows an acupoint's picture, attribute bonuses and level bar on a background that tells whether
 * the row is selected. initPanel() must run first, as it keeps the sheet and builds the parts that
 * updateData() fills. Each update refreshes the picture and bonuses, but feeds the bar only when
 * its numbers differ from the last ones kept.
 */
#include "view/scene/hospital/AttributeItem.h"

#include <cmath>

#include "platform/data/Strings.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/hospital/AcuRules.h"
#include "view/scene/hospital/HospitalScene.h"
#include "view/scene/hospital/IconPanel.h"
#include "view/scene/hospital/ProgressPanel.h"

namespace hospital {
namespace {

constexpr Size kSize{230, AttributeItem::kHeight};
constexpr Padding kInsets{5};
constexpr Point kBlackAt{10, 10};
constexpr Point kPictureAt{20, 10};
constexpr Point kBarAt{0, 75};
constexpr double kIconX = 105;
constexpr double kBonusX = 145;
constexpr double kRowTop = 10;
constexpr double kRowGap = 40;
constexpr LabelStyle kBonusStyle{.color = 0x006600, .size = 24};

}  // namespace

void AttributeItem::initPanel(Arg<CBigImages> sheet, int place) {
  sheet_ = sheet.get();
  // The place serves as the index until the first data sets it from the node.
  id = place;
  selected_ = add<GridBitmapShape>(sheet_->getBitmapData("bg_1"), kSize, kInsets);
  unselected_ = add<GridBitmapShape>(sheet_->getBitmapData("bg_2"), kSize, kInsets);
  addPicture(kBlackAt, sheet_, "bg_black");
  picture_ = addAt<Bitmap>(kPictureAt);
  bar_ = addAt<ProgressPanel>(kBarAt);
  bar_->initPanel(sheet_);
  select(false);
}

void AttributeItem::updateData(const AcuEffect& entry) {
  for (size_t k = 0; k < entry.bonus.attr.size(); ++k) {
    // Icons and labels are created in pairs and on demand, so both lists stay equally long and
    // later updates reuse them.
    if (k == icons_.size()) {
      icons_.push_back(make<IconPanel>());
      const double h = icons_.back()->height();
      addChild(icons_.back(), {kIconX, kRowTop + (h + kRowGap) * k});
      bonuses_.push_back(addLabel({kBonusX, kRowTop + kRowGap * k}, "", kBonusStyle));
    }
    icons_[k]->updateIcon(entry.bonus.attr[k]);
    bonuses_[k]->setText(concat("+ ", static_cast<int>(entry.bonus.add_percent[k]), "%"));
  }
  node = entry.book_node_id;
  id = AcuRules::nodeIndex(node);
  picture_->setBitmapData(sheet_->getBitmapData(concat("img_", id)));
  // Equal numbers would only make the bar plan its steps again, so the update stops here. Node,
  // index and picture are already refreshed by then.
  if (last_ && last_->level == entry.level && last_->need_exp == entry.need_exp && last_->diff_exp == entry.diff_exp)
    return;
  const AcuPoint* point = HospitalScene::getInstance().getQuality(node);
  // The quality comes from the scene's acupoint, not from the effect entry; quality 1 stands in
  // while the scene has none for this node.
  bar_->setData({.level = entry.level,
                 .need = entry.need_exp,
                 .cur = entry.diff_exp,
                 .color = point ? point->quality : 1,
                 .id = node});
  last_ = entry;
}

// The selected row answers no tap (its acupoint is the needle's target already), so it takes none: a press on it
// still drags the list.
void AttributeItem::select(bool on) {
  selected_->setVisible(on);
  unselected_->setVisible(!on);
  setMouseEnabled(!on, InputOff::kChosen);
}

}  // namespace hospital
