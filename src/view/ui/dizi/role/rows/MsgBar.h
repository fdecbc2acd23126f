// Base of the rows of the free-item list: the background, the name, the marks of the worn row and the button.
#pragma once

#include "ui/base/RSprite.h"
#include "view/ui/dizi/role/SlotChoices.h"

class PBmpButton;

class MsgBar : public RSprite {
 public:
  static constexpr Size kSize{380, 110};
  static constexpr Point kButtonAt{272, 32};  // Of the equip and remove buttons, in the middle of the row's height.

  // Drawn once for a list, and shared by its rows.
  struct Backgrounds {
    static Backgrounds draw();

    Ref<BitmapData> plain;
    Ref<BitmapData> worn;
  };
  using Handler = std::function<void(const SlotItem& item, bool worn)>;

  MsgBar(const Backgrounds& backgrounds, Handler onButton);

  void update(const SlotItem& item, const SlotChoices& choices);

 protected:
  static constexpr Point kIconAt{15, 15};
  static constexpr double kTextLeft = 108;

  virtual void fill(const SlotItem& item, const SlotChoices& choices) = 0;
  void showName(const std::string& name, const std::string& htmlColor);

 private:
  SlotItem item_;
  Ref<DisplayObject> highlight_;
  Ref<DisplayObject> mark_;
  Ref<TextField> name_;
  Ref<PBmpButton> remove_;
  Ref<PBmpButton> equip_;
};
