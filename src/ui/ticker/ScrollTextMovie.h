// A ticker: texts run from right to left through a window, one behind the other. It hides when the last has left.
#pragma once

#include <deque>

#include "ui/base/RSprite.h"

class ScrollTextMovie : public RSprite {
 public:
  // Nothing is waiting any more: the moment to add texts again. It bubbles. Events::kComplete follows when all have
  // left.
  static constexpr EventType<> EVENT_TEXT_OVER{"event_text_over", true};

  ScrollTextMovie();

  void addText(std::string html);

 private:
  void startNext();
  void step();

  Ref<RSprite> track_;
  std::deque<Ref<TextField>> running_;
  std::deque<std::string> waiting_;
  bool announcedOver_ = false;
  UniqueHandle frames_;
};
