#include "view/scene/rescuegirls/map/pk/SelectNpcBox.h"

#include "platform/display/Bitmap.h"
#include "ui/icon/head/NpcColorHead.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/rescuegirls/map/pk/PkPanelAlert.h"

namespace rescuegirls {
namespace {

constexpr Point kHead{20, 14};

}  // namespace

// A fighter is chosen by a tap and never dragged out of the row, so a hold does nothing.
SelectNpcBox::SelectNpcBox() {
  setMouseClick(true);
  setOpenDrag(false);
}

void SelectNpcBox::showData() {
  disposeChildren();
  chosen_ = nullptr;
  if (isNull() || !data()) return;
  const VoXiake& fighter = *data();
  const auto head = addAt<NpcColorHead>(kHead);
  head->updateColor(fighter.colors);
  head->updateIconID(fighter.icon_id);
  head->updateLevel(fighter.level);
  head->updateStar(fighter.rate);
  const auto& sheet = PkPanelAlert::BigImages;
  if (fighter.cur_hp < 1) addPicture(kHead, sheet, "已阵亡弟子");
  // The frame of the chosen fighter lies beneath the head, whose level stands on the frame's lower edge.
  chosen_ = addPicture({}, sheet, "已选");
  setChildIndex(chosen_, 0);
  showSelect();
}

void SelectNpcBox::showSelect() {
  if (chosen_) chosen_->setVisible(select());
  // The chosen fighter stands on the left card already: tapped again it would change nothing, so it takes no tap.
  setMouseClick(!select());
}

}  // namespace rescuegirls
