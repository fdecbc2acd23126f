// The card of a trader in the harbor: name, level, merchant way, tickets, ship and load, and the main goods aboard.
// One card serves the whole run; the harbor builds it on every visit and frees it when it closes.
#pragma once

#include <string>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class PGrid9Panel;

class ShipTips : public RSprite {
 public:
  static constexpr char SHOW_TRADER[] = "ShippingService.showTraderInfo";
  static constexpr double kWidth = 365;
  static constexpr double kIconGap = 85;
  static constexpr int kIconsPerRow = 4;

  static ShipTips& getInstance() { return singleton<ShipTips>(); }

  void init();
  // Asks for that trader's card; the card keeps what it shows until the answer comes.
  void setUserId(int uid);
  void update(const Value& trader);
  void close();
  // Frees the goods icons only.
  void dispose() override;

  // The card's html for a trader record, without the goods line.
  static std::string cardText(const Value& trader);
  // The height of the background under a text of that height and that many goods.
  static double backgroundHeight(double textTop, double textHeight, size_t goods);

 private:
  Ref<PGrid9Panel> background_;
  Ref<RSprite> goods_;
  Ref<TextField> text_;
};
