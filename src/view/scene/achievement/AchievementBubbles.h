// The bobbing badges of the achievement screens: a text bubble over a wing's button, a number badge over a building's.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

class CBmpNumEasy;

class BubbleRectPanel : public RSprite {
 public:
  explicit BubbleRectPanel(const std::string& text, int style = 1);
  void update(const std::string& text);
  void dispose() override;

 private:
  Ref<RSprite> inner_;
  Ref<TextField> text_;
  UniqueHandle bob_;
};

class BubbleCirclePanel : public RSprite {
 public:
  explicit BubbleCirclePanel(const std::string& text);
  void update(const std::string& text);
  void dispose() override;

 private:
  Ref<RSprite> inner_;
  Ref<CBmpNumEasy> number_;
  UniqueHandle bob_;
};
