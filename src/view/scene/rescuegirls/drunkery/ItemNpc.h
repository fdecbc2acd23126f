// A disciple row of the line-up adjust list: head, name and power.
#pragma once

#include "view/scene/rescuegirls/drunkery/AdjustRow.h"
#include "view/scene/rescuegirls/model/VoNpc.h"

namespace rescuegirls {

class ItemNpc : public AdjustRow {
 public:
  explicit ItemNpc(Arg<CBigImages> sheet, TapHandler onTap = {}) : AdjustRow(sheet, std::move(onTap)) {}
  void update(const Ref<VoNpc>& record);
  const Ref<VoNpc>& data() const { return data_; }
  int upPos() const override { return data_ ? data_->upPos : 0; }

 private:
  Ref<VoNpc> data_;
};

}  // namespace rescuegirls
