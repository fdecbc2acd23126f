// The hill of one chapter on the rescue map: its picture, the city's name and stars, and the lock or the passed
// stamp. Only the current chapter's hill takes a tap.
#pragma once

#include <functional>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBigImages;

namespace rescuegirls {

class ItemHill : public RSprite {
 public:
  enum class State { NoRow, Passed, Current, Locked };

  ItemHill(Arg<CBigImages> sheet, int chapter, std::function<void(int chapter)> onTap);

  void update(const Value& row, int currentChapter);
  static State stateOf(const Value& row, int chapter, int currentChapter);
  State state() const { return state_; }
  int chapter() const { return chapter_; }
  // The hill picture's size, for placing the arrow and the view.
  Size pictureSize() const;
  // The hill with the stars beside its name, before the stars' pictures have loaded too.
  double drawnWidth() const;

 private:
  int chapter_;
  Value row_;
  State state_ = State::NoRow;
  Ref<DisplayObject> hill_;
  Ref<DisplayObject> lock_;
  Ref<DisplayObject> passed_;
  double drawnWidth_ = 0;
};

}  // namespace rescuegirls
