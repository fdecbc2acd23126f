// A candidate's row in the comprehension dialog.
#pragma once

#include "model/xiake/TraitRecords.h"
#include "ui/base/RSprite.h"
#include "view/ui/xiakeTeji/RowBackgrounds.h"

class ItemLingwu : public RSprite {
 public:
  static constexpr Size kSize{480, 140};

  ItemLingwu(const Ref<CBigImages>& sheet, const RowBackgrounds& backgrounds, TraitCandidate hero,
             std::function<void(ItemLingwu&)> onSelected);

  const TraitCandidate& data() const { return hero_; }
  // The chosen row takes no tap, as one would change nothing; a press on it still scrolls the list.
  void setSelected(bool selected);

 private:
  const TraitCandidate hero_;
  Ref<DisplayObject> highlight_;
};
