/*
 * Switches a tab between its two pictures and raises an event when a touch ends on its content
 * while it is unselected. The tap itself changes no state: whoever listens has to call
 * setSelected.
 */
#include "gpu/button/STabItem3D.h"

#include "core/sound/SoundManager.h"
#include "model/rtools/Lookups.h"

STabItem3D::STabItem3D(Ref<Texture> up, Ref<Texture> down, std::string type)
    : CImageLayer(up), up_(up), down_(std::move(down)), type_(std::move(type)) {
  on(Touch::kEnded, [this](MouseEvent& touch) {
    if (selected_ || !contentContains(touch.local())) return;
    SoundManager::getInstance().playTexiaoSound("change_tab");
    emit(TAB_CLICK_EVENT);
  });
}

void STabItem3D::setSelected(bool selected) {
  selected_ = selected;
  showTexture(selected ? down_ : up_);
  setMouseEnabled(!selected, InputOff::kChosen);
}

void STabItem3D::setSystemOpenID(int featureId) { setVisible(RTools::systemModeIsOpen(featureId)); }
