// A pet row of the line-up adjust list: head with its tip, beast-soul badge and name.
#pragma once

#include "view/scene/rescuegirls/drunkery/AdjustRow.h"
#include "view/scene/rescuegirls/model/VoPetInfo.h"

class CSpriteImageCache;

namespace rescuegirls {

class ItemPet : public AdjustRow {
 public:
  explicit ItemPet(Arg<CBigImages> sheet, TapHandler onTap = {}) : AdjustRow(sheet, std::move(onTap)) {}
  void update(const Ref<VoPetInfo>& record);
  const Ref<VoPetInfo>& data() const { return data_; }
  int upPos() const override { return data_ ? data_->upPos : 0; }
  void dispose() override;

 private:
  Ref<VoPetInfo> data_;
  Ref<CSpriteImageCache> head_;
};

}  // namespace rescuegirls
