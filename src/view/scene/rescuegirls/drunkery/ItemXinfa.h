// An inner-art row of the line-up adjust list: icon, kind and level.
#pragma once

#include "view/scene/rescuegirls/drunkery/AdjustRow.h"
#include "view/scene/rescuegirls/model/VoXinfa.h"

namespace rescuegirls {

class ItemXinfa : public AdjustRow {
 public:
  explicit ItemXinfa(Arg<CBigImages> sheet, TapHandler onTap = {}) : AdjustRow(sheet, std::move(onTap)) {}
  void update(const Ref<VoXinfa>& record);
  const Ref<VoXinfa>& info() const { return info_; }
  int upPos() const override { return info_ ? info_->upPos : 0; }

 private:
  Ref<VoXinfa> info_;
};

}  // namespace rescuegirls
