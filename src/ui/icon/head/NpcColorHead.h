// A hero's head between a background and a frame of its quality, with level, name, stars and selection on request.
#pragma once

#include "ui/base/RSprite.h"

class CSpriteImageCache;
class LevelPlate;
class NamePlate;

class NpcColorHead : public RSprite {
 public:
  explicit NpcColorHead(bool mouseEnabled = false);

  bool selected() const { return selectionFrame_->visible(); }
  void setSelected(bool selected);

  void updateColor(int color);
  // An id without a row empties the head.
  void updateSystemID(int npcId);
  void updateIconID(const std::string& iconId);
  void updateIconID(int iconId) { updateIconID(std::to_string(iconId)); }
  void updateIconURL(std::string url);
  void updateStar(int stars);
  void updateLevel(int level);
  // Plain text.
  void updateName(const std::string& name, int color);

  // The head in greys, as for a hero out of reach, but for its name: greyed, a name and its pale glow on the dark plate
  // would come to one grey.
  void setGreyed(bool greyed);

  void choseToShow(bool showLevel = false, bool showName = false);
  void setLevelOffsetY(double offset);
  void setNameOffsetY(double offset);
  // Before updateName: a plate so wide, about the same middle, where the card has room beside it.
  void setNameWidth(double width);

 protected:
  // For cards with a layout of their own. The plates are made on first use.
  LevelPlate& levelPlate();
  NamePlate& namePlate();

  Ref<CSpriteImageCache> background_;
  Ref<Bitmap> selectionBackground_;
  Ref<CSpriteImageCache> head_;
  Ref<CSpriteImageCache> frame_;
  Ref<Bitmap> selectionFrame_;

 private:
  std::vector<Ref<Bitmap>> stars_;
  Ref<LevelPlate> level_;
  Ref<NamePlate> name_;
};
