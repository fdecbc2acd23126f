#include "view/scene/rescuegirls/map/pk/SelectNpcBox.h"

#include "platform/display/Bitmap.h"
#include "ui/icon/head/NpcColorHead.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/rescuegirls/map/pk/PkPanelAlert.h"

namespace rescuegirls {
namespace {

constexpr Point kHead{20, 14};

}  // namespace

SelectNpcBox::SelectNpcBox() { setMouseClick(true); }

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
  chosen_ = addPicture({}, sheet, "已选");
  showSelect();
}

void SelectNpcBox::showSelect() {
  if (chosen_) chosen_->setVisible(select());
}

}  // namespace rescuegirls
