// A row of the tavern's share ranking: the place, the name in its level's colour, the shares and the place's award.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBigImages;

class ItemRank : public RSprite {
 public:
  explicit ItemRank(int index);

  const Value& data() const { return data_; }
  void setData(const Value& row);
  // The colour of a name by the level's grade; the plain text colour without a level.
  static std::string nameColor(int level);
  // Places 1 to 3 as the sheet's medals (prefix + place), later ones as a bold number centred in `textWidth`.
  static void addPlace(RSprite& into, const Ref<CBigImages>& sheet, const std::string& medalPrefix, int place,
                       Point medalAt, Point textAt, double textWidth);

 private:
  Value data_;
  Ref<RSprite> content_;
};
