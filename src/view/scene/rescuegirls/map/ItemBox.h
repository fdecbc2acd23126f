// The reward box on the road behind a chapter: closed or taken, high (with its beauty's portrait) after every third
// chapter.
#pragma once

#include <functional>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBigImages;

namespace rescuegirls {

class ItemBox : public RSprite {
 public:
  ItemBox(Arg<CBigImages> sheet, int chapter, std::function<void(ItemBox&)> onTap);

  void update(const Value& row, int currentChapter, bool awardTaken);
  static bool isHigh(int chapter) { return chapter % 3 == 0 && chapter <= 12; }

  int id() const { return id_; }
  const Value& data() const { return row_; }
  bool isPassed() const { return isPassed_; }
  bool awardGeted() const { return awardGeted_; }
  void setAwardGeted(bool taken);
  bool boxShown() const;

 private:
  int id_;
  Value row_;
  bool isPassed_ = false;
  bool awardGeted_ = false;
  Ref<CBigImages> sheet_;
  Ref<RSprite> box_;
  Ref<DisplayObject> portrait_;
};

}  // namespace rescuegirls
