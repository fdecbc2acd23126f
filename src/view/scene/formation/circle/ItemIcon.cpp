/*
 * Shows one board position by switching between an empty slot and a hero's card. The slot is built
 * at once, while setNpc makes the card when a hero is first set. Until then the name, level, star
 * and selection calls do nothing, so setNpc has to come first. The attribute mark is made together
 * with the card and is moved when the name changes its height.
 */
#include "view/scene/formation/circle/ItemIcon.h"

#include "core/ColorManager.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "gpu/card/NpcColorHead3D.h"
#include "gpu/image/CImage3DCache.h"
#include "gpu/image/CImage3DCacheUpdate.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "platform/data/Strings.h"
#include "platform/display/InputEvents.h"
#include "view/scene/formation/FormationLook.h"

namespace {

constexpr double kCardScale = 0.8;
constexpr Size kTouchArea{90, 110};  // The card with its name.
constexpr Point kCardAt{3, 6};
constexpr double kLevelLift = 20;
constexpr Point kMarkAt{4, 112};
constexpr Point kMarkTextAt{36, 112};
// The number of each attribute's picture: life, attack, defence, agility, constitution and inner force.
constexpr int kMarkPictures[] = {6, 1, 7, 2, 3, 4};

}  // namespace

ItemIcon::ItemIcon(int layoutSize, int position, Action onTap) {
  // A transparent quad gives the icon one area for touches that spans the card and the name below
  // it, whichever of the two looks is shown.
  add<Quad>(kTouchArea.width, kTouchArea.height)->setAlpha(0);
  emptySlot_ = add<CSprite3D>();
  // Both pictures are buttons with empty actions; the tap is answered by the icon as a whole,
  // below. The second picture's name holds size and position, such as "zw_5_2_", and it is centred
  // on the first.
  const auto well = addButton(*emptySlot_, {}, "空位", [] {});
  const auto mark = addButton(*emptySlot_, {}, concat("zw_", layoutSize, "_", position, "_"), [] {});
  mark->centerOn(well->bounds().center());
  on(Touch::kEnded, std::move(onTap));
}

void ItemIcon::setNpc(int systemNpcId, int level, int attrType, double attrValue) {
  if (systemNpcId == 0 || level == 0) {
    if (card_) card_->setVisible(false);
    emptySlot_->setVisible(true);
  }
  const auto hero = getTb<NPCTb>(systemNpcId);
  if (!hero) return;

  // Later calls reuse the card and update its picture, colour and level. The attribute is read
  // just this once, so a position with another attribute needs a new icon, which
  // FormationCircle::updateType makes.
  if (!card_) {
    card_ = addAt<NpcColorHead3D>(kCardAt);
    card_->setScale(kCardScale);
    card_->setLevelOffsetY(-kLevelLift);
    addAttributeMark(attrType, attrValue);
  }
  emptySlot_->setVisible(false);
  card_->setVisible(true);
  card_->updateIconURL(hero->icon_url());
  card_->updateColor(hero->colors);
  card_->updateLevel(level);
}

void ItemIcon::addAttributeMark(int type, double value) {
  // Types count from 1: type 1 takes picture 6 and type 4 takes picture 2. The default type of 0
  // gives no mark, so mark_ can stay null beside an existing card.
  if (type < 1 || type > std::ssize(kMarkPictures)) return;
  mark_ = addAt<CSprite3D>(kMarkAt, false);
  mark_->add<CImage3DCache>(concat("assets/images/img/img_skill_effect_", kMarkPictures[type - 1], ".png"))
      ->setScale(kCardScale);
  // The text is a child of the mark, so its place is made relative to it: {36, 112} less {4, 112}
  // is {32, 0}.
  addText(*mark_, kMarkTextAt - kMarkAt, concat("+", value),
          {.color = ColorManager::TXT_COLOR_GREEN, .size = 20, .bold = true});
}

void ItemIcon::setNpcName(const std::string& name, int color) {
  if (!card_) return;
  card_->updateName(RTools::plainInColor(name, RTools::getTipsTFColorHtml(color)), color);
  // The growth is measured inside the scaled card, so it is scaled too: a growth of 25 moves the
  // mark from 112 to 132. Starting from kMarkAt each time keeps repeated calls from adding up.
  if (mark_) mark_->setY(kMarkAt.y + card_->nameGrowth() * kCardScale);
}

void ItemIcon::updateLevel(int level) {
  if (card_) card_->updateLevel(level);
}

void ItemIcon::updateStar(int stars) {
  if (card_) card_->updateStar(stars);
}

void ItemIcon::setSelected(bool selected, int color) {
  if (!card_) return;
  card_->iconHead()->setVisible(selected);
  card_->updateColor(color);
}
