// What the friends panel shows in place of an empty list: the way to the find tab, or the calls for friends.
#pragma once

#include "ui/base/RSprite.h"

class NullShowPanel : public RSprite {
 public:
  enum class View { None, NoFriends, NoApplications };

  NullShowPanel(const Ref<CBigImages>& sheet, Action goFind);

  void select(View view);

 private:
  Ref<RSprite> noFriends_;
  Ref<RSprite> noApplications_;
};
