// One disciple of the advice's disciple chooser: the head in its quality frame, level, name, power and comprehension.
#pragma once

#include <vector>

#include "model/disciple/InfoDiziNpc.h"
#include "ui/base/RSprite.h"

struct SkillTb;

class SelectHead : public RSprite {
 public:
  static constexpr double kWidth = 200;

  explicit SelectHead(int index);

  void update(Ref<InfoDiziNpc> info);
  // Works out whether the disciple's comprehension is enough for the skills.
  void checkWu(const std::vector<Ref<SkillTb>>& skillList);

  bool wuEnough = false;
  Ref<InfoDiziNpc> info;

 private:
  int index_;
};
