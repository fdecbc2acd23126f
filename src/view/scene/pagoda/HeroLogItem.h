// A row of the pagoda's hero list: the highest floor, the name that opens the player's card, the level and the power.
#pragma once

#include <string>

#include "platform/data/Value.h"
#include "ui/list/BasicPageRender.h"

struct HeroLogEntry {
  HeroLogEntry() = default;
  // From an element of the top-30 answer.
  explicit HeroLogEntry(const Value& element);
  bool operator==(const HeroLogEntry&) const = default;

  int rank = 0;  // The highest floor reached.
  int level = 0;
  double battle_point = 0;
  std::string zm_name;
  int uid = 0;
};

class CBigImages;

class HeroLogItem : public BasicPageRender<HeroLogEntry> {
 public:
  explicit HeroLogItem(Ref<CBigImages> sheet);

 protected:
  void render() override;

 private:
  static void linkTapped(const std::string& target);

  Ref<CBigImages> sheet_;
};
