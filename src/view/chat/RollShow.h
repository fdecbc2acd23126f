// The notice bar: rolls server notices across the top of the screen, joining those that arrive while it is busy.
#pragma once

#include <string>
#include <vector>

#include "ui/base/RSprite.h"

class RollShow : public RSprite {
 public:
  static RollShow& getInstance() { return singleton<RollShow>(); }
  RollShow();

  // Dropped while the bar is switched off.
  void add(std::string html);

  bool isShow() const { return isShow_; }
  // Switching off also ends the roll and forgets the notices that wait.
  void setIsShow(bool isShow);
  // Ends the roll and forgets the notices that wait, as at a log-out. The bar stays on for the next ones.
  void clear();

 private:
  void roll();
  void step();
  void scrollSideways();

  Ref<TextField> text_;
  std::vector<std::string> queue_;
  bool isShow_ = true;
  bool over_ = true;
  UniqueHandle fade_;
  UniqueHandle next_;  // The one movement or wait of the roll that is under way.
};
