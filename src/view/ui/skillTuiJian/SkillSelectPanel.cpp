/*
 * Shows a slot with one of two faces, a plus button or a skill icon, and both pass the slot itself
 * to the same tap handler. initPanel has to run before update, select or selected, because it
 * creates the children they use.
 */
#include "view/ui/skillTuiJian/SkillSelectPanel.h"

#include "model/tb/skill/SkillTb.h"
#include "platform/display/Bitmap.h"
#include "platform/display/InputEvents.h"
#include "ui/button/PBmpButton.h"
#include "ui/icon/ItemSkillTbBox.h"
#include "ui/loaders/PSwfBitmap.h"

namespace {

constexpr double kSide = 90;

}  // namespace

SkillSelectPanel::SkillSelectPanel() : RSprite(true) {}

void SkillSelectPanel::initPanel(const Ref<CBigImages>& sheet, std::function<void(SkillSelectPanel&)> onTap) {
  addPicture({}, sheet, "icon_Bg");
  plus_ = addAt<PBmpButton>({20, 20}, sheet, "plus_", [this, onTap] { onTap(*this); });
  icon_ = addAt<ItemSkillTbBox>({5, 5}, nullptr, 0, 0, 0, true);
  icon_->setVisible(false);
  icon_->setClickFunction([this, onTap] { onTap(*this); });
  frame_ = addImage({-2, -2}, "assets/images/img/icon_itemSelect_img_80.png");
  frame_->setVisible(false);
  // A fill of alpha 0 is invisible but gives the slot its full 90 by 90 area.
  graphics().fillRect({0, 0, kSide, kSide}, 0x000000, 0);
}

void SkillSelectPanel::update(Ref<InfoSetSkill> skill, Ref<SkillTb> record) {
  data_ = std::move(skill);
  record_ = std::move(record);
  icon_->updateTb(record_);
  icon_->setVisible(static_cast<bool>(record_));
  // The record alone decides the face: a skill without a record shows the plus, though data()
  // still returns the skill.
  plus_->setVisible(!record_);
}

void SkillSelectPanel::select(bool on) { frame_->setVisible(on); }

bool SkillSelectPanel::selected() const { return frame_->visible(); }
