// The info card's middle column: the disciple's figure and pet between his six gear slots, and his skills beneath.
#pragma once

#include "ui/base/RSprite.h"

class DiziTexiaoMovie;
struct InfoDiziNpc;
struct InfoDiziNpcBody;
struct InfoPet;

class PlayerEquipPanel : public RSprite {
 public:
  explicit PlayerEquipPanel(Ref<CBigImages> sheet);

  // `pet` may be none.
  void update(const InfoDiziNpc& info, const Ref<InfoDiziNpcBody>& infoBody, const Ref<InfoPet>& pet);

 private:
  void addPlate(const InfoDiziNpc& info);
  void addGear(const Ref<InfoDiziNpcBody>& body);
  void addInnerArt(const InfoDiziNpcBody& body);
  void addSkills(const InfoDiziNpcBody& body);

  Ref<CBigImages> sheet_;
  Ref<DiziTexiaoMovie> figure_;
  Ref<RSprite> slots_;  // Built anew for each disciple.
};
