/*
 * Puts together one side's block of the statistics and keeps its figures set to a pair of
 * fighters, its own selected one and the opponent's. A pick among its own heads changes the first
 * and is raised on the scene; the other block's event changes the second. The left block reads
 * entry 0 of the statistics as its own and entry 1 as the opponent, the right one the other way
 * round.
 */
#include "view/scene/battle/result/InfoShow.h"

#include <cmath>

#include "model/battle/InfoPKBattleData.h"
#include "platform/display/Bitmap.h"
#include "view/scene/battle/NowPKBattleScene.h"
#include "view/scene/battle/result/NpcHeadList.h"
#include "view/scene/battle/result/NpcInfoShow.h"
#include "view/scene/battle/result/PkTextField.h"

namespace {

constexpr Point kTotals{26, -10}, kHeads{0, 85}, kFigures{0, 190};

class NpcCountInfo : public RSprite {
 public:
  NpcCountInfo(const NowPKBattleScene& scene, const BattleStatistics& own, const BattleStatistics& opponent) {
    double y = 0;
    const auto addTotal = [&](const char* label, double total, double opponentTotal) {
      addChild(scene.getB(label, 0, y));
      addAt<PkTextField>(kValue + Point(0, y), total, std::trunc(opponentTotal));
      y += kPitch;
    };
    // Cut to a whole number here, as addTotal cuts the opponent's: 1200.7 and 1200.2 both reach
    // the field as 1200.
    addTotal("总战力", std::trunc(own.power_total), opponent.power_total);
    addTotal("总血量", own.hp_total, opponent.hp_total);
    addTotal("总伤害", own.hurt_total, opponent.hurt_total);
  }

 private:
  static constexpr Point kValue{90, 4};
  static constexpr double kPitch = 32;
};

int firstFighterOf(const BattleStatistics& side) { return side.dizi.empty() ? 0 : side.dizi.front().id; }

}  // namespace

InfoShow::InfoShow(NowPKBattleScene& scene, bool isLeft) : RSprite(true) {
  const auto& sides = scene.battleInfo()->loadData.pk_statistics;
  const BattleStatistics& own = sides.at(isLeft ? 0 : 1);
  const BattleStatistics& opponent = sides.at(isLeft ? 1 : 0);
  addAt<NpcCountInfo>(kTotals, scene, own, opponent);
  figures_ = addAt<NpcInfoShow>(kFigures, scene, isLeft);
  // The head list marks its first head without calling back, so the figures for the start have to
  // be set here.
  compare(firstFighterOf(own), firstFighterOf(opponent));

  addAt<NpcHeadList>(kHeads, scene, isLeft, [this, &scene, isLeft](int id) {
    compare(id, opponentId_);
    scene.emit(isLeft ? EVENT_NPC_SELECT_LEFT : EVENT_NPC_SELECT_RIGHT, id);
  });
  listen(scene, isLeft ? EVENT_NPC_SELECT_RIGHT : EVENT_NPC_SELECT_LEFT, [this](int id) { compare(npcId_, id); });
}

InfoShow::~InfoShow() = default;

void InfoShow::compare(int npcId, int opponentId) {
  npcId_ = npcId;
  opponentId_ = opponentId;
  figures_->setNpcID(npcId, opponentId);
}
