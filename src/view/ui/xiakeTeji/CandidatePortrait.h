// A candidate's bust over a plate with name, level and combat power.
#pragma once

#include "ui/base/RSprite.h"

struct TraitCandidate;

class CandidatePortrait : public RSprite {
 public:
  static constexpr Size kSize{330, 330};

  explicit CandidatePortrait(const TraitCandidate& hero);
};
