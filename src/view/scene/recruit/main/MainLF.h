// The main recruit panel's column of buttons: the two one-key recruits, the soul shop and the special traits.
#pragma once

#include "ui/base/RSprite.h"

struct NowRecruitBasicInfo;
class RButton;

class MainLF : public RSprite {
 public:
  explicit MainLF(const Ref<NowRecruitBasicInfo>& state);

  void update(int grade);

 private:
  Ref<RButton> addButton(const std::string& name, Action onTap);

  int grade_ = 0;
  Ref<RButton> oneKey_;
  Ref<RButton> sureWin_;
};
