// The pond's log of the last three fish caught, oldest first.
#pragma once

#include <array>
#include <deque>

#include "ui/base/RSprite.h"

class FishedMsg : public RSprite {
 public:
  FishedMsg();

  void addMsg(int fishId);

 private:
  std::deque<std::string> lines_;
  std::array<Ref<TextField>, 3> fields_;
};
