// The detail of the selected timed event: its title, times, level need and description, the Join button, and the
// escort's or the world boss's own controls.
#pragma once

#include <optional>
#include <string>

#include "ui/base/RSprite.h"
#include "view/ui/timeActivity/TimeActivity.h"

class PBmpButton;
class RBmpCheckBox;

class TimeActivitySingle : public RSprite {
 public:
  explicit TimeActivitySingle(std::optional<TimeActivity::Row> row);

  void update(const TimeActivity::Row& row);
  void callBack(const std::string& type, const Value& content);

  // The label of a day code, or nothing for a code outside 0 to 7.
  static std::string getTimeDesc(int code);
  static std::string timesText(const TimeActivity::Row& row);
  // Whether Join stands, or the level text in its place.
  static bool canJoin(int level, int needLevel, int iconId);

 private:
  void setInfo(const TimeActivity::Row& row);
  void buildEscort();
  void tapAutomatic();
  void askAutomatic(int gold);
  void showLog();
  void lastBattle();
  void join();

  int type_ = 0;
  Ref<RSprite> view_;
  Ref<RSprite> escort_;
  Ref<RBmpCheckBox> automatic_;
  Ref<RSprite> boss_;
};
