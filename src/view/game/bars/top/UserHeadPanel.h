// The top-left plate: the player's portrait, name, level, experience and power, and the buttons that go with them.
#pragma once

#include "ui/base/RSprite.h"

class BasicProgressBar;
class CBmpNumEasy;
class CSpriteImageCache;

class UserHeadPanel : public RSprite {
 public:
  UserHeadPanel();

  void update();
  // Fades in the look that goes with the open drop-down, or out.
  void downStatus(bool open);

 private:
  void showName();
  void showPortrait();
  void showProgress();

  Ref<DisplayObject> openLook_;
  Ref<BasicProgressBar> experience_;
  Ref<TextField> serverName_;
  Ref<TextField> playerName_;
  Ref<CBmpNumEasy> level_;
  Ref<CSpriteImageCache> portrait_;
  Ref<DisplayObject> levelUp_;
};
