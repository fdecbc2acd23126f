// The world boss's top left corner: the time left of the event, the player's social experience and gold, and the two
// inspires that raise the player's attack for this event: the normal one for social experience, bound to a cool-down,
// and the super one for gold.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class PBmpButton;
class PCountdown;

class TopLeftPanel : public RSprite {
 public:
  static constexpr char SERVICE_ALERT_INSPIRE[] = "WorldBossService.alertInspire";
  static constexpr char SERVICE_INSPIRE[] = "WorldBossService.goInspire";
  static constexpr int kNormal = 1, kSuper = 2;
  static constexpr char kNormalKey[] = "normalInspire";
  static constexpr char kSuperKey[] = "superInspire";

  TopLeftPanel();

  void updateTime(int seconds);
  void updateGuWuCD(int seconds);
  void updateGuwu(int leaveNum, const std::string& attackAdd);
  void dispose() override;

  int guwuCD() const { return guwuCD_; }
  int inspiresLeft() const { return inspireLeave_; }

 private:
  void tickTime(int seconds);
  void coolDownStep();
  void showCoolDown();
  void inspire(int type);
  void offer(const Value& content);
  void inspired(const Value& content);

  int guwuCD_ = 0;
  int inspireLeave_ = 0;
  Ref<PCountdown> countDown_;
  Ref<TextField> timeLeft_;
  Ref<PBmpButton> normal_;
  Ref<TextField> inspireText_;
  Ref<RSprite> coolDown_;
  Ref<TextField> coolDownClock_;
};
