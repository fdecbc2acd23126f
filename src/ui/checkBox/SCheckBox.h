// A light check box of two pictures, with a change handler and a test that may refuse a tap.
#pragma once

#include "core/AdaptiveHandler.h"
#include "ui/base/RSprite.h"

class StateImages;

class SCheckBox : public RSprite {
 public:
  using ChangeHandler = AdaptiveHandler<void(bool ticked), Takes<0>, Takes<>>;

  SCheckBox(Ref<BitmapData> unticked, Ref<BitmapData> ticked, ChangeHandler onChange = {}, bool selected = false,
            std::function<bool()> validate = {});
  void dispose() override;

  bool selectedStauts() const { return selected_; }
  // Calls the change handler, whether or not the state is new.
  void setSelectedStauts(bool selected);
  void setEnabled(bool enabled) { setMouseEvent(enabled); }

 private:
  Ref<StateImages> face_;
  bool selected_ = false;
  ChangeHandler onChange_;
};
