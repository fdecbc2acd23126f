// The panel of the fighter now on the field: head, name, level, power, life bar and buffs. A tap explains the buffs.
#pragma once

#include <map>
#include <vector>

#include "ui/base/RSprite.h"

class BuffBox;
class HPShow;
class NowPKBattleScene;
class NpcHead;
struct InfoBuffData;
struct InfoNPCData;

class AttackNpcInfo : public RSprite {
 public:
  // The origin is the top corner at the screen's edge.
  AttackNpcInfo(NowPKBattleScene& scene, Ref<InfoNPCData> fighter, bool isLeft);
  ~AttackNpcInfo() override;
  void dispose() override;

  const Ref<InfoNPCData>& info() const { return fighter_; }
  void update(Ref<InfoNPCData> fighter);
  void updateHP(double hp);
  // Of several buffs with one id, the first shows.
  void updateBuff(const std::vector<InfoBuffData>& buffs);
  // The pet's potential takes effect: the head lights up and the bar gains the extra life.
  void playQianzhi();

 private:
  struct Identity {
    Ref<RSprite> sprite;
    Ref<NpcHead> head;
  };
  const Identity& identityOf(const InfoNPCData& fighter);
  void addFigure(RSprite& identity, const char* label, double x, double valueInset, int value);
  Ref<BuffBox> boxOf(int buffId) const;
  Ref<DisplayObject> makeBuffTips() const;

  NowPKBattleScene& scene_;
  const bool isLeft_;
  Ref<InfoNPCData> fighter_;
  Ref<RSprite> barGroup_;  // Mirrored on the right side.
  Ref<HPShow> hpBar_;
  std::map<const InfoNPCData*, Identity> identities_;  // Of each fighter of the side, for the play.
  Ref<RSprite> identity_;                              // The one shown.
  Ref<NpcHead> head_;
  std::vector<Ref<BuffBox>> buffBoxes_;
};
