// A row of the pagoda's grab log: what happened to one of the player's rooms and how long ago, with a claim button for
// its award and a replay of its fight.
#pragma once

#include <string>

#include "platform/base/Event.h"
#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBigImages;
class RButton;

class WarLogItem : public RSprite {
 public:
  static constexpr EventType<> ITEM_GET_AWARD{"item_get_award", true};
  static constexpr EventType<> ITEM_REVENGE{"item_revenge", true};  // Declared; no control raises it.

  explicit WarLogItem(Ref<CBigImages> sheet);

  // A null entry is ignored.
  void setData(const Value& entry);
  const Value& data() const { return entry_; }
  void setBtnEnabled(bool on);
  double rowHeight() const { return height_; }

  // The row's text, and how old it is.
  static std::string messageOf(const Value& entry);
  static std::string ageOf(int seconds);

 private:
  void replay() const;

  Ref<CBigImages> sheet_;
  Value entry_;
  double height_ = 0;
  Ref<RButton> claim_;
  Ref<Bitmap> claimed_;
};
