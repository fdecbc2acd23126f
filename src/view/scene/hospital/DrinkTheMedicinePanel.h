// The elixir panel: the player pours elixir units into an acupoint as experience, with a preview of the level it
// would reach, or spends them to raise a full acupoint to its next quality.
#pragma once

#include <optional>
#include <vector>

#include "ui/base/RSprite.h"
#include "view/scene/hospital/AcuRecords.h"

class PAlertPanel;
template <class Box>
class PMoveBoxPanel;

namespace hospital {

class DrinkTheMedicineItem;
class IconPanel;

class DrinkTheMedicinePanel : public RSprite {
 public:
  DrinkTheMedicinePanel() : RSprite(true) {}
  void dispose() override;

  // Opens the dialog; `onClose` runs when the panel is freed.
  void initPanel(Arg<CBigImages> sheet, Action onClose);
  // Keeps the cells; an index of 0 or more selects that cell, or the first.
  void upData(const std::vector<AcuEffect>& effects, int index = 0);
  void upDataCount();

 private:
  void build(const Ref<BitmapData>& frame);
  void addRaisePart();
  void addPourPart();
  void select(const DrinkTheMedicineItem& cell);
  void showRaise(const AcuEffect& cell, const AcuPoint& point);
  void placeArrow();
  void pour();
  void preview(int count, TextField& left, TextField& right) const;
  void raise();
  void send(int count);

  Ref<CBigImages> sheet_;
  Action onClose_;
  Weak<PAlertPanel> dialog_;
  Ref<RSprite> content_;
  Ref<TextField> count_;
  Ref<TextField> cost_;
  Ref<PMoveBoxPanel<DrinkTheMedicineItem>> list_;
  Ref<RSprite> raisePart_;
  Ref<RSprite> pourPart_;
  Ref<TextField> current_;
  Ref<TextField> next_;
  Ref<DisplayObject> bigArrow_;
  Ref<DisplayObject> raiseBtn_;
  std::vector<Ref<IconPanel>> icons_;
  std::vector<Ref<TextField>> bonuses_;
  std::vector<Ref<DisplayObject>> smallArrows_;
  Ref<TextField> pourText_;
  std::optional<AcuEffect> cell_;
  std::optional<AcuPoint> point_;
  bool built_ = false;
};

}  // namespace hospital
