// The special traits that the new hero may inherit, with their chances. It blinks once all slots are filled.
#pragma once

#include "ui/base/RSprite.h"

struct QiXiaInfo;

class TraitSharesView : public RSprite {
 public:
  explicit TraitSharesView(Ref<CBigImages> sheet);
  ~TraitSharesView() override;

  void show(const QiXiaInfo& offer);

 private:
  // Shows or hides the effect, and turns it over after that time.
  void blink(bool shown, Duration time);

  const Ref<CBigImages> sheet_;
  Ref<RSprite> rows_;
  Ref<RSprite> effect_;
  UniqueHandle blink_;
};
