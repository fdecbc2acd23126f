// What the four rows of the line-up adjust list share: the row backgrounds, the icon frame, the button that puts an
// item on or takes it off, the highlight of the worn item and the in-line-up mark.
#pragma once

#include <functional>

#include "ui/base/RSprite.h"
#include "view/scene/rescuegirls/drunkery/IItem.h"

class CBigImages;
class PBmpButton;

namespace rescuegirls {

class AdjustRow : public RSprite, public IItem {
 public:
  static constexpr Size kSize{445, 120};
  // The row and the `upPos` of its record at the moment of the tap.
  using TapHandler = std::function<void(AdjustRow& row, int upPos)>;

  AdjustRow(Arg<CBigImages> sheet, TapHandler onTap, bool hasMark = true);

 protected:
  // After the row's own content: the highlight, the button's pictures and the mark by `worn`.
  void finish(int worn, bool enabled = true);
  static constexpr double kTextX = 120;
  // A name ends short of the button, set smaller where it is longer.
  static constexpr double kNameWidth = 190;

  Ref<CBigImages> sheet_;
  Ref<RSprite> icon_;  // Inside the icon frame.

 private:
  TapHandler onTap_;
  Ref<PBmpButton> button_;
  Ref<DisplayObject> highlight_;
  Ref<DisplayObject> mark_;
};

}  // namespace rescuegirls
