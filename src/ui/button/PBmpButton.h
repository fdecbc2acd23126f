// The usual button of a screen. Its pictures are the sheet's regions name + "1", "2" and, if it is there, "3":
//
//   addAt<PBmpButton>({400, 520}, sheet_, "btn_wash", [this] { wash(); });
#pragma once

#include "ui/button/RButton.h"

class Value;

class PBmpButton : public RButton {
 public:
  // A sheet that is still loading is waited for.
  explicit PBmpButton(Arg<CBigImages> sheet = nullptr, const std::string& name = {}, double x = 0, double y = 0,
                      ClickHandler onClick = {});
  PBmpButton(Arg<CBigImages> sheet, const std::string& name, ClickHandler onClick)
      : PBmpButton(sheet, name, 0, 0, std::move(onClick)) {}

  void updateBigImages(Arg<CBigImages> sheet, const std::string& name);
  // A tap shows the tip of a drop record.
  void addDropTips(const Value& drop);
};
