// The bubble of the rescue's talks: a freed beauty speaks with her own portrait, anyone else with a bust.
#pragma once

#include "ui/talk/NpcTalk.h"

namespace rescuegirls {

class BeautyTalk : public NpcTalk {
 public:
  static constexpr int kBeautyFromBottom = 580;
  // A one-digit icon is a beauty of the rescue; a longer one a bust.
  static std::string portraitPath(int iconId);

 protected:
  Portrait portrait(int iconId) const override;
};

}  // namespace rescuegirls
