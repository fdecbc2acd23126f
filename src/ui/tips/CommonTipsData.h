// The description of a tip that is one wrapped text.
#pragma once

#include "ui/tips/RTipsData.h"

class CommonTipsData : public RTipsData {
 public:
  explicit CommonTipsData(std::string html) : html_(std::move(html)) {}

  void update() override {
    RTipsData::update();
    addTF(html_, 10, 0, COLOR_TXT_WHITE, 24, true);
  }

 private:
  std::string html_;
};
