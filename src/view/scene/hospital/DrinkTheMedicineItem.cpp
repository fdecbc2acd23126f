/*
 * Draws an acupoint's box for the elixir panel's list from two sources: the effect entry gives the
 * level and experience, and the scene's record of the same node gives the quality. The constructor
 * builds the parts once, and showData() and showSelect() then only change them.
 */
#include "view/scene/hospital/DrinkTheMedicineItem.h"

#include "platform/data/Strings.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/hospital/AcuRules.h"
#include "view/scene/hospital/HospitalScene.h"
#include "view/scene/hospital/ProgressPanel.h"

namespace hospital {
namespace {

constexpr Point kMarkerAt{30, 130};
constexpr Point kIconAt{65, 65};
constexpr Point kNameAt{65, 66};
constexpr Point kBarAt{10, 235};

}  // namespace

DrinkTheMedicineItem::DrinkTheMedicineItem(Ref<CBigImages> sheet) : sheet_(std::move(sheet)) {
  addPicture({}, sheet_, "di1");
  selected_ = addPicture({}, sheet_, "di2");
  marker_ = addPicture(kMarkerAt, sheet_, "select");
  icon_ = addAt<Bitmap>(kIconAt);
  name_ = addAt<Bitmap>(kNameAt);
  bar_ = addAt<ProgressPanel>(kBarAt);
  bar_->initPanel(sheet_);
  setMouseClick(true);
  // Brings the selection pictures in line with the initial state, as both were added visible.
  showSelect();
}

void DrinkTheMedicineItem::showData() {
  // A box without data keeps its parts untouched.
  if (isNull()) return;
  const AcuEffect& entry = data();
  // The panel reads this node in select() to find the acupoint, so it must follow the data.
  id = entry.book_node_id;
  const AcuPoint* point = HospitalScene::getInstance().getQuality(id);
  const int quality = point ? point->quality : 1;
  icon_->setBitmapData(sheet_->getBitmapData(AcuRules::iconPicture(quality)));
  name_->setBitmapData(sheet_->getBitmapData(AcuRules::namePicture(id, quality)));
  bar_->setData({.level = entry.level, .need = entry.need_exp, .cur = entry.diff_exp, .color = quality, .id = id});
}

void DrinkTheMedicineItem::showSelect() {
  selected_->setVisible(select());
  marker_->setVisible(select());
}

}  // namespace hospital
