// A side's corner of the status display: the fighter's qi, skills and inner art. A tap explains the last two.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"

class NowPKBattleScene;
class QiGauge;
class SkillBox;
struct InfoNPCData;
struct InfoNpc;

class NpcQishi : public RSprite {
 public:
  // The origin is the gauge's top corner at the screen's edge.
  NpcQishi(NowPKBattleScene& scene, bool isLeft);
  ~NpcQishi() override;

  // A bout begins.
  void updateNpcInfo(const InfoNpc& boutFighter);
  void showQi(double points);
  void showSkill(int skillId);

 private:
  void addSkills();

  NowPKBattleScene& scene_;
  const bool isLeft_;
  Ref<InfoNPCData> fighter_;
  bool noXinFa_ = false;
  Ref<QiGauge> gauge_;
  Ref<RSprite> icons_;
  std::vector<Ref<SkillBox>> skillBoxes_;
};
