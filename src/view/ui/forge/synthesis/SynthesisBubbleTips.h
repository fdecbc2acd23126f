// The badge that says that something can be crafted: of one kind, or of any.
#pragma once

#include <optional>

#include "ui/base/RSprite.h"
#include "view/ui/forge/synthesis/SynthesisKind.h"

class SynthesisBubbleTips : public RSprite {
 public:
  explicit SynthesisBubbleTips(std::optional<SynthesisKind> kind = std::nullopt);
};
