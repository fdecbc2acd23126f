// One event of the voyage log: the server's html on a row.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

class ItemLog1 : public RSprite {
 public:
  static constexpr double kWidth = 700;

  ItemLog1();

  const std::string& data() const { return data_; }
  void setData(std::string html);

 private:
  std::string data_;
  Ref<TextField> text_;
};
