// The tip of a rescue fighter's pet: head, name and power, title and quality, formation place and beast soul, and
// its attributes, as every pet tip of the game reads.
#pragma once

#include "ui/tips/BasicTips.h"

namespace rescuegirls {

struct VoPetInfo;

class PetTips : public BasicTips {
 public:
  // Shows the tip at the pointer, or nothing for a pet of no known kind.
  static Ref<BasicTips> open(const Ref<VoPetInfo>& pet);

  PetTips();
};

}  // namespace rescuegirls
