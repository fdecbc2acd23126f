// How a food guest is treated: plainly, or lavishly while both special dishes are in stock.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class PAlertPanel;
class PBmpButton;

namespace newHotel {

class EatBox;

class EatShow : public RSprite {
 public:
  static constexpr int kDishes[] = {0, 97100005, 97100006};

  static void open(const Value& answer);

  explicit EatShow(const Value& answer);

  Weak<PAlertPanel> p;
  const Ref<PBmpButton>& lavish() const { return lavish_; }

 private:
  void choose(int treat);

  int npcId_ = 0;
  Ref<PBmpButton> lavish_;
};

class EatBox : public RSprite {
 public:
  EatBox(int dish, EatShow& owner);

  void update(const Value& answer);
  int npcId = 0;
  int sl = 0;

 private:
  int dish_;
};

}  // namespace newHotel
