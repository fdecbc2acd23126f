/*
 * Draws the parts of a hero straight into the parent that the caller passes, from the hero's data
 * and the buff table. addTraitColumn stacks what addTrait draws and relies on its result to know
 * whether a line was used.
 */
#include "view/ui/xiake/HeroParts.h"

#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/BuffTb.h"
#include "model/xiake/InfoXiakeNpc.h"
#include "ui/icon/head/NpcColorHead.h"
#include "ui/rtools/Display.h"
#include "ui/rtools/Icons.h"
#include "ui/tips/disciple/InfoTipsDiziTeji.h"
#include "ui/tips/disciple/TipsDiziTeji.h"

namespace {
constexpr Point kNameOffset{32, 2};
}

Ref<NpcColorHead> HeroParts::addHead(RSprite& parent, Point at, const InfoXiakeNpc& hero) {
  const auto head = parent.addAt<NpcColorHead>(at);
  head->updateColor(hero.colors);
  // A leader gets zm_icon_id only if it is set; with 0 he falls back to systemNpcID like the
  // others.
  hero.isLeader() && hero.zm_icon_id != 0 ? head->updateIconID(hero.zm_icon_id)
                                          : head->updateSystemID(hero.systemNpcID);
  head->updateStar(hero.rate);
  head->updateLevel(hero.level);
  return head;
}

bool HeroParts::addTrait(RSprite& parent, Point at, int buffId, double width) {
  const auto trait = getTb<BuffTb>(buffId);
  if (!trait) return false;
  parent.addChild(RTools::getBuffIconByIconId(trait->icon_id), at);
  // The width counts from the icon's left edge, so 147 leaves 115 for the name.
  parent.addLabel(at + kNameOffset, trait->name(), {.color = kInk, .size = 20, .width = width - kNameOffset.x});
  return true;
}

void HeroParts::addTraitColumn(RSprite& parent, Point at, const std::vector<int>& buffIds, double width) {
  // Three ids from y 100, the middle one unknown, give lines at 100 and 135.
  for (const int id : buffIds) {
    if (addTrait(parent, at, id, width)) at.y += kTraitPitch;
  }
}

Ref<RSprite> HeroParts::addTraitTipArea(RSprite& parent, const Rect& area, const InfoXiakeNpc& hero) {
  const auto tip = make<InfoTipsDiziTeji>();
  tip->name = hero.npcName;
  tip->colors = hero.colors;
  tip->teji = hero.special_buff_id;
  tip->buff = hero.dizi_buff;
  const auto tipArea = RTools::getAlphaSprite(true, area.width, area.height);
  parent.addChild(tipArea, {area.x, area.y});
  // The function holds the tip data, filled once above, so later changes to the hero do not reach
  // it.
  tipArea->setTipsFun([tip] { return BasicTips::open<TipsDiziTeji>(tip); });
  return tipArea;
}
