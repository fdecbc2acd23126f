// A talk guest's scene: its picture, its talk with the player, then either its quick battle or what the talk
// yields. After a battle the guest says its winning or losing lines and the battle's inn award is credited.
#pragma once

#include <functional>
#include <string>
#include <vector>
#include "platform/data/Value.h"

#include "ui/base/RSprite.h"

class NpcTalk;
struct INNNpcTb;

namespace newHotel {

class NpcXK : public RSprite {
 public:
  using Apply = std::function<void(Value record, std::string text)>;

  // Starts at once and runs to its end by itself.
  NpcXK(Value data, Apply apply);

  // The lines of a talk, with the first "0%" of each said text given the player's name.
  struct Line {
    std::string speaker;
    std::string text;
  };
  static std::vector<Line> lines(const std::string& script, const std::string& playerName);

 private:
  bool isBattle() const;
  void talk();
  void sayNext();
  void end();

  Value data_;
  Apply apply_;
  Ref<INNNpcTb> row_;
  std::string awardText_;
  std::vector<Line> lines_;
  std::size_t next_ = 0;
  Ref<NpcTalk> bubble_;
};

}  // namespace newHotel
