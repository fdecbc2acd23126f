// The ladder's news: recent fights on the ladder, five a page, each with a replay.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class TopReprotAlert : public RSprite {
 public:
  static constexpr char kDialogType[] = "huashantop_reportalert";

  explicit TopReprotAlert(const Value& rows);
  void close();

  // How long ago, from a number of hours.
  static std::string ageText(double hours);
};
