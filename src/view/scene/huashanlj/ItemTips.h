// One placing of the sword trial's group awards: its chest, its label and the award of the chosen group.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CAssetsTFText;

namespace huashanlj {

class ItemTips : public RSprite {
 public:
  static constexpr const char* kColumns[] = {"senior", "sovra", "grand"};

  explicit ItemTips(const Value& row);

  void update(int column);
  const std::string& awardText() const { return awardText_; }

 private:
  Value row_;
  Ref<CAssetsTFText> award_;
  std::string awardText_;
};

}  // namespace huashanlj
