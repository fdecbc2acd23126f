// One guest card of the inn floor: the guest's figure and, over its head, the icon of what it wants. A tap serves
// the guest by its kind.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class Bitmap;
class PAlertPanel;

namespace newHotel {

class NFriendPanel;

class NpcBox : public RSprite {
 public:
  enum Kind { kDrink = 1, kRest = 2, kDice = 5, kTalk = 7, kFood = 8, kFriend = 9 };

  explicit NpcBox(int place);

  void update(const Value& entry);
  void clear();
  // The guest was served: it leaves, and the card may take the next guest.
  void rewardClear();
  void dispose() override;

  // Where the guest's feet stand on the floor.
  Point place() const;
  // What the card shows; null while empty.
  const Value& entry() const { return entry_; }

  int id = -1;
  int type = 0;

 private:
  void show(const Value& entry);
  void tapped();
  void openDice();
  void openVisit();

  int place_;
  Value entry_;
  Ref<Bitmap> figure_;
  Ref<Bitmap> icon_;
  Weak<PAlertPanel> dice_;
  Weak<NFriendPanel> visit_;
  UniqueHandle retry_;
  bool served_ = false;
};

}  // namespace newHotel
