// A button of the tool bar's column, with a count and a small marker.
#pragma once

#include "ui/button/PBmpButton.h"

class BubbleTip;

class GameToolsBtnAddNum : public PBmpButton {
 public:
  GameToolsBtnAddNum(Arg<CBigImages> bigImages, const std::string& urlName, double x = 0, double y = 0,
                     ClickHandler clickFun = {});

  void updateBubble(int num);
  // The marker shows while `num` is above 0.
  void updateBubbleImg(int num);

 private:
  Ref<BubbleTip> bubbleTip_;
  Ref<DisplayObject> bubbleImg_;
};
