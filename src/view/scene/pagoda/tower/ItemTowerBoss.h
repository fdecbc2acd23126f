// One floor of the pagoda's tower: in floors mode the guardian with the player's marks and the floor's first reward,
// in secret-room mode the room's holder with the award of the current hour. A tap raises EVENT_BOSS_CLICK, which the
// scene routes.
#pragma once

#include "platform/base/Event.h"
#include "ui/base/RSprite.h"
#include "view/scene/pagoda/InfoTowerFloor.h"
#include "view/scene/pagoda/tower/IStairObserver.h"

class HeadMovie;
class ItemDropDataBox;
class NpcColorHead;
class Shape;

class ItemTowerBoss : public RSprite {
 public:
  static constexpr EventType<> EVENT_BOSS_CLICK{"event_boss_click", true};

  ItemTowerBoss();

  const Ref<InfoTowerFloor>& data() const { return data_; }
  void setData(Ref<InfoTowerFloor> record);
  // One tick of the room ticker.
  void updatePvpTime();
  // The note stands on the side of the tower's middle.
  void setNoteSide(bool left);
  void dispose() override;

 private:
  void build();
  void clearMarks();
  void drawFloor(const InfoTowerFloor& record);
  void drawRoom(const InfoTowerFloor& record);
  void writeNames(const std::vector<std::string>& names);
  void writeAward();
  void addDrop(int dropId);
  void tapped();

  Ref<InfoTowerFloor> data_;
  Ref<NpcColorHead> head_;
  Ref<Bitmap> unknown_;
  Ref<Bitmap> idle_;
  Ref<RSprite> note_;
  Ref<Bitmap> noteBackground_;
  Ref<RSprite> noteText_;
  Ref<TextField> award_;
  Ref<RSprite> marks_;
  Ref<ItemDropDataBox> drop_;
};
