// The framed bust of a roaming boss, with its name and level.
#pragma once

#include "ui/base/RSprite.h"

class CBmpNumEasy;
class CSpriteImageCache;
class RoundBust;

class NpcRedBox : public RSprite {
 public:
  explicit NpcRedBox(bool takesTouches = false);

  void updateIConID(int iconId);
  void updateName(const std::string& name, int color);
  void showLevel(int level);
  // A boss with the bounty mark has a frame of its own.
  void updataIsXLBM(bool marked);
  void showPressed(bool pressed);

 private:
  Ref<CSpriteImageCache> background_;
  Ref<CSpriteImageCache> pressedBackground_;
  Ref<RoundBust> bust_;
  Ref<CSpriteImageCache> overlay_;
  Ref<CSpriteImageCache> pressedOverlay_;
  Ref<TextField> name_;
  Ref<CBmpNumEasy> level_;  // Empty until a level is shown.
};
