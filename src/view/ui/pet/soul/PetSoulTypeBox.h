// The soul of one attribute in the soul tab's ring: its face, the bias mark, a progress ring that sweeps a turn for
// every level gained, and the idle and selection animations.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

class MovieBigImages;
class Shape;

class PetSoulTypeBox : public RSprite {
 public:
  static constexpr char TYPE_HP[] = "hp";
  static constexpr char TYPE_ATTACK[] = "attack";
  static constexpr char TYPE_DEFENSE[] = "defense";
  static constexpr char TYPE_SHENFA[] = "shenfa";
  static constexpr char TYPE_BONE[] = "bone";
  static constexpr char TYPE_IN_FORCE[] = "in_force";
  static constexpr EventType<> SELECT{"select"};
  static constexpr double kSize = 96;

  explicit PetSoulTypeBox(std::string type);
  void dispose() override;

  const std::string& type() const { return type_; }
  bool select() const { return selected_; }
  void setSelect(bool selected);
  void setEnable(bool enabled);
  bool enabled() const { return enabled_; }
  void setPianxiang(bool on);
  // Sweeps the ring to the share of the level, with a full turn for each level gained.
  void update(int exp, int needed, int levelsGained);
  void clear();

  // The ring's running angle, of which the sector shows the part within one turn.
  double ringValue() const { return ringValue_; }
  // Where `update` takes the ring, and how long it takes.
  static double ringTarget(double from, int exp, int needed, int levelsGained);
  static Duration ringTime(int levelsGained);

 private:
  void drawSector(double value);
  void takeTaps();

  std::string type_;
  bool selected_ = false;
  bool enabled_ = false;
  double ringValue_ = 0;
  Ref<DisplayObject> bias_;
  Ref<DisplayObject> ring_;
  Ref<Shape> sector_;
  Ref<MovieBigImages> idle_;
  Ref<MovieBigImages> selection_;
  UniqueHandle sweep_;
};
