// The pictures of the player's arena group and team, and the button that opens the ranking of the group's teams.
#pragma once

#include "ui/base/RSprite.h"

struct InfoArenaLogin;

class HeroGroup : public RSprite {
 public:
  HeroGroup();

  void update(const Ref<InfoArenaLogin>& info);

 private:
  void openRanking();

  Ref<InfoArenaLogin> info_;
  Ref<Bitmap> group_;
  Ref<Bitmap> team_;
};
