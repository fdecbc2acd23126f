/*
 * Shows a side's current fighter in a panel that is made with the first bout and reused, and its
 * other fighters as rows taken from a cache. Each bout refreshes the fighter's shared record, then
 * the panel, then the rows, which are picked and sorted from the records. Life and buffs go to the
 * panel alone, and until the first bout they are ignored, as is the event of the pet's potential.
 */
#include "view/scene/battle/hud/NpcList.h"

#include <algorithm>

#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/battle/InfoPKBattleData.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/render/RenderAhead.h"
#include "ui/base/RFilter.h"
#include "view/scene/battle/NowPKBattleScene.h"
#include "view/scene/battle/hud/AttackNpcInfo.h"
#include "view/scene/battle/hud/NpcHead.h"
#include "view/scene/battle/hud/Side.h"

namespace {

constexpr double kRowPitch = 90;

// The row of a fighter that waits, or has fallen.
class NpcBox : public RSprite {
 public:
  NpcBox(NowPKBattleScene& scene, const InfoNPCData& fighter, bool isLeft, bool fallen) {
    const auto plate = addChild(scene.getB("npc_bg_x"), kBackground);
    plate->setScaleX(isLeft ? 1 : -1);

    // The image and its number are placed as one piece, so on the right they change sides without
    // changing their own order.
    const auto level = add<RSprite>();
    level->addChild(scene.getB("LV"));
    level->addLabel(kLevelNumber, concat(fighter.level),
                    {.color = kHudNumberColor, .size = kTextSize, .outline = RFilter::BORDER_BLACK});
    placeOnSide(level, isLeft, kLevel);

    const auto head = addAt<NpcHead>({isLeft ? 0 : -kHeadWidth, 0}, scene, fighter, true);
    const std::string name = RTools::plainInColor(fighter.name, RTools::getHTMLColor(fighter.color, false));
    // The plate's width less 94, so a plate 250 wide leaves 156 for the name.
    const double room = kBackground.x + plate->width() - kName.x - kPlateEnd;
    placeOnSide(
        addChild(RTextField::initBmpTextField(0, 0, name, 0xFFFFFF, kTextSize, false, RFilter::BORDER_BLACK, room)),
        isLeft, kName);

    if (!fallen) return;
    head->setFilter(RFilter::COLOR_MATRIX_BW);
    // The middle is measured from the head's own corner: x 39 on the left, -78 + 39 = -39 on the
    // right.
    addChild(scene.getB("text_zb"))->centerOn(head->position() + kHeadMiddle);
  }

 private:
  static constexpr Point kBackground{0, 20}, kName{78, 22}, kLevel{72, 42}, kLevelNumber{46, 3}, kHeadMiddle{39, 42};
  static constexpr double kHeadWidth = 78, kTextSize = 20;
  static constexpr double kPlateEnd = 16;  // The plate fades out towards its end.
};

}  // namespace

NpcList::NpcList(NowPKBattleScene& scene, bool isLeft)
    : RSprite(true), scene_(scene), isLeft_(isLeft), rows_(add<RSprite>()) {
  listen(scene, NowPKBattleScene::EVENT_PET_QIANZHI, [this](const bool& leftPet) {
    if (leftPet == isLeft_ && panel_) panel_->playQianzhi();
  });
}

NpcList::~NpcList() = default;

void NpcList::dispose() {
  for (const auto& [fighter, row] : std::exchange(rowOf_, {})) {
    // Rows on display are left to the base class; the cached ones without a parent would be missed
    // by it.
    if (!row->parent()) row->dispose();
  }
  RSprite::dispose();
}

void NpcList::update(const InfoNpc& boutFighter) {
  const Ref<InfoNPCData> fighter = scene_.battleInfo()->recordOf(boutFighter);
  // Must come before the panel's update, which reads life and the rest from the record.
  fighter->update(boutFighter);
  if (panel_) {
    panel_->update(fighter);
  } else {
    panel_ = add<AttackNpcInfo>(scene_, fighter, isLeft_);
    for (const auto& other : scene_.battleInfo()->loadData.npcList) {
      if (other->order != fighter->order) continue;
      // Includes the current fighter, who needs a row as soon as another takes the field.
      for (const bool fallen : {false, true}) RenderAhead::add(rowOf(*other, fallen), rows_);
    }
  }
  listOthers();
}

void NpcList::listOthers() {
  const Ref<InfoNPCData>& current = panel_->info();
  // A copy, so that erasing and sorting leave the report's own list as it is.
  auto others = scene_.battleInfo()->loadData.npcList;
  std::erase_if(others, [&](const auto& fighter) { return fighter->order != current->order || fighter == current; });
  // Stable, so fighters with equal indexes keep the report's order.
  std::ranges::stable_sort(others, {}, [](const auto& fighter) { return fighter->dieIndex(); });

  // Walks a copy of the children, because each removal changes the real list. The rows are not
  // disposed of: the cache gives them out again.
  for (const auto& row : std::vector(rows_->children())) row->removeFromParent();
  double y = 0;
  // The pitch is added first, so rows start at 90, below the panel's top, and go on at 180 and
  // 270.
  for (const auto& fighter : others) rows_->addChild(rowOf(*fighter, fighter->isDie), {0, y += kRowPitch});
}

const Ref<RSprite>& NpcList::rowOf(const InfoNPCData& fighter, bool fallen) {
  // A fighter has two separate rows, one waiting and one fallen; falling picks the other row and
  // alters neither.
  Ref<RSprite>& row = rowOf_[{&fighter, fallen}];
  if (!row) row = make<NpcBox>(scene_, fighter, isLeft_, fallen);
  return row;
}

void NpcList::updateHP(int fighterId, double hp) {
  if (panel_ && panel_->info()->id == fighterId) panel_->updateHP(hp);
}

void NpcList::updateBuff(const std::vector<InfoBuffData>& buffs) {
  if (!panel_) return;
  // The panel keeps the first buff of an id, so a special buff wins over a passing one with the
  // same id.
  std::vector<InfoBuffData> all = panel_->info()->specialBuff;
  all.insert(all.end(), buffs.begin(), buffs.end());
  panel_->updateBuff(all);
}
