/*
 * Stacks a portrait between two frame images, and the order of adding is the order of drawing. The
 * first star goes in before the portrait and so lies behind it; the other two lie on top.
 */
#include "view/scene/battle/hud/NpcHead.h"

#include <utility>

#include "model/battle/InfoNPCData.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "ui/movie/MovieBigImages.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/battle/NowPKBattleScene.h"
#include "view/scene/battle/RoundPortrait.h"

namespace {

constexpr Point kStars[] = {{49, -9}, {69, 5}, {78, 27}};
constexpr Point kEffect{-24, -19};

}  // namespace

NpcHead::NpcHead(NowPKBattleScene& scene, const InfoNPCData& fighter, bool small) : scene_(scene) {
  const auto addStar = [&](int index) {
    // A rate of 2 gives the stars at index 0 and 1; a small head has none.
    if (!small && fighter.rate > index) addChild(scene.getB("star"), kStars[index]);
  };
  const std::string frame = concat(small ? "npc_bg_x_" : "npc_bg_", fighter.color);
  addChild(scene.getB(frame));
  addStar(0);
  add<RoundPortrait>(fighter.iconID, small);
  // The colour is appended a second time: colour 3 uses `npc_bg_3` behind and `npc_bg_33` in
  // front.
  addChild(scene.getB(concat(frame, fighter.color)));
  addStar(1);
  addStar(2);
}

void NpcHead::playQianzhi() {
  if (std::exchange(effectPlayed_, true)) return;
  addChild(make<MovieBigImages>(scene_.headEffectBigImages(), "", kEffect.x, kEffect.y)->getRender());
}
