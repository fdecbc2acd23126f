// The row of celebrity cards in the area panel, 270 px apart. It never sorts: the panel orders the list.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "model/celebrity/InfoMingren.h"
#include "ui/base/RSprite.h"

class CTextureAtlas;
class Celebrity_City_Bar_Panel_Item;

class Celebrity_City_Bar_Panel : public RSprite {
 public:
  using TapHandler = std::function<void(Celebrity_City_Bar_Panel_Item&)>;

  static constexpr double kPitch = 270;
  static constexpr double kFirstX = 5;

  explicit Celebrity_City_Bar_Panel(bool mouse = true, bool addEvent = true);

  void initPanel(Ref<CTextureAtlas> atlas, TapHandler onTap);
  // One card per record; empty entries make none. A list given while the cards are being built, as by a card whose
  // exchange ended while it was away and that counts it as it is built, is shown once they are.
  void data(const InfoMingren::Teachers& list);
  void changeSkillStatus(int systemID, int skillID, int colors);
  Ref<Celebrity_City_Bar_Panel_Item> card(int systemID) const;
  const std::vector<Ref<Celebrity_City_Bar_Panel_Item>>& cards() const { return cards_; }
  void dispose() override;

  int moveClickNum = 0;  // How far a press may travel, on each axis, and still tap its card.

 private:
  void pressed(Celebrity_City_Bar_Panel_Item& card, const MouseEvent& event, bool down);

  Ref<CTextureAtlas> atlas_;
  TapHandler onTap_;
  std::vector<Ref<Celebrity_City_Bar_Panel_Item>> cards_;
  std::optional<Point> pressAt_;
  bool building_ = false;
  std::optional<InfoMingren::Teachers> next_;
};
