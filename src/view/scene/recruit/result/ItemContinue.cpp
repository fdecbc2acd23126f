/*
 * Builds one hero's card from two table lookups, the hero's own row and that of the special trait,
 * and keeps only the check box for later reading. Either lookup may find nothing: the card then
 * leaves out what depends on it and can still be ticked.
 */
#include "view/scene/recruit/result/ItemContinue.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "model/tb/skill/BuffTb.h"
#include "ui/checkBox/SCheckBox.h"
#include "ui/icon/head/NpcColorBox.h"
#include "ui/rtools/Icons.h"
#include "ui/tips/disciple/InfoTipsDiziTeji.h"
#include "ui/tips/disciple/TipsDiziTeji.h"
#include "view/scene/recruit/NowRecruitScene.h"
#include "view/scene/recruit/items/HallStyle.h"

namespace {

// The head is made with this hero and keeps it when the table has no row for the real one.
constexpr int kPlaceholderHero = 101000;
constexpr int kNoTraitsText = 1131;
constexpr double kNameWidth = 135;
constexpr double kTraitPitch = 30;
constexpr Point kSpecialTrait{120, 12};
constexpr Point kTraits{150, 98};
// The special trait's name keeps to one line, set smaller where long: a second line ran into the Bonds caption.
constexpr double kTraitNameWidth = 140, kTraitNameSize = 22;
// The word for no bonds ends before the box to tick: a longer language sets it smaller.
constexpr double kNoTraitsRoom = 95;

}  // namespace

// The paper goes in first, so that the traits, head and box are drawn over it.
ItemContinue::ItemContinue(const RecruitedHero& hero) : RSprite(true) {
  addPicture({-12, 0}, hallSheet(), "continue/mo");
  addPicture({146, 68}, hallSheet(), "continue/tips");
  addTraits(hero);
  addHead(hero);
  box_ = addAt<SCheckBox>({250, 88}, hallSheet()->getBitmapData("continue/check1"),
                          hallSheet()->getBitmapData("continue/check2"));
}

bool ItemContinue::isSelected() const { return box_->selectedStauts(); }

void ItemContinue::addTraits(const RecruitedHero& hero) {
  if (hero.dizi_buff.empty()) {
    // A copy, so that the narrower width does not reach the shared style.
    LabelStyle none = HallStyle::kOnPaper;
    none.width = kNoTraitsRoom;
    addLabel(kTraits, Lan::t(kNoTraitsText), none);
  }
  // Icons run to the right from x 150, one every 30: 150, 180, 210.
  for (size_t i = 0; i < hero.dizi_buff.size(); ++i)
    addChild(RTools::getBuffIconByBuffId(hero.dizi_buff[i]), kTraits + Point(i * kTraitPitch, 0));

  // The special trait is looked up apart from the list above, so a hero with an empty list can
  // still show one, and the early return leaves the common icons in place.
  const auto special = getTb<BuffTb>(hero.special_buff_id);
  if (!special) return;
  addChild(RTools::getBuffIconByIconId(special->icon_id), kSpecialTrait);
  LabelStyle style = HallStyle::kOnPaper;
  style.size = kTraitNameSize;
  style.width = kTraitNameWidth;
  addLabel(kSpecialTrait + Point(kTraitPitch, 0), special->name(), style);
}

void ItemContinue::addHead(const RecruitedHero& hero) {
  const auto head = addAt<NpcColorBox>({6, 12}, kPlaceholderHero, true, true);
  // The name plate is added before the lookup, so a hero without a row has a plate with no name.
  addPicture({}, hallSheet(), "continue/bg_name")->centerOn({kNameWidth / 2, 120});
  const auto npc = getTb<NPCTb>(hero.npc_id);
  if (!npc) return;

  head->updateTb(npc);
  addLabel({kNameWidth / 2, 107}, RTools::textAddColor(npc->name(), RTools::getTipsTFColorHtml(npc->colors)),
           {.size = 18, .align = TextAlign::Center});
  const auto tip = make<InfoTipsDiziTeji>();
  tip->name = npc->name();
  tip->colors = npc->colors;
  tip->teji = hero.special_buff_id;
  tip->buff = hero.dizi_buff;
  head->setMouseChildren(false, InputOff::kShowOnly);
  // The lambda holds the filled `tip`, not `hero`, which is only a reference lent to the
  // constructor.
  head->setTipsFun([tip] { return BasicTips::open<TipsDiziTeji>(tip); });
}
