// The ladder's hero ranking: rank, name, level and combat power, five a page; a name opens the player's card.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class HeroRankAlert : public RSprite {
 public:
  static constexpr char kDialogType[] = "huashantop_hero_rank";

  explicit HeroRankAlert(const Value& rows);
};
