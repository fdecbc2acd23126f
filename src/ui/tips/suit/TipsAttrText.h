// A list of attribute gains, written "1:120|101:0.05", in two columns.
#pragma once

#include "ui/base/RSprite.h"
#include "ui/tips/RTipsData.h"

class TipsAttrText : public RSprite {
 public:
  TipsAttrText(double x, double y, const std::string& attrMsg, double textWidth,
               uint32_t textColor = RTipsData::COLOR_TXT_WHITE);

  void setAttrMsg(const std::string& attrMsg);
  void setTextColor(uint32_t color);

 private:
  Ref<TextField> columns_[2];
};
