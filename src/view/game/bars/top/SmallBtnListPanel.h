// The head panel's three small buttons: friends, mail with its blinking envelope, and the version notes.
#pragma once

#include "ui/base/RSprite.h"

class PMovieChangeObjectList;

class SmallBtnListPanel : public RSprite {
 public:
  SmallBtnListPanel();

 private:
  void showMailState();
  void setUnreadMail(bool unread);

  Ref<DisplayObject> mail_;
  Ref<PMovieChangeObjectList> envelope_;
};
