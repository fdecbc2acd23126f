// The details of the disciple chosen on the info card, in three columns: attributes, gear and buffs.
#pragma once

#include "ui/base/RSprite.h"

class PlayerAttrPanel;
class PlayerBuffPanel;
class PlayerEquipPanel;
struct InfoDiziNpc;
struct InfoDiziNpcBody;
struct InfoPet;

class PlayerMsgPanel : public RSprite {
 public:
  explicit PlayerMsgPanel(const Ref<CBigImages>& sheet);

  void update(const InfoDiziNpc& info, const Ref<InfoDiziNpcBody>& infoBody, const Ref<InfoPet>& pet);

 private:
  Ref<PlayerAttrPanel> attributes_;
  Ref<PlayerEquipPanel> gear_;
  Ref<PlayerBuffPanel> buffs_;
};
