// The card of the chosen candidate in the comprehension dialog. It starts by asking for one.
#pragma once

#include "ui/base/RSprite.h"

struct TraitCandidate;

class SelectedHero : public RSprite {
 public:
  explicit SelectedHero(const Ref<CBigImages>& sheet);

  void update(const TraitCandidate& hero);

 private:
  Ref<RSprite> content_;
};
