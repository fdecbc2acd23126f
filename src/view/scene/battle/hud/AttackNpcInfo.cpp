/*
 * Keeps one panel for a side through the whole play and changes the fighter inside it. The bar,
 * its plate and the buff boxes sit in one group that is mirrored on the right, while name, head
 * and figures form an unmirrored sprite, cached by the address of the fighter's record. An update
 * redraws the bar first and then exchanges that sprite; life and buffs come in through calls of
 * their own. The record is shared, and a change of life is written back into it.
 */
#include "view/scene/battle/hud/AttackNpcInfo.h"

#include <algorithm>

#include "core/rtools/Colors.h"
#include "model/battle/InfoPKBattleData.h"
#include "model/rtools/Power.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/render/RenderAhead.h"
#include "ui/tips/CTips.h"
#include "ui/tips/small/BuffTipsData.h"
#include "view/scene/battle/NowPKBattleScene.h"
#include "view/scene/battle/hud/BuffBox.h"
#include "view/scene/battle/hud/HPShow.h"
#include "view/scene/battle/hud/NpcHead.h"
#include "view/scene/battle/hud/Side.h"

namespace {

constexpr Point kBackground{79, -10};
constexpr Point kName{110, 5};
constexpr double kNameSize = 30, kNameRoom = 34;
constexpr double kPlateEnd = 20;
constexpr double kFiguresY = 60;
constexpr double kLevelInset = 50, kPowerInset = 70;

// Offsets from the screen's edge, so the right side's head and figures have negative ones.
// `firstBuff` counts inside the mirrored group and stays positive: 130 lands at -130 on the right,
// where a box turned back and 30 wide covers -130 to -100, just as the left's first covers 100 to
// 130.
struct SideLayout {
  double head, level, power, firstBuff;
};
constexpr SideLayout kLeft{15, 100, 200, 100};
constexpr SideLayout kRight{-105, -200, -400, 130};

constexpr double kBuffPitch = 30, kBuffY = 85;
constexpr int kTipWidth = 200, kTipGap = 2, kTipsPerRow = 4;

// A positive power in the record wins; at zero or below it is worked out from the fighter's
// attributes.
int powerOf(const InfoNPCData& fighter) {
  if (fighter.power > 0) return fighter.power;
  return RTools::getZhanliAttr(fighter.attack, fighter.defense, fighter.zsHP, fighter.bone, fighter.shenfa,
                               fighter.inForce);
}

}  // namespace

AttackNpcInfo::AttackNpcInfo(NowPKBattleScene& scene, Ref<InfoNPCData> fighter, bool isLeft)
    : RSprite(true), scene_(scene), isLeft_(isLeft), barGroup_(add<RSprite>()) {
  barGroup_->setScaleX(isLeft ? 1 : -1);
  barGroup_->addChild(scene.getB("大头像BG"), kBackground);
  hpBar_ = barGroup_->add<HPShow>(scene);
  setMouseChildren(false, InputOff::kShowOnly);
  CTips::binding(*this, [this] { return makeBuffTips(); });
  setMouseEnabled(false, InputOff::kEmpty);  // Until a buff shows: the tip of a panel without icons is an empty block.
  // Needs the bar made above, and gives this fighter its entry in `identities_`, so the loop below
  // passes over it.
  update(std::move(fighter));
  // The side's other fighters are made now, and drawn ahead under the loading screen, for the bouts that they begin.
  for (const auto& other : scene.battleInfo()->loadData.npcList) {
    if (other->order == fighter_->order && !identities_.contains(other.get())) {
      RenderAhead::add(identityOf(*other).sprite, this);
    }
  }
}

AttackNpcInfo::~AttackNpcInfo() = default;

void AttackNpcInfo::dispose() {
  // The map is emptied before the walk. A sprite on display is left to the base class; one that is
  // off display has no parent to dispose of it and must go here.
  for (const auto& [fighter, identity] : std::exchange(identities_, {})) {
    if (!identity.sprite->parent()) identity.sprite->dispose();
  }
  RSprite::dispose();
}

void AttackNpcInfo::update(Ref<InfoNPCData> fighter) {
  fighter_ = std::move(fighter);
  hpBar_->update(*fighter_);
  const Identity& shown = identityOf(*fighter_);
  if (shown.sprite == identity_) return;
  if (identity_) {
    // A sprite still in the map comes back with its fighter, so it is only taken off. One that
    // `identityOf` has just replaced has no entry any more and is discarded.
    const bool kept =
        std::ranges::any_of(identities_, [&](const auto& made) { return made.second.sprite == identity_; });
    kept ? identity_->removeFromParent() : identity_->discard();
  }
  identity_ = addChild(shown.sprite);
  head_ = shown.head;
}

