// A skill row of the line-up adjust list: icon with its layer count, name, way, comprehension need, energy pips, and
// the cross of the way forbidden this weekend.
#pragma once

#include "view/scene/rescuegirls/drunkery/AdjustRow.h"
#include "view/scene/rescuegirls/model/VoSkill.h"

namespace rescuegirls {

class ItemSkill : public AdjustRow {
 public:
  static constexpr int kSmartLimit = 100, kPips = 7;

  ItemSkill(Arg<CBigImages> sheet, TapHandler onTap = {}, int forbidden = 0)
      : AdjustRow(sheet, std::move(onTap), false), forbidden_(forbidden) {}
  void update(const Ref<VoSkill>& record);
  const Ref<VoSkill>& info() const { return info_; }
  int upPos() const override { return info_ ? info_->upPos : 0; }

  // A free skill that sits in no slot may not be put on when its need is over the limit.
  static bool needsTooMuch(const VoSkill& skill) { return skill.position == 0 && skill.needSmart > kSmartLimit; }
  static int litPips(double needZhenqi);

 private:
  Ref<VoSkill> info_;
  int forbidden_;
};

}  // namespace rescuegirls
