// The gift log: a dialog of the gifts given and received, each with a button to give back.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class PAlertPanel;

class SendFlowersLog : public RSprite {
 public:
  static constexpr int kFewestRows = 5;
  static constexpr double kRowPitch = 80;

  explicit SendFlowersLog(bool isMouseEvent = true);

  void callBack(const std::string& type, const Value& data);
  void closeFun();

 private:
  void showDialog();
  void addFrame(const Ref<BitmapData>& picture);

  Ref<CBigImages> sheet_;
  Weak<PAlertPanel> dialog_;
  Ref<Sprite> rows_;
};
