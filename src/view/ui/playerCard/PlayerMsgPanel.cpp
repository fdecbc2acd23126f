/*
 * Puts the three detail columns on a shared background and passes each update on to them. The
 * background and caption pictures are added first, so that the columns lie above them.
 */
#include "view/ui/playerCard/PlayerMsgPanel.h"

#include "ui/grid9/GridBitmapShape.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/playerCard/PlayerAttrPanel.h"
#include "view/ui/playerCard/PlayerBuffPanel.h"
#include "view/ui/playerCard/PlayerEquipPanel.h"

PlayerMsgPanel::PlayerMsgPanel(const Ref<CBigImages>& sheet) : RSprite(true) {
  add<GridBitmapShape>(sheet->getBitmapData("bg_scale9"), Size{920, 386}, Padding(10));
  addPicture({16, 140}, sheet, "font");
  addPicture({16, 66}, sheet, "xinjing");
  addPicture({622, 12}, sheet, "bg_rt");
  attributes_ = addAt<PlayerAttrPanel>({12, 12}, sheet);
  gear_ = addAt<PlayerEquipPanel>({212, 12}, sheet);
  buffs_ = addAt<PlayerBuffPanel>({632, 22}, sheet);
}

// The gear column dereferences the body, so it must be given; the pet may be null.
void PlayerMsgPanel::update(const InfoDiziNpc& info, const Ref<InfoDiziNpcBody>& infoBody, const Ref<InfoPet>& pet) {
  attributes_->update(info);
  gear_->update(info, infoBody, pet);
  buffs_->update(info);
}
