// The inn's top bar: the title of its level (a tap tells what the level brings), the plaque while one is in force,
// help, close, and the guest pager.
#pragma once

#include <string>
#include <utility>
#include "platform/data/Value.h"

#include "ui/base/RSprite.h"

class Bitmap;
class PCountdown;
class PMovieTeXiao;

namespace newHotel {

class TopNpcNum;

class Top : public RSprite {
 public:
  static constexpr int kPagerPoint = 101403;
  static constexpr char kPagerMask[] = "101403_1";

  Top();

  void update(const Value& content);
  // The right edge of the title plate, in the scene's coordinates (0 before the first update).
  double titleRight() const;
  void setNUM(int count, std::pair<int, int> page);
  const Ref<TopNpcNum>& npcNum() const { return npcNum_; }
  bool plaqueShown() const;
  // The plaque's tooltip text.
  std::string plaqueTip() const;

 private:
  void showHelp();
  void leave();
  void removePlaque();

  Ref<TopNpcNum> npcNum_;
  Ref<RSprite> titleBox_;
  Ref<RSprite> plaqueBox_;
  Ref<Bitmap> plaqueImage_;
  Ref<PMovieTeXiao> plaque_;
  Ref<PCountdown> plaqueClock_;
  int level_ = 0;
  int effectType_ = 0;
  std::string effectName_;
};

}  // namespace newHotel
