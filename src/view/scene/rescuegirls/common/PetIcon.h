// A fighter's pet on a rescue card: its round head, an add button while the place is empty, and the pet's tip on a
// tap of the head.
#pragma once

#include "view/scene/rescuegirls/common/RoundIcon.h"

class CSpriteImageCache;

namespace rescuegirls {

struct VoPetInfo;

class PetIcon : public RoundIcon {
 public:
  explicit PetIcon(Action onPetClick = {}, bool isOnlyShow = false, bool isHeroTiaozheng = false);

  // None shows no pet.
  void updatePetInfo(const Ref<VoPetInfo>& info);

 private:
  Ref<CSpriteImageCache> head_;
  Ref<VoPetInfo> info_;
};

}  // namespace rescuegirls
