// The break-through view of cultivation: the item that the break-through needs, with its icon, name and description.
#pragma once

#include "ui/base/RSprite.h"

class ICultivationImages;
class ItemMatterTbBox;
class TextField;
struct InfoSkillLevelUp;

class PanelRtBreak : public RSprite {
 public:
  explicit PanelRtBreak(ICultivationImages* host = nullptr);
  void dispose() override;

  // Ignores a record that does not name the item, and an item that the table lacks.
  void update(const InfoSkillLevelUp* information);

  double hh = 0;  // The height the view needs, once an update has named the item.

 private:
  Ref<Bitmap> title_;
  Ref<ItemMatterTbBox> icon_;
  Ref<TextField> name_;
  Ref<TextField> red_;
  Ref<TextField> description_;
};
