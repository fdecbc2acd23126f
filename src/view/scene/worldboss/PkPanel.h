// The boss on the world boss's stage: its looping figure, which a tap fights, its recoil and red tint when it is hit,
// and in front of it the figures of the leading players.
#pragma once

#include "ui/base/RSprite.h"

class DisplayObject;
class MovieBigImages;

namespace worldboss {
class RolePanel;
}  // namespace worldboss

class PkPanel : public RSprite {
 public:
  static constexpr Duration kTintTime = 400ms;

  PkPanel();

  const Ref<worldboss::RolePanel>& rolePanel() const { return rolePanel_; }
  // The hit light, the recoil and the tint, which lasts until 400 ms after the last hit.
  void doAttackEffect();
  void dispose() override;

 private:
  void pressed();
  void released();

  Ref<RSprite> holder_;
  Ref<MovieBigImages> boss_;
  Ref<worldboss::RolePanel> rolePanel_;
  UniqueHandle release_;
  UniqueHandle untint_;
};
