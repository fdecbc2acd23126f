// Makes a player's name in a list row a tap target, with a menu of the info card and a friend request:
//
//   menu_ = keep(make<UserNameTxtMenu>(nameLabel, uid));
#pragma once

#include <optional>

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"

class PlayerMenu;

class UserNameTxtMenu : public Object {
 public:
  // Without a name object the menu does nothing.
  UserNameTxtMenu(Arg<DisplayObject> text, int uid);

  void updateUID(int uid) { uid_ = uid; }

 private:
  void release(Point at);

  int uid_;
  std::optional<Point> pressedAt_;
  Weak<PlayerMenu> menu_;
};
