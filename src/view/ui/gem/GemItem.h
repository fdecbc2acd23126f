// A square gem cell of the gem window, with the owned count; a tap on a filled one raises EVENT_GEM_SELECT.
#pragma once

#include "ui/icon/ItemMatterTbBox.h"

struct InfoGem;

class GemItem : public ItemMatterTbBox {
 public:
  static constexpr EventType<> EVENT_GEM_SELECT{"event_gem_select"};

  explicit GemItem(Ref<InfoGem> gem = nullptr);

  // None empties the cell, which then shows at half opacity.
  virtual void update(Ref<InfoGem> gem);
  // Redraws the count of the gem shown.
  void ownNum();
  const Ref<InfoGem>& data() const { return gem_; }

 private:
  Ref<InfoGem> gem_;
};
