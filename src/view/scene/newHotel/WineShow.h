// The wine a drink guest is served: the house wine, always there, and two special wines while they are in stock.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class PAlertPanel;

namespace newHotel {

class WineBox;

class WineShow : public RSprite {
 public:
  static constexpr int kWines[] = {0, 97000001, 97000002};

  static void open(const Value& answer);

  explicit WineShow(const Value& answer);
  void close();

 private:
  Weak<PAlertPanel> dialog_;
};

class WineBox : public RSprite {
 public:
  WineBox(int wine, WineShow& owner);

  void update(const Value& answer);
  int npcId = 0;
  bool choosable() const { return mouseEnabled(); }

 private:
  int wine_;
  int slot_;
  WineShow& owner_;
};

}  // namespace newHotel