// The name, head and figures are the record's own: they are made once a play, unless the head has played its effect,
// which it plays only once.
const AttackNpcInfo::Identity& AttackNpcInfo::identityOf(const InfoNPCData& fighter) {
  // The reference stays good while other fighters are added, since a map does not move its
  // entries.
  Identity& identity = identities_[&fighter];
  if (identity.sprite && !identity.head->hasPlayedQianzhi()) return identity;
  // A replaced sprite that is still on display is left for `update` to take down; otherwise the
  // entry is the last to track it, and it goes at once.
  if (identity.sprite && identity.sprite != identity_) identity.sprite->dispose();
  identity.sprite = make<RSprite>();
  const SideLayout& layout = isLeft_ ? kLeft : kRight;
  // The name ends inside the plate, short of the middle's "VS".
  const double room = kBackground.x + scene_.getB("大头像BG")->width() - kName.x - kPlateEnd;
  const LabelStyle nameStyle{
      .color = RTools::getTipsTFColor(fighter.color), .size = kNameSize, .bold = true, .width = room};
  const auto name = identity.sprite->addLabel({}, escapeHtml(fighter.name), nameStyle);
  placeOnSide(name, isLeft_, kName);
  // A name 40 high moves up by 6; one of 34 or less stays where it is.
  name->moveBy(0, std::min(kNameRoom - name->height(), 0.0));  // A font with tall lines would run into the bar.
  identity.head = identity.sprite->addAt<NpcHead>({layout.head, 0}, scene_, fighter, false);
  addFigure(*identity.sprite, "LV", layout.level, kLevelInset, fighter.level);
  addFigure(*identity.sprite, "战力", layout.power, kPowerInset, powerOf(fighter));
  return identity;
}

// The value stands at a fixed inset to the right of its label's x on both sides: the level's are
// at 100 and 150 on the left, at -200 and -150 on the right.
void AttackNpcInfo::addFigure(RSprite& identity, const char* label, double x, double valueInset, int value) {
  identity.addChild(scene_.getB(label, x, kFiguresY));
  identity.addLabel({x + valueInset, kFiguresY}, concat(value), {.color = kHudNumberColor});
}

void AttackNpcInfo::updateHP(double hp) {
  // Stored in the record as well, because `playQianzhi` reads the life back from there.
  fighter_->hp = std::max(hp, 0.0);
  hpBar_->setHP(fighter_->hp);
}

void AttackNpcInfo::playQianzhi() {
  head_->playQianzhi();
  // A new fighter's bar was drawn with its life at entry; moving it to the record's life makes the
  // extra part grow in.
  hpBar_->setHP(fighter_->hp);
}

Ref<BuffBox> AttackNpcInfo::boxOf(int buffId) const {
  const auto found = std::ranges::find(buffBoxes_, buffId, [](const auto& box) { return box->buffId(); });
  return found == buffBoxes_.end() ? nullptr : *found;
}

void AttackNpcInfo::updateBuff(const std::vector<InfoBuffData>& buffs) {
  std::vector<InfoBuffData> distinct;
  for (const InfoBuffData& buff : buffs) {
    if (std::ranges::count(distinct, buff.id, &InfoBuffData::id) == 0) distinct.push_back(buff);
  }
  const auto isShown = [this](const InfoBuffData& buff) { return static_cast<bool>(boxOf(buff.id)); };
  // Ids are unique in both lists, so equal sizes with every id found mean the same set. Only the
  // numbers change then, and the boxes keep their places even if the order differs.
  if (distinct.size() == buffBoxes_.size() && std::ranges::all_of(distinct, isShown)) {
    for (const InfoBuffData& buff : distinct) boxOf(buff.id)->update(buff.num);
    return;
  }

  for (const auto& box : std::exchange(buffBoxes_, {})) box->discard();
  double x = (isLeft_ ? kLeft : kRight).firstBuff;
  for (const InfoBuffData& buff : distinct) {
    const auto box = barGroup_->addAt<BuffBox>({x, kBuffY}, buff, scene_.battleInfo()->loadData.getBuffIcon(buff.id));
    box->setScaleX(barGroup_->scaleX());  // Mirrored back, to read the right way round.
    buffBoxes_.push_back(box);
    x += kBuffPitch;
  }
  setMouseEnabled(!buffBoxes_.empty(), InputOff::kEmpty);
}

Ref<DisplayObject> AttackNpcInfo::makeBuffTips() const {
  const auto block = make<RSprite>();
  for (int i = 0; i < std::ssize(buffBoxes_); ++i) {
    // Each tip hangs under the one above it in its column, whatever that one's height: tip 5 goes
    // to x 202, 2 below the bottom of tip 1. The block must hold nothing but tips in index order
    // for `childAt` to find the right one.
    const double y = i < kTipsPerRow ? 0 : block->childAt(i - kTipsPerRow)->bounds().bottom() + kTipGap;
    block->addChild(CTips::CreateRTipsData(make<BuffTipsData>(buffBoxes_[i]->buffId()), kTipWidth),
                    {i % kTipsPerRow * (kTipWidth + kTipGap), y});
  }
  return block;
}
