// One favourite item that the player owns, with its count and a tick box.
#pragma once

#include <functional>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class PSwfLoaderCheckBox;

class SelectItem : public RSprite {
 public:
  explicit SelectItem(bool isMouseEvent = false) : RSprite(isMouseEvent) {}
  void initPanel(Ref<CBigImages> sheet, const Value& owned, std::function<void(SelectItem&)> onTick);
  void dispose() override;

  const Value& data() const { return data_; }
  bool isAdd = false;

 private:
  void draw();

  Ref<CBigImages> sheet_;
  Value data_;
  std::function<void(SelectItem&)> onTick_;
  Ref<PSwfLoaderCheckBox> box_;
};
