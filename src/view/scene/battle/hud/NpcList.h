// One side's fighters on the status display: the one on the field large, the others in rows below it.
#pragma once

#include <map>
#include <vector>

#include "ui/base/RSprite.h"

class AttackNpcInfo;
class NowPKBattleScene;
struct InfoBuffData;
struct InfoNPCData;
struct InfoNpc;

class NpcList : public RSprite {
 public:
  // The origin is the top corner of the current fighter's panel. The list is empty until the first bout.
  NpcList(NowPKBattleScene& scene, bool isLeft);
  ~NpcList() override;
  void dispose() override;

  // A bout begins.
  void update(const InfoNpc& boutFighter);
  // Ignored for any fighter but the one on the field.
  void updateHP(int fighterId, double hp);
  // The fighter's special buffs go before these.
  void updateBuff(const std::vector<InfoBuffData>& buffs);

 private:
  void listOthers();
  const Ref<RSprite>& rowOf(const InfoNPCData& fighter, bool fallen);

  NowPKBattleScene& scene_;
  const bool isLeft_;
  Ref<RSprite> rows_;
  // Rows by their fighter's record, which outlives the list, and whether it has fallen. Both of each fighter of the
  // side are made with the first bout and drawn ahead under the loading screen, so that a new bout draws nothing new.
  std::map<std::pair<const InfoNPCData*, bool>, Ref<RSprite>> rowOf_;
  Ref<AttackNpcInfo> panel_;
};
