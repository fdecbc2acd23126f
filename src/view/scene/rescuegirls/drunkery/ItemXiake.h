// One slot of the war line-up: the plus of an empty place, or the card of the fighter on it with its dead, hire and
// fire marks.
#pragma once

#include <functional>

#include "ui/base/RSprite.h"

class CBigImages;
class PBmpButton;

namespace rescuegirls {

class PlusBtn;
class VoXiake;
class XiakeInfo;

class ItemXiake : public RSprite {
 public:
  using SlotHandler = std::function<void(ItemXiake&)>;
  // Which list of the adjust panel a card's control opens, and at which skill position.
  using AdjustHandler = std::function<void(const Ref<VoXiake>&, int changeType, int skillPos)>;

  ItemXiake(int id, Arg<CBigImages> bigImages, SlotHandler onSelect, AdjustHandler onTiaozhen, SlotHandler onFireFunc);

  // Binds a record once; later calls are ignored.
  void bindVo(const Ref<VoXiake>& info);
  int id() const { return id_; }
  const Ref<VoXiake>& info() const { return info_; }
  const Ref<XiakeInfo>& card() const { return card_; }

 private:
  void redraw();
  void adjust(int changeType, int skillPos);

  int id_;
  Ref<VoXiake> info_;
  SlotHandler onSelect_;
  AdjustHandler onTiaozhen_;
  SlotHandler onFire_;
  Ref<PlusBtn> plus_;
  Ref<XiakeInfo> card_;
  Ref<DisplayObject> dead_;
  Ref<DisplayObject> hired_;
  Ref<PBmpButton> fire_;
};

}  // namespace rescuegirls
