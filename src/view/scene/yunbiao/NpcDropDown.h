// What a robber took, slid out from under his head: silver and credit, and a button that replays the robbery.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CAssetsTFText;

namespace yunbiao {

class NpcDropDown : public RSprite {
 public:
  static constexpr Size kSize{200, 165};

  NpcDropDown();

  void update(const Value& event);
  void dispose() override;

 private:
  void replay();

  Value event_;
  Ref<CAssetsTFText> silver_;
  Ref<CAssetsTFText> credit_;
};

}  // namespace yunbiao
